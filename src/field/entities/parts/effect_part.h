// Plays the effects of FXTable at an entity's attach points.
#pragma once

#include "framework/entity/object_entity.h"

namespace Platform {
class MeshRenderer;
}

namespace Game {

class ActorEntity;
class EffectSystem;
class EntityAttachPositionPart;
class FXTable;
class ParticleController;
struct EffectData;

// On a body whose effects are to rise from its surface.
class EntityMeshEffect : public Component {
public:
    static void Describe(Type<EntityMeshEffect>& type);

    Handle<MeshRenderer> mashRenderer;
};

// Playing gives nothing for an id without a row.
class EntityEffectPart : public EntityPart {
public:
    void PostInitialize() override;

    Handle<ParticleController> Play(int effectID, bool isAutoDestroy);
    virtual Handle<ParticleController> Play(const Ref<EffectData>& effect, bool isAutoDestroy);
    // Stops the effect that the last such call started, and plays this one in its place.
    Handle<ParticleController> PlayEx(int effectID);
    void StopEffectEx();
    // Waits for as long as the effect lasts, and then plays it.
    Routine NextPlay(int previousEffectID, int effectID, bool isAutoDestroy);

    // Only for effects that do not end by themselves. An empty one is ignored.
    void FreeEffect(const Handle<ParticleController>& particle);
    void FreeEffect(const Handle<ParticleController>& particle, float seconds);

    Handle<ParticleController> currParticleControler;
    Handle<Node> attachTargetTr;

private:
    Vector3 _GetAttachPos(const Handle<Node>& target, const EffectData& effect) const;
    Routine FreeLater(Handle<ParticleController> particle, float seconds);

    Handle<EntityAttachPositionPart> attachPosPart;
    Ref<FXTable> fxTable;
    Handle<EffectSystem> effectSystem;
    Handle<MeshRenderer> skinnedMeshRenderer;
};

class ActorEffectPart : public EntityEffectPart {
public:
    void Initialize() override;

    Handle<ActorEntity> owner;
};

}  // namespace Game
