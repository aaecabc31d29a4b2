/*
 * Turns what the Feed calls gathered since the last frame into one snapshot that stays the same
 * for the whole frame. Keystrokes and wheel steps are taken over at once, while finger reports
 * wait in a queue that advances only as far as the phases of the touches allow. When no finger is
 * down, wheel and right-button movement goes through MouseGesture, whose two fingers are then
 * listed as touches. Real fingers come first: a report ends a running gesture, and the two kinds
 * are never listed together.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/core/per_run.h"
#include "platform/input/mouse_gesture.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

constexpr int kMouseFinger = 0;
constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerWheelStep = 0.1f;

struct FingerReport {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

// The fields above the gap collect input between frames. Those below are what the game reads, and
// BeginFrame renews them, except for multiTouch, which is a setting.
struct State {
    std::deque<FingerReport> reports;
    std::vector<Keystroke> fedKeystrokes;
    float fedWheelSteps = 0;
    Vector2 mouse{0};
    bool leftHeld = false;
    MouseGesture gesture;

    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    float wheelSteps = 0;
    Vector2 pointer{0};
    Vector2 pointerDelta{0};
    bool multiTouch = true;
};

PerRun<State> g_State;
bool (*g_WheelClaim)(Vector2) = nullptr;

// Looking at the first touch is enough, because gesture fingers and real ones never share the
// list.
bool GestureIsDown() {
    return !g_State->touches.empty() && g_State->touches.front().isMouseGesture;
}

// Several moves within a frame add up: from x 10 to 14 and on to 20 gives a delta of 10. A report
// of the same position leaves the touch stationary.
void MoveTouch(Touch& touch, Vector2 position) {
    if (position == touch.position) return;
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.phase = TouchPhase::Moved;
}

// Has to run before anything new is applied, so that each phase and delta tells of this frame
// alone.
void AgeTouches() {
    std::erase_if(g_State->touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : g_State->touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0);
    }
}

// False when the report has to wait for the next frame, because the finger has already begun or ended in this one.
bool Apply(const FingerReport& report) {
    auto touch = std::ranges::find(g_State->touches, report.fingerId, &Touch::fingerId);
    if (touch == g_State->touches.end()) {
        if (report.phase == TouchPhase::Began && (g_State->multiTouch || g_State->touches.empty())) {
            g_State->touches.push_back({.fingerId = report.fingerId, .position = report.position});
        }
        // Dropped reports count as applied too, such as the moves of a finger that was ignored
        // when it came down. Were they to wait, they would block the queue for good.
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    const bool lifts = report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled;
    // A lift waits a frame after a move, so the game sees the move on its own. Began, a move and
    // Ended fed together therefore show in three successive frames.
    if (lifts && touch->phase == TouchPhase::Moved) return false;
    MoveTouch(*touch, report.position);
    // Set after MoveTouch, which may have made the phase Moved; the last bit of movement stays in
    // the delta.
    if (lifts) touch->phase = report.phase;
    return true;
}

// Stops at the first report that has to wait. Later ones wait behind it even if they belong to
// other fingers, which keeps the order in which they were fed.
void ApplyReports() {
    while (!g_State->reports.empty() && Apply(g_State->reports.front())) g_State->reports.pop_front();
}

void BeginGesture() {
    g_State->gesture.Begin(g_State->mouse);
    int fingerId = 0;
    for (const Vector2& position : g_State->gesture.Fingers()) {
        g_State->touches.push_back({.fingerId = fingerId++, .position = position, .isMouseGesture = true});
    }
}

void ContinueGesture() {
    // A real finger takes over: the cancelled gesture is no longer wanted, so its touches end in
    // this frame, and the reports stay queued for the next.
    if (!g_State->reports.empty()) g_State->gesture.Cancel();
    if (!g_State->gesture.IsWanted()) {
        for (Touch& touch : g_State->touches) touch.phase = TouchPhase::Ended;
        return;
    }
    g_State->gesture.Step();
    // The ids given in BeginGesture, 0 and 1, double as indices into Fingers.
    for (Touch& touch : g_State->touches) MoveTouch(touch, g_State->gesture.Fingers().at(touch.fingerId));
}

void UpdateTouches() {
    // Has to be read before AgeTouches, which empties the list in the very frame after a lift and
    // would make that frame look idle already.
    const bool wasIdle = g_State->touches.empty();
    AgeTouches();
    if (GestureIsDown()) return ContinueGesture();

    ApplyReports();
    if (!g_State->touches.empty()) {
        g_State->gesture.Cancel();
    } else if (wasIdle && g_State->gesture.IsWanted()) {
        // A frame without fingers comes first, by which the game tells one gesture from the next.
        BeginGesture();
    }
}

const Engine::Hook kReadInput(Engine::Phase::Input, Input::BeginFrame);

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return g_State->touches;
}

Vector2 Input::PointerPosition() {
    return g_State->pointer;
}

float Input::GetAxis(const std::string& name) {
    // Pixels become axis units here: a movement of 25 pixels reads as 2.5.
    if (name == "Mouse X") return g_State->pointerDelta.x * kAxisPerPixel;
    if (name == "Mouse Y") return g_State->pointerDelta.y * kAxisPerPixel;
    if (name == "Mouse ScrollWheel") return g_State->wheelSteps * kAxisPerWheelStep;
    return 0;
}

float Input::WheelSteps() {
    return g_State->wheelSteps;
}

bool Input::GetKeyDown(Key key) {
    // A stroke of typed text keeps the default key, Enter, so without the test for empty text all
    // typing would count as Enter.
    return std::ranges::any_of(g_State->keystrokes,
                               [key](const Keystroke& stroke) { return stroke.text.empty() && stroke.key == key; });
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return g_State->keystrokes;
}

bool Input::MultiTouchEnabled() {
    return g_State->multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    g_State->multiTouch = enabled;
}

void Input::FeedMouseMove(Vector2 position) {
    // The drag is measured from the old position, so this comes before the mouse is updated.
    // Without the right button held, the gesture ignores it.
    g_State->gesture.AddDrag(position - g_State->mouse);
    g_State->mouse = position;
    if (g_State->leftHeld) FeedFinger(kMouseFinger, TouchPhase::Moved, position);
}

void Input::FeedMouseButton(MouseButton button, bool down, Vector2 position) {
    g_State->mouse = position;
    if (button == MouseButton::Right) {
        g_State->gesture.SetHeld(down);
    } else if (std::exchange(g_State->leftHeld, down) != down) {
        // Reached only when the state of the button changes, so a repeated press or a stray
        // release feeds nothing.
        FeedFinger(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void Input::FeedWheel(float steps) {
    g_State->fedWheelSteps += steps;
}

void Input::FeedFinger(int fingerId, TouchPhase phase, Vector2 position) {
    g_State->reports.push_back({fingerId, phase, position});
    // The pointer falls back to the mouse once no finger is down, so finger 0 takes the mouse
    // along to keep the pointer from jumping back.
    if (fingerId == kMouseFinger) g_State->mouse = position;
}

void Input::FeedKey(Key key) {
    g_State->fedKeystrokes.push_back({.key = key, .text = ""});
}

void Input::FeedText(std::string text) {
    if (!text.empty()) g_State->fedKeystrokes.push_back({.text = std::move(text)});
}

void Input::SetWheelClaim(bool (*claims)(Vector2)) {
    g_WheelClaim = claims;
}

void Input::BeginFrame() {
    g_State->keystrokes = std::exchange(g_State->fedKeystrokes, {});
    g_State->wheelSteps = std::exchange(g_State->fedWheelSteps, 0.0f);
    // The claim only keeps the wheel from pinching; WheelSteps and the axis still report the
    // steps, so the claimant can scroll by them.
    if (g_State->wheelSteps != 0 && !(g_WheelClaim && g_WheelClaim(g_State->mouse))) {
        g_State->gesture.AddWheel(g_State->wheelSteps);
    }
    UpdateTouches();

    const bool followsFinger = !g_State->touches.empty() && !GestureIsDown();
    const Vector2 pointer = followsFinger ? g_State->touches.front().position : g_State->mouse;
    // A finger's own delta is used because the pointer may jump to it: with the mouse at x 100 and
    // a finger landing at 500, the pointer moves to 500 but the delta is 0.
    g_State->pointerDelta = followsFinger ? g_State->touches.front().deltaPosition : pointer - g_State->pointer;
    g_State->pointer = pointer;
}

}  // namespace Platform
