// A particle system inside a window. It stands under an all but invisible image, whose place in the drawing order it
// takes.
#pragma once

#include <vector>

#include "framework/core/component_group.h"

namespace Platform {
class Graphic;
class ParticleSystem;
class Renderer;
}  // namespace Platform

namespace Game {

class UI3DParticle : public MonoBase {
public:
    static void Describe(Type<UI3DParticle>& type);

    // Before the start, these only decide whether it plays then.
    void Play();
    void Pause();
    void Stop();
    void StopAndDestroyParticle();

    bool isPlaying() const;
    bool isPaused() const;
    bool isStopped() const { return !isPlaying() && !isPaused(); }
    const Handle<ParticleSystem>& mainParticleSystem() const { return m_ParticleObject; }

    // The engine keeps the drawing order on each renderer rather than on its material, so what is cached and set are
    // the renderers of the instance's particle systems.
    void DoCacheParticleMaterials();
    const std::vector<Handle<Renderer>>& cachedParticleMaterials();
    // For the editor: gives the particles under m_Particle the drawing order of the widget, without caching.
    void Editor_ApplyRenderQueueToTarget();

private:
    void _OnAwake() override;
    void _OnStart() override;
    void LateUpdate() override;
    void _CreateParticleObjectFromTemplate();
    void _ApplyRenderQueueToParticleFromFakeWidget();

    // Below the node, or a template.
    Handle<ParticleSystem> m_Particle;
    bool m_IsPreCreateParticleFromTemplate = false;
    bool m_IsAutoStart = true;
    Handle<Graphic> m_FakeWidget;
    Handle<ParticleSystem> m_ParticleObject;
    std::vector<Handle<Renderer>> m_ParticleMaterials;
    bool m_IsCachedMaterials = false;
    bool m_DoPlayOnStart = false;
    bool m_IsTemplateSource = false;
    bool m_HasStarted = false;
};

class UI3DParticleListPlayer : public MonoBase {
public:
    static void Describe(Type<UI3DParticleListPlayer>& type);

    // An index outside the list is ignored.
    void Play(int index);
    void Stop(int index);
    void Pause(int index);
    void PlayAll();
    void StopAll();

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(m_ParticleList); }

    std::vector<Handle<UI3DParticle>> m_ParticleList;
};

class UI3DParticleListPlayerGroup : public ComponentGroup<UI3DParticleListPlayer> {
public:
    static void Describe(Type<UI3DParticleListPlayerGroup>& type);
};

}  // namespace Game
