#include "ui/widgets/controls/nrvw_button.h"

#include "field/map/input/game_user_input_system.h"
#include "platform/animation/tween.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {
namespace {

bool PassesGate(const PointerEvent& pointer) {
    const auto hub = InputHub();
    return pointer.pointerId <= 0 && (!hub || hub->m_isInteractableUI);
}

}  // namespace

NEROVA_DESCRIBE(NRVWButton, FIELDS(targetScaleObject, soundTID, pressInAniCurve, pressOutAniCurve, pressInTime,
                                   pressOutTime, pressInActScale, pressOutActScale, onButtonDown, onButtonUp));
NEROVA_COMPONENT(NRVWButton);
NEROVA_COMPONENT(NRVWSelectable);

void NRVWButton::OnEnable() {
    Button::OnEnable();
    if (!targetScaleObject) targetScaleObject = GetNode();
    ScaleInit();
    if (soundTID == 0) soundTID = kClickSoundID;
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
    if (soundTID != 0) PlaySound(soundTID);
}

void NRVWButton::OnPointerClick(const Ref<PointerEvent>& pointer) {
    if (PassesGate(*pointer)) Button::OnPointerClick(pointer);
}

void NRVWButton::Bounce(const std::vector<float>& scales, const std::vector<float>& times,
                        const std::vector<Curve>& curves) {
    const Tween sequence = Tweens::Sequence();
    for (size_t i = 0; i < scales.size(); ++i) {
        sequence.Append(Tweens::Scale(targetScaleObject, Vector3(scales[i]), times.at(i)).SetEase(curves.at(i)));
    }
}

}  // namespace Game
