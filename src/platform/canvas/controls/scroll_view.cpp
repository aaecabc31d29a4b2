/*
 * Scrolls a node's first child by moving its anchored position between the limits that GetRange
 * works out from the last layout. Drags move the content as they arrive and add up in m_Dragged.
 * Once a frame LateUpdate takes that sum and turns it into a velocity, or, when no finger holds
 * the content, lets Coast glide it and spring it back. Wheel steps and SetProgress move it
 * directly and stop any fling first.
 */
#include "platform/canvas/controls/scroll_view.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kLeastSpeed = 5;
constexpr float kVelocitySmoothing = 15;
constexpr float kOverdragResistance = 0.35f;
constexpr float kSpringSeconds = 0.08f;
constexpr float kAtRest = 0.5f;
constexpr float kUnitsPerWheelStep = 120;
constexpr float kBarThickness = 6;
constexpr float kBarInset = 3;
constexpr float kLeastBarLength = 48;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(direction, movement, inertia, cancelDragIfFits, onValueChanged));
    type.Field("bar", &ScrollView::showsBar);
}
NEROVA_COMPONENT(ScrollView);

Handle<RectTransform> ScrollView::Content() {
    return GetNode()->ChildCount() > 0 ? RectTransform::Of(GetNode()->GetChild(0)) : nullptr;
}

float ScrollView::Progress() {
    if (!Content()) return 0;
    const Range range = GetRange();
    const float position = Content()->AnchoredPosition()[Axis()];
    // The horizontal limits are swapped because content moves left, to lower x, as the view
    // advances, while vertical content moves up. With vertical limits of 0 and 600, a position of
    // 150 gives 0.25.
    return IsHorizontal() ? InverseLerp(range.max.x, range.min.x, position)
                          : InverseLerp(range.min.y, range.max.y, position);
}

void ScrollView::SetProgress(float progress) {
    // Without this, Coast would carry the content off the new place. The change itself is reported
    // by the next LateUpdate.
    StopMovement();
    if (!Content()) return;
    const Range range = GetRange();
    Vector2 position = Content()->AnchoredPosition();
    position[Axis()] =
        IsHorizontal() ? Lerp(range.max.x, range.min.x, progress) : Lerp(range.min.y, range.max.y, progress);
    Content()->SetAnchoredPosition(position);
    AfterScrolling();
}

void ScrollView::ScrollBy(Vector2 offset) {
    if (!Content()) return;
    const Range range = GetRange();
    // The ends hold here whatever the movement is, so a wheel step does not overshoot even in an
    // elastic view.
    Content()->SetAnchoredPosition(glm::clamp(Content()->AnchoredPosition() + offset * Axes(), range.min, range.max));
}

void ScrollView::OnBeginDrag(const Ref<PointerEvent>& pointer) {
    if (!pointer || !Content() || !IsActiveAndEnabled()) return;
    // GetRange gives an axis on which the content fits two identical limits, so exact equality
    // works. Both axes have to fit.
    if (const Range range = GetRange(); cancelDragIfFits && range.min == range.max) return;
    StopMovement();
    // The event itself is kept: OnDrag tells fingers apart by it, and IsDragging reads its isDown.
    m_Drag = pointer;
    m_LastDragPoint = Canvas::ScreenToLocal(GetNode(), pointer->position);
}

void ScrollView::OnDrag(const Ref<PointerEvent>& pointer) {
    if (!m_Drag || pointer != m_Drag) return;
    const Vector2 point = Canvas::ScreenToLocal(GetNode(), pointer->position);
    const Vector2 step = (point - std::exchange(m_LastDragPoint, point)) * Axes();
    const Range range = GetRange();
    const Vector2 before = Content()->AnchoredPosition();

    Vector2 position = before + step;
    if (movement != Movement::unrestricted) {
        // The limits are widened to the present position, so content that is already past an end
        // neither jumps nor resists on its way back. With limits of 0 and 600, a step of 30 from
        // 590 aims at 620: free is 600, and the result is 607 when elastic, 600 when clamped.
        const Vector2 free = glm::clamp(position, glm::min(range.min, before), glm::max(range.max, before));
        position = glm::mix(free, position, movement == Movement::elastic ? kOverdragResistance : 0);
    }
    SetContentAnchoredPosition(position);
    // Measured after the move, so that the velocity follows the way the content really went,
    // resistance and overrides included.
    m_Dragged += Content()->AnchoredPosition() - before;
    onDrag();
}

void ScrollView::OnEndDrag(const Ref<PointerEvent>& pointer) {
    // The exchange makes this report once per drag, although LateUpdate calls it in every frame
    // without one.
    if (std::exchange(m_Drag, nullptr)) onEndDrag();
}

// The wheel reports like a short drag, so that a carousel snaps after it too.
void ScrollView::OnWheel(float steps) {
    if (direction == Direction::both || IsDragging()) return;
    StopMovement();
    // A positive step leads back to the start: content goes down in a vertical view and right in a
    // horizontal one. ScrollBy drops the other axis.
    ScrollBy(Vector2(-steps * kUnitsPerWheelStep * Forward()));
    onDrag();
    onEndDrag();
}

float ScrollView::ChildrenWidth(Children children) {
    return children.empty() ? 0 : children.front()->WantedWidth();
}

float ScrollView::ChildrenHeight(Children children, float width) {
    if (children.empty()) return 0;
    // Only a vertical view forces its width on the content; the others let it be as wide as it
    // wants, and the height has to be measured at that width.
    return children.front()->WantedHeight(direction == Direction::vertical ? width : ChildrenWidth(children));
}

