// An on/off switch with a sliding knob.
#pragma once

#include "framework/core/object.h"
#include "platform/canvas/pointer.h"
#include "platform/scene/bindings.h"
#include "platform/scene/component.h"

namespace Platform {
class Image;
class RectTransform;
}  // namespace Platform

namespace Game {

class NRVWToggleSwitch : public Component, public PressHandler {
public:
    // A listener of the switch, told its new state.
    using ValueChange = Bindings<bool>::Handler;

    static void Describe(Type<NRVWToggleSwitch>& type);

    bool IsOn() const { return isOn; }
    // Reports a change.
    void Toggle(bool value);
    void MoveIndicator(bool value);

    void OnPointerDown(const Ref<PointerEvent>& pointer) override { Toggle(!isOn); }

    Bindings<bool> valueChanged;

private:
    void OnStart() override;
    void Measure();
    void ShowState() const;

    bool isOn = false;
    Handle<Node> onObject;
    Handle<Node> offObject;
    Handle<Image> bgImage;
    Handle<RectTransform> toggleIndicator;
    float offX = 0;
    float onX = 0;
    float tweenTime = 0.25f;
    bool m_IsMeasured = false;
};

}  // namespace Game
