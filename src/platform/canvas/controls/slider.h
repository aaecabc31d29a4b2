// A knob that is dragged along a track. It draws itself in the theme's "track", "gauge" and "knob" looks.
#pragma once

#include "platform/canvas/controls/selectable.h"
#include "platform/scene/bindings.h"

namespace Platform {

class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float GetValue() const { return m_Value; }
    // Reports a change.
    void SetValue(float value);

    void OnPointerDown(const Ref<PointerEvent>& pointer) override { OnDrag(pointer); }
    void OnDrag(const Ref<PointerEvent>& pointer) override;

    void Paint(const Painting& painting) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Bindings<float> onValueChanged;

private:
    float m_Value = 0;
};

}  // namespace Platform
