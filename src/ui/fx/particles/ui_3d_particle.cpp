#include "ui/fx/particles/ui_3d_particle.h"

#include "framework/util/go.h"
#include "platform/canvas/image.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kWidgetAlpha = 0.003f;

}  // namespace

NEROVA_DESCRIBE(UI3DParticle, FIELDS(m_Particle, m_IsPreCreateParticleFromTemplate, m_IsAutoStart, m_FakeWidget));
NEROVA_COMPONENT(UI3DParticle);

void UI3DParticle::_OnAwake() {
    if (!m_FakeWidget) m_FakeWidget = GetComponent<Image>();
    if (!m_FakeWidget) return;
    m_FakeWidget->SetAlpha(kWidgetAlpha);

    m_IsTemplateSource = !m_Particle->GetNode()->Parent();
    if (!m_IsTemplateSource) {
        m_ParticleObject = m_Particle;
        GO::SetLayer(m_ParticleObject->GetNode(), m_FakeWidget->GetNode()->Layer(), true);
    } else if (m_IsPreCreateParticleFromTemplate || m_IsAutoStart) {
        _CreateParticleObjectFromTemplate();
    }
    if (m_ParticleObject) {
        // Systems below this node are enabled after it, and would start by themselves.
        for (const auto& system : m_ParticleObject->GetComponentsInChildren<ParticleSystem>(true))
            system->playOnAwake = false;
        m_ParticleObject->Stop();
    }
    m_DoPlayOnStart = m_IsAutoStart;
}

void UI3DParticle::_OnStart() {
    m_HasStarted = true;
    if (m_DoPlayOnStart) Play();
}

void UI3DParticle::_CreateParticleObjectFromTemplate() {
    const Handle<Node> copy = GO::MakeAndAddChild(m_FakeWidget->GetNode(), m_Particle->GetNode(), false, true);
    m_ParticleObject = copy->GetComponent<ParticleSystem>();
}

void UI3DParticle::Play() {
    m_DoPlayOnStart = true;
    if (!m_HasStarted) return;
    if (m_IsTemplateSource && !m_ParticleObject) _CreateParticleObjectFromTemplate();
    if (m_ParticleObject) m_ParticleObject->Play();
}

void UI3DParticle::Pause() {
    m_DoPlayOnStart = false;
    if (m_HasStarted && m_ParticleObject) m_ParticleObject->Pause();
}

void UI3DParticle::Stop() {
    m_DoPlayOnStart = false;
    if (m_HasStarted && m_ParticleObject) m_ParticleObject->Stop();
}

void UI3DParticle::StopAndDestroyParticle() {
    if (!m_ParticleObject) return;
    Stop();
    if (m_IsTemplateSource) std::exchange(m_ParticleObject, nullptr)->GetNode()->Destroy();
}

bool UI3DParticle::isPlaying() const {
    return m_ParticleObject && m_ParticleObject->IsPlaying() && !isPaused();
}

bool UI3DParticle::isPaused() const {
    return m_ParticleObject && m_ParticleObject->IsPaused();
}

NEROVA_DESCRIBE(UI3DParticleListPlayer, FIELDS(m_ParticleList));
NEROVA_COMPONENT(UI3DParticleListPlayer);

void UI3DParticleListPlayer::Play(int index) {
    if (Has(index)) m_ParticleList[index]->Play();
}

void UI3DParticleListPlayer::Stop(int index) {
    if (Has(index)) m_ParticleList[index]->Stop();
}

void UI3DParticleListPlayer::Pause(int index) {
    if (Has(index)) m_ParticleList[index]->Pause();
}

void UI3DParticleListPlayer::PlayAll() {
    for (const auto& particle : m_ParticleList) particle->Play();
}

void UI3DParticleListPlayer::StopAll() {
    for (const auto& particle : m_ParticleList) particle->Stop();
}

NEROVA_DESCRIBE(UI3DParticleListPlayerGroup, FIELDS(m_ComponentList));
NEROVA_COMPONENT(UI3DParticleListPlayerGroup);

}  // namespace Game
