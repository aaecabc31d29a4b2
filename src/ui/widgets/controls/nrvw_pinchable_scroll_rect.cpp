/*
 * Adds zooming by pinch and wheel to a scroll view. Both only change the target currentZoom,
 * within minZoom and maxZoom, and Update eases the content's scale towards it. While a pinch runs,
 * and until the last finger lifts, panning is held back.
 */
#include "ui/widgets/controls/nrvw_pinchable_scroll_rect.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kZoomTolerance = 0.001f;
constexpr float kSpringBackSeconds = 0.3f;

}  // namespace

NEROVA_DESCRIBE(NRVWPinchableScrollRect, FIELDS(zoomLerpSpeed, currentZoom, mouseWheelSensitivity, minZoom, maxZoom));
NEROVA_COMPONENT(NRVWPinchableScrollRect);

void NRVWPinchableScrollRect::OnEnable() {
    ScrollView::OnEnable();
    // The setting is shared by the whole input, so the former value is kept for OnDisable to
    // restore.
    cachedTouch = Input::MultiTouchEnabled();
    Input::SetMultiTouchEnabled(true);
}

void NRVWPinchableScrollRect::OnDisable() {
    ScrollView::OnDisable();
    Input::SetMultiTouchEnabled(cachedTouch);
}

void NRVWPinchableScrollRect::Update() {
    if (Input::TouchCount() == 2) {
        if (!std::exchange(isPinching, true)) OnPinchStart();
        OnPinch();
    } else {
        isPinching = false;
        // Lifting one of two fingers ends the pinch but not the block, or the finger left over
        // would drag the content.
        if (Input::TouchCount() == 0) blockPan = false;
    }

    const Handle<Node> content = Content()->GetNode();
    if (std::abs(content->LocalScale().x - currentZoom) > kZoomTolerance) {
        // Covers a share of the remaining gap: at speed 10 and a frame of 0.02 seconds, a fifth of
        // it.
        content->SetLocalScale(Lerp(content->LocalScale(), Vector3(currentZoom), zoomLerpSpeed * Time::DeltaTime()));
    }
}

// The wheel zooms the view under the pointer only, not in every frame wherever it points: a list scrolled in a window
// above the map would otherwise zoom the map behind it too.
void NRVWPinchableScrollRect::OnWheel(float steps) {
    ScrollView::OnWheel(steps);
    const float axis = Input::GetAxis("Mouse ScrollWheel");
    // The wheel multiplies the zoom: an axis of 0.1 at sensitivity 1 turns 2.0 into 2.2.
    if (axis != 0) currentZoom = Clamp(currentZoom * (axis * mouseWheelSensitivity + 1), minZoom, maxZoom);
}

float NRVWPinchableScrollRect::Distance(Vector2 first, Vector2 second) {
    const Handle<Node> content = Content()->GetNode();
    return Platform::Distance(Canvas::ScreenToLocal(content, first), Canvas::ScreenToLocal(content, second));
}

float NRVWPinchableScrollRect::FingerSpan() {
    // Local distances shrink as the content grows, and the scale undoes that: 200 local units at
    // scale 1.5 give 300. Without it the zoom would feed back into its own measure.
    return Distance(Input::GetTouch(0).position, Input::GetTouch(1).position) * Content()->GetNode()->LocalScale().x;
}

void NRVWPinchableScrollRect::OnPinchStart() {
    startPinchDist = FingerSpan();
    startPinchZoom = currentZoom;
    blockPan = true;
}

// Two fingers that came down on one pixel span nothing, and a zoom divided by that would be no number.
void NRVWPinchableScrollRect::OnPinch() {
    // Measured from the start of the pinch, so errors do not add up: from zoom 1, a span going
    // from 200 to 300 gives 1.5.
    if (startPinchDist > 0) currentZoom = Clamp(startPinchZoom * FingerSpan() / startPinchDist, minZoom, maxZoom);
}

void NRVWPinchableScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!isPinching && !blockPan) ScrollView::SetContentAnchoredPosition(position);
}

void NRVWPinchableScrollRect::OnBeginDrag(const Ref<PointerEvent>& pointer) {
    ScrollView::OnBeginDrag(pointer);
    dragAction();
}

// Changes the pivot without moving the picture. For width 100 at scale 2, going from pivot 0 to
// 0.5 gives a shift of -100, so the node moves 100 to the right. The position is worked out from
// the old pivot and set after the layout update, so that the update cannot override it.
void NRVWPinchableScrollRect::SetPivot(const Handle<RectTransform>& rect, Vector2 pivot) {
    const Handle<Node> node = rect->GetNode();
    const Vector2 shift = rect->Size() * (rect->Pivot() - pivot) * node->LocalScale().x;
    const Vector3 position = node->LocalPosition() - Vector3(shift, 0);
    rect->SetPivot(pivot);
    rect->UpdateLayout();
    node->SetLocalPosition(position);
}

// Allows elastic movement for a moment so that the content can spring back, then ends in clamped,
// whatever the mode was before.
Routine NRVWPinchableScrollRect::KeepsInLimits() {
    movement = Movement::elastic;
    co_await Seconds(kSpringBackSeconds);
    movement = Movement::clamped;
}

}  // namespace Game