void ScrollView::Arrange(Children children, const Rect& inner) {
    if (children.empty()) return;
    RectTransform& content = *children.front();
    Vector2 size = inner.Size();
    if (direction != Direction::vertical) size.x = std::max(size.x, content.WantedWidth());
    // Comes after the width, because the wanted height depends on the final one.
    if (direction != Direction::horizontal) size.y = std::max(size.y, content.WantedHeight(size.x));

    const Vector2 corner =
        direction == Direction::both ? inner.Center() - size / 2.0f : Vector2(inner.x, inner.Max().y - size.y);
    content.PlaceMovable(Rect::FromCorners(corner, corner + size));
    // Further children are laid over the view and do not scroll with the content.
    for (RectTransform* other : children.subspan(1)) other->PlaceInFrame(inner);
}

void ScrollView::PaintOverChildren(const Painting& painting) {
    if (!showsBar || direction == Direction::both || !Content()) return;
    const int axis = Axis();
    const Range range = GetRange();
    const float hidden = range.max[axis] - range.min[axis];
    if (hidden < 1) return;

    const float view = painting.inner.Size()[axis];
    // The bar takes the share of the view that is visible: a view of 400 with 600 hidden gives
    // 160, which leaves 240 to travel. The travel uses the final length, so a bar held at its
    // least length still ends at the edge.
    const float length = std::max(kLeastBarLength, view * view / (view + hidden));
    const float offset = (view - length) * Progress();
    const Rect bar = IsHorizontal()
                         ? Rect{painting.inner.x + offset, painting.rect.y + kBarInset, length, kBarThickness}
                         : Rect{painting.rect.Max().x - kBarInset - kBarThickness,
                                painting.inner.Max().y - offset - length, kBarThickness, length};
    PaintLook(painting.list, Theme::GetLook("scrollBar"), bar, painting.shade);
}

void ScrollView::OnDisable() {
    m_Drag = nullptr;
    StopMovement();
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
    Content()->SetAnchoredPosition(position);
}

// Solves for the anchored positions at which the content's edges meet the view's. Home is the part
// of the local position that anchoring adds. With a view from 0 to 400, content from -1000 to 0, a
// home of 0 and a scale of 1, the limits are 400, where the tops meet, and 1000, where the bottoms
// meet. Needs content, and rectangles from a finished layout.
ScrollView::Range ScrollView::GetRange() {
    const Handle<RectTransform> content = Content();
    const Vector2 anchored = content->AnchoredPosition();
    const Rect view = content->GetPlacement().margin.Shrink(GetRectTransform()->LastInnerRect());
    const Vector2 home = Vector2(content->GetNode()->LocalPosition()) - anchored;
    const Vector2 scale = content->GetNode()->LocalScale();

    Range range{view.Max() - home - content->LastRect().Max() * scale,
                view.Min() - home - content->LastRect().Min() * scale};
    for (const int axis : {kX, kY}) {
        // Content that is no larger than the view rests in its middle.
        if (range.max[axis] - range.min[axis] < kAtRest) {
            range.min[axis] = range.max[axis] = (range.min[axis] + range.max[axis]) / 2;
        }
    }
    return range;
}

int ScrollView::Axis() const {
    return IsHorizontal() ? kX : kY;
}

void ScrollView::LateUpdate() {
    if (!Content()) return;
    const float seconds = Time::UnscaledDeltaTime();
    const Vector2 dragged = std::exchange(m_Dragged, Vector2(0));
    if (!IsDragging()) {
        // Ends a drag whose finger was lifted without an OnEndDrag reaching this view.
        OnEndDrag(nullptr);
        Coast(seconds);
    } else if (inertia && seconds > 0) {
        // Blends towards the latest speed, by a quarter at 60 frames a second. Frames in which the
        // finger rests blend towards 0, so holding still before letting go weakens the fling.
        m_Velocity = Lerp(m_Velocity, dragged / seconds, seconds * kVelocitySmoothing);
    }
    AfterScrolling();

    const Vector2 position = Content()->AnchoredPosition();
    // Comparing once a frame joins several moves into one report and catches moves made from
    // outside.
    if (std::exchange(m_LastPosition, position) != position) onValueChanged(Progress());
}

void ScrollView::Coast(float seconds) {
    const Range range = GetRange();
    const Vector2 before = Content()->AnchoredPosition();
    Vector2 position = before;
    for (const int axis : {kX, kY}) {
        float& speed = m_Velocity[axis];
        const float limit = Clamp(position[axis], range.min[axis], range.max[axis]);
        // Past an end, the spring takes over the fling's speed, so the content runs on a little
        // before it returns. Within kAtRest of the limit it snaps there and stops.
        if (movement == Movement::elastic && std::abs(position[axis] - limit) > kAtRest) {
            position[axis] = SmoothDamp(position[axis], limit, speed, kSpringSeconds, seconds);
            if (std::abs(position[axis] - limit) > kAtRest) continue;
            position[axis] = limit;
            speed = 0;
        }
        // The power makes the slowdown independent of the frame rate: 600 units a second become 60
        // after one second, in however many frames.
        speed = std::abs(speed) < kLeastSpeed ? 0 : speed * std::pow(kSpeedLeftAfterASecond, seconds);
        position[axis] += speed * seconds;
        if (movement == Movement::clamped && (position[axis] < range.min[axis] || position[axis] > range.max[axis])) {
            position[axis] = Clamp(position[axis], range.min[axis], range.max[axis]);
            speed = 0;
        }
    }
    // Content at rest is not written to, so overrides of the setter hear only of real moves.
    if (position != before) SetContentAnchoredPosition(position);
}

Vector2 ScrollView::Axes() const {
    return {direction != Direction::vertical, direction != Direction::horizontal};
}

}  // namespace Platform
