// Pools of effects, to which a copy returns by itself, and a component that plays from several of them by name.
#pragma once

#include <string>
#include <vector>

#include "framework/core/map_container.h"
#include "framework/core/scene_node_pool.h"
#include "ui/fx/particles/particle_controller.h"

namespace Game {

class ParticleObjectPool : public SceneNodePool {
public:
    Handle<ParticleController> GetParticleObject() { return GetObject()->GetComponent<ParticleController>(); }
    virtual void FreeParticleObject(const Handle<ParticleController>& particle);
    // A copy's destruction: it comes back to the pool.
    void OnEvent_CustomDestroy(const Handle<ParticleController>& particle) { FreeParticleObject(particle); }

protected:
    void _InitializeSourceObject(const Handle<Node>& node) override { node->GetOrAddComponent<ParticleController>(); }
    void _InitPoolObject(const Handle<Node>& node) override;
    void _OnPreGetPoolObject(const Handle<Node>& node) override;
    void _OnPreFreeObject(const Handle<Node>& node) override;
};

class ParticleObjectPoolMono : public SceneNodePoolMonoBase<ParticleObjectPool> {
public:
    static void Describe(Type<ParticleObjectPoolMono>& type);

    Handle<ParticleController> GetParticleObject() { return m_ObjectPool->GetParticleObject(); }
    void FreeParticleObject(const Handle<ParticleController>& particle) { m_ObjectPool->FreeParticleObject(particle); }
};

class ParticleListPlayer : public MonoBase {
public:
    struct Setting {
        struct Particle {
            static void Describe(Type<Particle>& type);

            Handle<Node> source;
            int initPoolCount = 0;
            int growCount = 1;
        };

        static void Describe(Type<Setting>& type);

        // Each is known by its source's name.
        std::vector<Particle> particleList;
    };

    static void Describe(Type<ParticleListPlayer>& type);

    // Ignored when the key is taken.
    void Add(const std::string& key, const Handle<Node>& source, int initPoolCount, int growCount);
    bool HasParticle(const std::string& key) const { return m_ParticleObjectPools.ContainsKey(key); }

    // An unknown key plays nothing, and gives nothing.
    void Play(const std::string& key);
    void Play(const std::string& key, const Vector3& position);
    void PlayRandom(const Vector3& position);
    Handle<ParticleController> GetParticle(const std::string& key);
    Handle<ParticleController> GetRandomParticle();
    void FreeParticle(const Handle<ParticleController>& particle);

private:
    void _OnAwake() override;

    Setting setting;
    MapContainer<std::string, Ref<ParticleObjectPool>> m_ParticleObjectPools;
};

}  // namespace Game
