/*
 * Maps a finger's position to a value between two bounds and paints track, filled part and knob
 * from that value. A press runs the same code as a drag, so the knob jumps to the finger at once.
 */
#include "platform/canvas/controls/slider.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

constexpr float kKnobSize = 44;
constexpr float kTrackHeight = 18;
constexpr float kLeastWidth = 240;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(wholeNumbers, onValueChanged));
    // Binds the bare member, so a value stored this way is not rounded, clamped or reported by
    // SetValue.
    type.Field("min", &Slider::minValue).Field("max", &Slider::maxValue).Field("value", &Slider::m_Value);
}
NEROVA_COMPONENT(Slider);

void Slider::SetValue(float value) {
    // Rounding comes first so that the bounds win: with a maximum of 2.5, 2.6 rounds to 3 and ends
    // at 2.5.
    value = Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    if (std::exchange(m_Value, value) != value) onValueChanged(value);
}

void Slider::OnDrag(const Ref<PointerEvent>& pointer) {
    if (!IsUsable()) return;
    const float x = Canvas::ScreenToLocal(GetNode(), pointer->position).x;
    const Rect inner = GetRectTransform()->LastInnerRect();
    // The knob's centre stays half a knob inside each end. In a width of 244 it travels from 22 to
    // 222, so a finger at 122 gives the middle value. Paint uses the same travel, which keeps the
    // knob under the finger.
    SetValue(Lerp(minValue, maxValue, InverseLerp(inner.x + kKnobSize / 2, inner.Max().x - kKnobSize / 2, x)));
}

void Slider::Paint(const Painting& painting) {
    const Rect& inner = painting.inner;
    const float travel = (inner.width - kKnobSize) * InverseLerp(minValue, maxValue, m_Value);
    const Rect track{inner.x, inner.Center().y - kTrackHeight / 2, inner.width, kTrackHeight};
    const Rect filled{track.x, track.y, travel + kKnobSize / 2, track.height};
    const Rect knob{inner.x + travel, inner.Center().y - kKnobSize / 2, kKnobSize, kKnobSize};
    PaintLook(painting.list, Theme::GetLook("track"), track, painting.shade);
    PaintLook(painting.list, Theme::GetLook("gauge"), filled, painting.shade);
    PaintLook(painting.list, Theme::GetLook("knob"), knob, painting.shade);
}

float Slider::ContentWidth() {
    return kLeastWidth;
}

float Slider::ContentHeight(float width) {
    return kKnobSize;
}

}  // namespace Platform
