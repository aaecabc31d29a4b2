/*
 * Lends out effect copies from pools that are keyed by the id of their table record. A request
 * finds the pool or builds one from the record's template, and the copy carries its record along,
 * which is how a later release finds the way back to the same pool. Resetting the system drops the
 * pools whose records aren't marked for preloading, while RemoveAllEffect drops them all.
 */
#include "ui/fx/particles/effect_system.h"

#include "bootstrap/game_resource.h"
#include "data/tables/fx_table.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "platform/assets/resources.h"
#include "ui/fx/particles/particle_pools.h"

namespace Game {
namespace {

// How far a pool grows is the same for all effects; how many copies it starts with comes from the
// record's poolingCount.
constexpr int kGrowCount = 2;

}  // namespace

void EffectSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    particlePools.Clear();
    fxTable = Framework::GetTable<FXTable>();
}

Handle<Node> EffectSystem::_LoadResorce(const std::string& path) {
    return Resources::LoadTemplate(path);
}

Handle<ParticleController> EffectSystem::GetEffect(const Ref<EffectData>& data) {
    Ref<ParticleObjectPool> pool = _GetParticlePool(data->id);
    if (!pool) pool = _MakePool(data);
    if (!pool) return nullptr;
    const Handle<ParticleController> effect = pool->GetParticleObject();
    // FreeEffect reads the record from here; without it the copy couldn't be matched to its pool.
    effect->userExtraData = data;
    return effect;
}

Ref<ParticleObjectPool> EffectSystem::_MakePool(const Ref<EffectData>& data) {
    const Handle<Node> source = _LoadResorce(GameResource::EffectRootPath + data->resourceName);
    // A failed load leaves no entry in particlePools, so the next request for this effect tries
    // the load again.
    if (!Checker::Assert(source, "there is no effect {0}", data->resourceName)) return nullptr;
    const auto pool = MakeRef<ParticleObjectPool>();
    pool->Startup(GetNode(), source, data->poolingCount, kGrowCount);
    pool->Initialize();
    pool->userExtraData = data;
    particlePools.Add(data->id, pool);
    return pool;
}

void EffectSystem::_MakePreparePool() {
    // Initialize may have run before the table was available, so it is asked for once more.
    if (!fxTable) fxTable = Framework::GetTable<FXTable>();
    if (!fxTable) return;
    for (const auto& [id, data] : fxTable->effectDataContainer) {
        // An existing pool is kept, since a second one under the same id would lose track of the
        // copies already lent.
        if (data->isPreLoading && !_GetParticlePool(id)) _MakePool(data);
    }
}

void EffectSystem::FreeEffect(const Handle<ParticleController>& effect) {
    const auto data = effect ? effect->userExtraData.Get<Ref<EffectData>>() : nullptr;
    if (const auto pool = data ? _GetParticlePool(data->id) : nullptr) pool->FreeParticleObject(effect);
}

void EffectSystem::FreeAllEffectByfxID(int fxID) {
    const Ref<ParticleObjectPool> pool = _GetParticlePool(fxID);
    if (!pool) return;
    for (const Handle<Node>& copy : pool->GetAssignedResources()) pool->FreeObject(copy);
}

bool EffectSystem::isActiveEffectAtPool(int fxID) const {
    const Ref<ParticleObjectPool> pool = _GetParticlePool(fxID);
    if (!pool) return false;
    const std::vector<Handle<Node>> copies = pool->GetAssignedResources();
    // Only the last entry counts: with three copies out, the answer is false once the third is
    // inactive, even if the first two still play.
    return !copies.empty() && copies.back() && copies.back()->IsActiveSelf();
}

void EffectSystem::RemoveAllEffect() {
    for (const auto& pool : particlePools.Values()) pool->Clear(false);
    particlePools.Clear();
}

void EffectSystem::_RemoveAllEffectWithoutPreLoading() {
    for (const auto& pool : particlePools.Values()) {
        const auto data = pool->userExtraData.Get<Ref<EffectData>>();
        // The pools of preloaded effects stay, with their copies, so they needn't be built again
        // after a Reset.
        if (data->isPreLoading) continue;
        pool->Clear(false);
        particlePools.Remove(data->id);
    }
}

Handle<EffectSystem> Effects() {
    return Framework::GetGameSystem<EffectSystem>();
}

}  // namespace Game
