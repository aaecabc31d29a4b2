/*
 * Follows each finger from press to release and sends its events to the nearest handlers at or
 * above the node it hits. DeliverInput runs once in the input phase: it forgets the fingers
 * released earlier, passes each touch through Follow to Press, Move or Release, then delivers the
 * wheel. Each finger keeps one PointerEvent for its whole press, so handlers can recognise it by
 * identity.
 */
#include "platform/canvas/event_system.h"

#include <map>

#include "platform/canvas/canvas_view.h"
#include "platform/canvas/controls/selectable.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

struct Finger {
    Ref<PointerEvent> pointer = MakeRef<PointerEvent>();
    bool isOverPressTarget = true;
};

struct State {
    std::map<int, Finger> fingers;
    Handle<Node> selected;
    int dragThreshold = 10;
    Handle<Node> dragFocus;
};

PerRun<State> g_State;

template <class Handler>
void Send(Handle<Node> node, void (Handler::*event)(const Ref<PointerEvent>&), const Ref<PointerEvent>& pointer) {
    if (!node) return;
    // Taken before the calls, because a handler may destroy the node. Each handle is tested again
    // for the same reason.
    const std::string where = "a touch on " + node->Path();
    for (const Handle<Handler>& handler : HandlersOn<Handler>(node)) {
        if (handler) Guarded(where, [&] { ((*handler).*event)(pointer); });
    }
}

void Press(const Ref<PointerEvent>& pointer) {
    pointer->pressPosition = pointer->position;
    // The two targets may differ, as with a toggle inside a scroll view; BeginDrag settles which
    // of them keeps the finger.
    pointer->pressTarget = NearestWith<PressHandler>(pointer->hit);
    pointer->dragTarget = NearestWith<DragHandler>(pointer->hit);
    // Runs before the press is sent, so the former control is deselected first. A press outside
    // any Selectable clears the selection.
    Guarded("a change of focus", [&] { EventSystem::SetSelected(NearestWith<Selectable>(pointer->hit)); });
    Send(pointer->pressTarget, &PressHandler::OnPointerDown, pointer);
    Send(pointer->dragTarget, &DragHandler::OnPrepareDrag, pointer);
}

void BeginDrag(const Ref<PointerEvent>& pointer) {
    pointer->dragging = true;
    Send(pointer->dragTarget, &DragHandler::OnBeginDrag, pointer);
    // A control that takes its own drags, such as a slider, stays pressed. Any other is let go
    // without a click, since the finger now belongs to the drag target.
    if (pointer->pressTarget == pointer->dragTarget) return;
    Send(pointer->pressTarget, &PressHandler::OnPointerUp, pointer);
    pointer->pressTarget = nullptr;
}

void Move(Finger& finger) {
    const Ref<PointerEvent>& pointer = finger.pointer;
    // Measured from where the press began, not along the path, so a finger trembling in place does
    // not start a drag.
    const bool isFar =
        Distance(pointer->position, pointer->pressPosition) >= static_cast<float>(g_State->dragThreshold);
    if (pointer->dragging && g_State->dragFocus) pointer->dragTarget = g_State->dragFocus;
    if (pointer->dragTarget && !pointer->dragging && isFar) BeginDrag(pointer);
    // Also sent in the move that begins the drag. A scroll view starts from that position, so its
    // first step is 0 and the threshold distance causes no jump.
    if (pointer->dragging) Send(pointer->dragTarget, &DragHandler::OnDrag, pointer);
    // The next move clears the focus whether or not its finger drags.
    g_State->dragFocus = nullptr;

    const bool isOver = NearestWith<PressHandler>(pointer->hit) == pointer->pressTarget;
    // Tells the target once each time the finger leaves. A finger that returns before it is lifted
    // can still click.
    if (std::exchange(finger.isOverPressTarget, isOver) && !isOver) {
        Send(pointer->pressTarget, &PressHandler::OnPointerExit, pointer);
    }
}

void Release(const Ref<PointerEvent>& pointer, bool mayClick) {
    // Cleared before anything is sent, so that handlers already see the finger as lifted.
    pointer->isDown = false;
    // Decided before OnPointerUp, whose handlers may change what there is to hit. A cancelled
    // touch never clicks.
    const bool clicks =
        mayClick && !pointer->dragging && NearestWith<PressHandler>(pointer->hit) == pointer->pressTarget;
    Send(pointer->pressTarget, &PressHandler::OnPointerUp, pointer);
    if (clicks) Send(pointer->pressTarget, &PressHandler::OnPointerClick, pointer);
    if (pointer->dragging) Send(pointer->dragTarget, &DragHandler::OnEndDrag, pointer);
    pointer->dragging = false;
}

