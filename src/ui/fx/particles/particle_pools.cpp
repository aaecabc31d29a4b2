#include "ui/fx/particles/particle_pools.h"

#include <algorithm>

#include "framework/util/go.h"
#include "platform/core/random.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

void ParticleObjectPool::FreeParticleObject(const Handle<ParticleController>& particle) {
    if (particle) FreeObject(particle->GetNode());
}

void ParticleObjectPool::_InitPoolObject(const Handle<Node>& node) {
    SceneNodePool::_InitPoolObject(node);
    node->GetOrAddComponent<ParticleController>()->Callback_CustumDestory = {
        this, &ParticleObjectPool::OnEvent_CustomDestroy};
}

void ParticleObjectPool::_OnPreGetPoolObject(const Handle<Node>& node) {
    SceneNodePool::_OnPreGetPoolObject(node);
    node->SetLocalPosition(Vector3(0));
    node->SetLocalRotation({});
}

void ParticleObjectPool::_OnPreFreeObject(const Handle<Node>& node) {
    SceneNodePool::_OnPreFreeObject(node);
    node->GetComponent<ParticleController>()->Reset();
}

void ParticleObjectPoolMono::Describe(Type<ParticleObjectPoolMono>& type) {
    type.Field("sourceObject", &ParticleObjectPoolMono::m_SourceObject);
}
NEROVA_COMPONENT(ParticleObjectPoolMono);

NEROVA_DESCRIBE(ParticleListPlayer::Setting::Particle, FIELDS(source, initPoolCount, growCount));
NEROVA_DESCRIBE(ParticleListPlayer::Setting, FIELDS(particleList));

NEROVA_DESCRIBE(ParticleListPlayer, FIELDS(setting));
NEROVA_COMPONENT(ParticleListPlayer);

void ParticleListPlayer::_OnAwake() {
    for (const Setting::Particle& entry : setting.particleList)
        Add(entry.source->Name(), entry.source, entry.initPoolCount, entry.growCount);
}

void ParticleListPlayer::Add(const std::string& key, const Handle<Node>& source, int initPoolCount, int growCount) {
    if (HasParticle(key)) return;
    const auto pool = MakeRef<ParticleObjectPool>();
    pool->Startup(GetNode(), source, initPoolCount, growCount);
    // The pool's own copy is only a pattern here, and must not play.
    pool->sourceObject->SetActive(false);
    GO::SetParent(pool->sourceObject, GetNode());
    m_ParticleObjectPools.Add(key, pool);
}

void ParticleListPlayer::Play(const std::string& key) {
    if (const auto particle = GetParticle(key)) particle->Play(true);
}

void ParticleListPlayer::Play(const std::string& key, const Vector3& position) {
    if (const auto particle = GetParticle(key)) particle->Play(position, true);
}

void ParticleListPlayer::PlayRandom(const Vector3& position) {
    if (const auto particle = GetRandomParticle()) particle->Play(position, true);
}

Handle<ParticleController> ParticleListPlayer::GetParticle(const std::string& key) {
    return HasParticle(key) ? m_ParticleObjectPools.At(key)->GetParticleObject() : nullptr;
}

Handle<ParticleController> ParticleListPlayer::GetRandomParticle() {
    const std::vector<std::string> keys = m_ParticleObjectPools.Keys();
    return keys.empty() ? nullptr : GetParticle(keys.at(Random::Range(0, m_ParticleObjectPools.count())));
}

// A copy bears the name of its pool's own copy of the source ("Spark(Clone)"), not the key the pool is listed under
// ("Spark"), so looking the pool up by that name would find none and the copy would never go back. The pool is the
// one that lent the copy out.
void ParticleListPlayer::FreeParticle(const Handle<ParticleController>& particle) {
    if (!particle) return;
    const Handle<Node> node = particle->GetNode();
    for (const Ref<ParticleObjectPool>& pool : m_ParticleObjectPools.Values()) {
        const std::vector<Handle<Node>> lent = pool->GetAssignedResources();
        if (std::ranges::find(lent, node) != lent.end()) {
            pool->FreeParticleObject(particle);
            return;
        }
    }
}

}  // namespace Game
