/*
 * Plays a particle burst where a finger lifts and feeds touch movement to steered cameras. The
 * bursts form a pool among the component's children: TakeEffect hands out an inactive child or
 * makes one, Update places and starts it, and PlayOnce makes it inactive again, which is what
 * frees it for reuse. The axis helper is independent of this and answers the camera's axis queries
 * through a provider installed at start.
 */
#include "field/map/input/touch_extras.h"

#include "field/map/input/touch_input_controller.h"
#include "framework/util/go.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/describe.h"

namespace Game {

NEROVA_DESCRIBE(TouchEffectScript, FIELDS(effectTemplate, uiCamera));
NEROVA_COMPONENT(TouchEffectScript);

void TouchEffectScript::Update() {
    if (!uiCamera) return;
    for (const Touch& touch : InputHelper::GetTouches()) {
        if (touch.phase != TouchPhase::Ended) continue;
        const Handle<ParticleSystem> effect = TakeEffect();
        if (!effect) continue;
        const Handle<Node> node = effect->GetNode();
        node->SetPosition(uiCamera->ScreenToWorldPoint(Vector3(touch.position, 0)));
        node->SetLocalScale(Vector3(1));
        // Being active marks the burst as taken, so a second finger lifting in the same frame gets
        // another one.
        node->SetActive(true);
        effect->Play();
        StartRoutine(PlayOnce(effect));
    }
}

Handle<ParticleSystem> TouchEffectScript::TakeEffect() {
    const Handle<Node> self = GetNode();
    for (int i = 0; i < self->ChildCount(); ++i) {
        const Handle<Node> child = self->GetChild(i);
        if (child->IsActiveSelf()) continue;
        // The first resting burst is reused; one without particles makes way for a new one.
        if (const Handle<ParticleSystem> idle = child->GetComponent<ParticleSystem>()) return idle;
        break;
    }
    if (effectTemplate.empty()) return nullptr;
    const Handle<ParticleSystem> made = GO::MakeSceneNodeFromTemplate<ParticleSystem>(effectTemplate, true);
    if (!made) return nullptr;
    GO::SetParent(made->GetNode(), self, true);
    GO::SetLayer(made->GetNode(), self->Layer(), true);
    return made;
}

// Adds up frame times until the effect's duration is reached: with a duration of 0.5 and frames of
// 0.2 it ends after the third, at 0.6. The handle is tested again after each wait because the
// effect may be destroyed meanwhile.
Routine TouchEffectScript::PlayOnce(Handle<ParticleSystem> effect) {
    float waited = 0;
    while (effect && waited < effect->duration) {
        co_await NextFrame();
        waited += Time::DeltaTime();
    }
    if (!effect) co_return;
    effect->Stop(true);
    effect->GetNode()->SetActive(false);
}

NEROVA_DESCRIBE(NRVWGetInputTouchAxis,
                FIELDS(speed, TouchSensitivity_x, TouchSensitivity_y, freeLookActive, currentDistance));
NEROVA_COMPONENT(NRVWGetInputTouchAxis);

void NRVWGetInputTouchAxis::_OnStart() {
    const Handle<NRVWGetInputTouchAxis> self = this;
    // The provider is shared by all cameras, so a later instance replaces this one. It holds a
    // handle and answers 0 once the component is gone.
    CameraBrain::InputAxisProvider() = [self](const std::string& axis) {
        return self ? self->GetInputAxis(axis) : 0.0f;
    };
}

void NRVWGetInputTouchAxis::Update() {
    const std::vector<Touch> touches = InputHelper::GetTouches();
    // Only the first finger counts, and a resting one turns the axes off. Without touches the flag
    // keeps its value.
    if (!touches.empty()) freeLookActive = touches.front().phase == TouchPhase::Moved;
}

float NRVWGetInputTouchAxis::GetInputAxis(const std::string& axisName) const {
    if (!freeLookActive) return 0;
    // With the default speed of 0.5, an axis value of 0.4 becomes -0.2.
    return -Input::GetAxis(axisName) * speed;
}

}  // namespace Game