void Follow(const Touch& touch) {
    // A new press gets a new event, so one kept from an earlier press is not mistaken for it.
    if (touch.phase == TouchPhase::Began) g_State->fingers[touch.fingerId] = {};
    Finger& finger = g_State->fingers[touch.fingerId];
    PointerEvent& pointer = *finger.pointer;
    pointer.pointerId = touch.fingerId;
    pointer.position = touch.position;
    pointer.delta = touch.deltaPosition;
    // What lies under a resting finger changes too, when a window closes or opens under it.
    pointer.hit = EventSystem::HitTest(touch.isMouseGesture ? Input::PointerPosition() : touch.position);
    if (touch.phase == TouchPhase::Stationary) return;

    // Mouse gestures are tracked for their hit alone and send no presses or drags.
    if (touch.isMouseGesture) {
        pointer.isDown = !touch.IsOver();
    } else if (touch.phase == TouchPhase::Began) {
        Press(finger.pointer);
    } else if (touch.phase == TouchPhase::Moved) {
        Move(finger);
    } else {
        Release(finger.pointer, touch.phase == TouchPhase::Ended);
    }
}

Handle<Node> WheelTargetAt(Vector2 screen) {
    return NearestWith<WheelHandler>(EventSystem::HitTest(screen));
}

void DeliverInput() {
    // Released fingers stay until the next frame's input, so IsPointerOverUI still answers for
    // them in the frame of the release.
    std::erase_if(g_State->fingers, [](const auto& entry) { return !entry.second.pointer->isDown; });
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (Input::WheelSteps() == 0) return;
    for (const auto& handler : HandlersOn<WheelHandler>(WheelTargetAt(Input::PointerPosition()))) {
        Guarded("the mouse wheel", [&] { handler->OnWheel(Input::WheelSteps()); });
    }
}

constexpr int kAfterReadingInput = 10;
// DeliverInput works on Input::Touches, so this frame's touches have to be read before it runs.
const Engine::Hook kDeliver(Engine::Phase::Input, DeliverInput, kAfterReadingInput);

// Exists for its initializer, which registers the claim at startup. The claim uses the same search
// as the delivery, so the two agree on who takes the wheel.
[[maybe_unused]] const bool kClaimsWheel = [] {
    Input::SetWheelClaim([](Vector2 screen) { return static_cast<bool>(WheelTargetAt(screen)); });
    return true;
}();

}  // namespace

NEROVA_COMPONENT(EventSystem);

Handle<Node> EventSystem::HitTest(Vector2 screen) {
    return CanvasView().HitTest(screen);
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    const auto finger = g_State->fingers.find(fingerId);
    // A window that the press has destroyed was still hit.
    return finger != g_State->fingers.end() && finger->second.pointer->hit.GetLifetime().Identity() != nullptr;
}

bool EventSystem::IsPointerOverUI() {
    // With touches, the answer is the hit recorded for the first one; without, the pointer's
    // position is tested anew.
    if (Input::TouchCount() > 0) return IsPointerOverUI(Input::GetTouch(0).fingerId);
    return static_cast<bool>(HitTest(Input::PointerPosition()));
}

Handle<Node> EventSystem::Selected() {
    return g_State->selected;
}

void EventSystem::SetSelected(const Handle<Node>& node) {
    // Stored before OnDeselect is sent, so a handler that asks for the selection gets the new one.
    const Handle<Node> previous = std::exchange(g_State->selected, node);
    if (previous == node) return;
    for (const Handle<Selectable>& control : HandlersOn<Selectable>(previous)) control->OnDeselect();
}

int EventSystem::PixelDragThreshold() {
    return g_State->dragThreshold;
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    g_State->dragThreshold = pixels;
}

Handle<Node> EventSystem::DragFocus() {
    return g_State->dragFocus;
}

void EventSystem::SetDragFocus(const Handle<Node>& target) {
    g_State->dragFocus = target;
}

// Affects only fingers that already drag, and sends neither OnEndDrag to the old target nor
// OnBeginDrag to the new one. A scroll view ignores drags it has not begun, so the caller has to
// begin them there itself.
void EventSystem::RedirectDrags(const Handle<Node>& target) {
    for (auto& [fingerId, finger] : g_State->fingers) {
        if (finger.pointer->dragging) finger.pointer->dragTarget = target;
    }
}

}  // namespace Platform
