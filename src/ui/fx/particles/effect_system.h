// The field's effects: a pool for each record of the effect table, made on first use.
//
//     Effects()->GetEffect(data)->Play(position, true);
#pragma once

#include "framework/core/map_container.h"
#include "framework/core/system_mono_base.h"
#include "ui/fx/particles/particle_controller.h"

namespace Game {

class FXTable;
class ParticleObjectPool;
struct EffectData;

class EffectSystem : public GameSystemMonoBase {
public:
    void Initialize() override;
    void Reset() override { _RemoveAllEffectWithoutPreLoading(); }

    // An active copy for the caller to place and play. Nothing, and a failed assertion, when the template is missing.
    Handle<ParticleController> GetEffect(const Ref<EffectData>& data);
    void FreeEffect(const Handle<ParticleController>& effect);
    void FreeAllEffectByfxID(int fxID);
    // Whether the copy that was taken last is active.
    bool isActiveEffectAtPool(int fxID) const;

    void _MakePreparePool();
    // Destroys the copies that are out too.
    void RemoveAllEffect();

private:
    Ref<ParticleObjectPool> _GetParticlePool(int fxID) const { return particlePools.Get(fxID); }
    Ref<ParticleObjectPool> _MakePool(const Ref<EffectData>& data);
    // The template at the path, or none.
    static Handle<Node> _LoadResorce(const std::string& path);
    void _RemoveAllEffectWithoutPreLoading();

    MapContainer<int, Ref<ParticleObjectPool>> particlePools;
    Ref<FXTable> fxTable;
};

// Empty while no field is loaded.
Handle<EffectSystem> Effects();

}  // namespace Game
