/*
 * Adds an input gate, scale bounces, events and a sound to the toolkit's button. Down, up and
 * click each ask PassesGate first, and a refused event reaches neither the base class nor the
 * listeners.
 */
#include "ui/widgets/controls/nrvw_button.h"

#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "platform/animation/tween.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {

NEROVA_DESCRIBE(NRVWButton, FIELDS(targetScaleObject, soundTID, pressInAniCurve, pressOutAniCurve, pressInTime,
                                   pressOutTime, pressInActScale, pressOutActScale, onButtonDown, onButtonUp));
NEROVA_COMPONENT(NRVWButton);
NEROVA_COMPONENT(NRVWSelectable);

void NRVWButton::OnEnable() {
    Button::OnEnable();
    if (!targetScaleObject) targetScaleObject = GetNode();
    // A button disabled in the middle of a bounce would otherwise come back at the wrong scale.
    ScaleInit();
    // Zero means unset here, so a zero assigned later silences the button only until it is next
    // enabled.
    if (soundTID == 0) soundTID = kClickSoundID;
}

void NRVWButton::OnStart() {
    Button::OnStart();
    if (Framework::instance) m_cGameUserInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
}

// Windows are cached, so a button may have started before the field, or under a field that has since been rebuilt;
// it asks again when it knows no input system, so that the game's input block holds for it too.
bool NRVWButton::PassesGate(const PointerEvent& pointer) {
    if (!m_cGameUserInputSystem) m_cGameUserInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
    // Pointer ids from 1 up are refused. While no input system is known, nothing blocks the rest.
    return pointer.pointerId <= 0 && (!m_cGameUserInputSystem || m_cGameUserInputSystem->m_isInteractableUI);
}

void NRVWButton::ScaleInit() {
    if (targetScaleObject) targetScaleObject->SetLocalScale(Vector3(1));
}

void NRVWButton::OnPointerDown(const Ref<PointerEvent>& pointer) {
    if (!PassesGate(*pointer)) return;
    Button::OnPointerDown(pointer);
    Bounce(pressInActScale, pressInTime, pressInAniCurve);
    onButtonDown();
}

void NRVWButton::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (!PassesGate(*pointer)) return;
    Button::OnPointerUp(pointer);
    Bounce(pressOutActScale, pressOutTime, pressOutAniCurve);
    onButtonUp();
    // The sound belongs to the release, not to the click.
    if (soundTID != 0) PlaySound(soundTID);
}

void NRVWButton::OnPointerClick(const Ref<PointerEvent>& pointer) {
    if (PassesGate(*pointer)) Button::OnPointerClick(pointer);
}

void NRVWButton::Bounce(const std::vector<float>& scales, const std::vector<float>& times,
                        const std::vector<Curve>& curves) {
    const Tween sequence = Tweens::Sequence();
    for (size_t i = 0; i < scales.size(); ++i) {
        // The scales set the number of steps, and at() throws if times or curves are shorter. By
        // default a press goes to 0.9 and then 0.95, and a release to 1.1 and then 1.0, with 0.1
        // seconds for each step.
        sequence.Append(Tweens::Scale(targetScaleObject, Vector3(scales[i]), times.at(i)).SetEase(curves.at(i)));
    }
}

}  // namespace Game
