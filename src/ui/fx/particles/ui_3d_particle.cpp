/*
 * Shows a particle system among the widgets of a window by giving its renderers the sorting order
 * of a nearly transparent widget. On awake it either adopts a particle system already placed in
 * the scene or treats the given one as a template and copies it under the widget, at once or on
 * the first Play. Calls made before the start merely set a flag that the start reads. While the
 * particles play, LateUpdate passes the widget's order on to the cached renderers, and a destroyed
 * copy takes that cache with it.
 */
#include "ui/fx/particles/ui_3d_particle.h"

#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kWidgetAlpha = 0.003f;

// The order the widget is drawn in: that of the nearest canvas above it that sets one, else that of its root canvas.
std::optional<int> DrawOrderOf(const Handle<Graphic>& widget) {
    Handle<Canvas> canvas = widget ? widget->GetNode()->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return std::nullopt;
    // For a widget on a canvas that doesn't override sorting, inside one that does with order 5,
    // the first step finds nothing and the second returns 5.
    for (Handle<Canvas> step = canvas; step;) {
        if (step->OverridesSorting()) return step->SortingOrder();
        // The search goes on from the parent node, as from the canvas's own node it would find the
        // same canvas again and never end.
        const Handle<Node> above = step->GetNode()->Parent();
        step = above ? above->GetComponentInParent<Canvas>() : nullptr;
    }
    return canvas->Outermost()->SortingOrder();
}

void SetDrawOrder(const std::vector<Handle<Renderer>>& renderers, int order) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->sortingOrder = order;
    }
}

}  // namespace

NEROVA_DESCRIBE(UI3DParticle, FIELDS(m_Particle, m_IsPreCreateParticleFromTemplate, m_IsAutoStart, m_FakeWidget));
NEROVA_COMPONENT(UI3DParticle);

void UI3DParticle::_OnAwake() {
    if (!m_FakeWidget) m_FakeWidget = GetComponent<Image>();
    // Without a widget m_ParticleObject stays empty, and Play, Pause and Stop have nothing to act
    // on.
    if (!m_FakeWidget) return;
    m_FakeWidget->SetAlpha(kWidgetAlpha);

    // A particle system without a parent is taken for a template, which is copied and never played
    // itself.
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
    // Has to come before Play, which does no more than set its flag until this is true.
    m_HasStarted = true;
    if (m_DoPlayOnStart) Play();
}

void UI3DParticle::_CreateParticleObjectFromTemplate() {
    const Handle<Node> copy = GO::MakeAndAddChild(m_FakeWidget->GetNode(), m_Particle->GetNode(), false, true);
    m_ParticleObject = copy->GetComponent<ParticleSystem>();
}

void UI3DParticle::Play() {
    // Remembered for _OnStart, in case the call comes before it.
    m_DoPlayOnStart = true;
    if (!m_HasStarted) return;
    if (m_IsTemplateSource && !m_ParticleObject) {
        _CreateParticleObjectFromTemplate();
        _ApplyRenderQueueToParticleFromFakeWidget();
    }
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
    // A particle system placed in the scene is only stopped, since there is no template to make it
    // again from.
    if (!m_IsTemplateSource) return;
    // The handle is emptied along with the destruction, so the next Play sees that there is no
    // copy and makes a new one.
    std::exchange(m_ParticleObject, nullptr)->GetNode()->Destroy();
    // The cached renderers belonged to the destroyed copy. List and flag are reset together, or
    // the next copy would never be cached and would keep its own order.
    m_ParticleMaterials.clear();
    m_IsCachedMaterials = false;
}

void UI3DParticle::LateUpdate() {
    // Repeated each frame, so that the particles follow when a canvas changes its order while they
    // play.
    _ApplyRenderQueueToParticleFromFakeWidget();
}

void UI3DParticle::_ApplyRenderQueueToParticleFromFakeWidget() {
    if (!m_ParticleObject || !m_FakeWidget || !m_ParticleObject->IsPlaying()) return;
    const std::optional<int> order = DrawOrderOf(m_FakeWidget);
    // A widget under no canvas has no order to give, and the renderers keep theirs.
    if (!order) return;
    SetDrawOrder(cachedParticleMaterials(), *order);
}

void UI3DParticle::DoCacheParticleMaterials() {
    // The flag stays unset while there is no instance, so the cache is filled once one exists.
    if (!m_ParticleObject) return;
    m_IsCachedMaterials = true;
    for (const auto& system : m_ParticleObject->GetComponentsInChildren<ParticleSystem>(true)) {
        m_ParticleMaterials.push_back(system);
    }
}

const std::vector<Handle<Renderer>>& UI3DParticle::cachedParticleMaterials() {
    if (!m_IsCachedMaterials) DoCacheParticleMaterials();
    return m_ParticleMaterials;
}

void UI3DParticle::Editor_ApplyRenderQueueToTarget() {
    // Only particles placed in the scene are changed; a template, having no parent, is left alone.
    if (!m_Particle || !m_Particle->GetNode()->Parent()) return;
    // The widget may not be assigned yet, as _OnAwake looks it up, so the graphic on this node
    // stands in for it.
    const std::optional<int> order = DrawOrderOf(m_FakeWidget ? m_FakeWidget : GetComponent<Graphic>());
    if (!order) return;
    std::vector<Handle<Renderer>> renderers;
    for (const auto& system : m_Particle->GetComponentsInChildren<ParticleSystem>(true)) renderers.push_back(system);
    SetDrawOrder(renderers, *order);
}

bool UI3DParticle::isPlaying() const {
    // Excluding the paused case keeps playing, paused and stopped apart: exactly one of the three
    // is true, and without an instance it is stopped.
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
    // An entry that hasn't started yet keeps the request and plays at its own start.
    for (const auto& particle : m_ParticleList) particle->Play();
}

void UI3DParticleListPlayer::StopAll() {
    for (const auto& particle : m_ParticleList) particle->Stop();
}

// m_ComponentList is inherited from ComponentGroup; the group adds no members of its own besides
// this description.
NEROVA_DESCRIBE(UI3DParticleListPlayerGroup, FIELDS(m_ComponentList));
NEROVA_COMPONENT(UI3DParticleListPlayerGroup);

}  // namespace Game
