#include "ui/widgets/controls/nrvw_toggle_switch.h"

#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

float AnchoredX(RectTransform& rect) {
    return rect.AnchoredPosition().x;
}

void SetAnchoredX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

NEROVA_DESCRIBE(NRVWToggleSwitch, FIELDS(isOn, onObject, offObject, bgImage, toggleIndicator, tweenTime, valueChanged));
NEROVA_COMPONENT(NRVWToggleSwitch);

// The knob is authored at its off place, so a switch that starts on is shown on at once.
void NRVWToggleSwitch::OnStart() {
    Measure();
    ShowState();
    SetAnchoredX(*toggleIndicator, isOn ? onX : offX);
}

// A window may set the switch before it has started.
void NRVWToggleSwitch::Measure() {
    if (std::exchange(m_IsMeasured, true)) return;
    offX = AnchoredX(*toggleIndicator);
    onX = bgImage->GetRectTransform()->Width() + toggleIndicator->Width();
}

void NRVWToggleSwitch::ShowState() const {
    onObject->SetActive(isOn);
    offObject->SetActive(!isOn);
}

void NRVWToggleSwitch::Toggle(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowState();
    MoveIndicator(value);
    valueChanged(value);
}

void NRVWToggleSwitch::MoveIndicator(bool value) {
    Measure();
    Tweens::To(toggleIndicator, AnchoredX, SetAnchoredX, value ? onX : offX, tweenTime);
}

}  // namespace Game
