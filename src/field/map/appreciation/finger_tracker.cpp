/*
 * Turns the current touches into one lasting record per finger and tells listeners about them.
 * Each Update first drops the fingers lifted in the frame before, then creates or refreshes a
 * record for each touch, marks vanished fingers as lifted, and only then raises the events. The
 * records and handlers sit in one shared state, so the static functions answer from what the last
 * Update left there. Listeners receive the records themselves, so a field they change stays
 * changed for later listeners and frames.
 */
#include "field/map/appreciation/finger_tracker.h"

#include <map>

#include "platform/canvas/event_system.h"
#include "platform/core/per_run.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kTapSeconds = 0.3f;
// In raw screen pixels, unlike ScaledDelta. It limits both how far a tap may stray from its start
// and how far apart two taps of a series may lie.
constexpr float kTapReach = 40;
constexpr float kMultiTapSeconds = 0.4f;

struct Tracking {
    Handlers<Ref<TrackedFinger>> down, set, up, tap;
    std::map<int, Ref<TrackedFinger>> fingers;
    // Starting at -1 keeps the first tap from counting as a repeat: even at time 0 the gap is 1
    // second, above the 0.4 allowed.
    float lastTapTime = -1;
    Vector2 lastTapAt{0};
    int lastTapCount = 0;
};

PerRun<Tracking> g_Tracking;

// On a 1920 by 1080 screen this is 1000 / 1080, about 0.926, so a move of 108 pixels becomes 100
// units. The inner max keeps a zero screen size from dividing by zero.
float ScaleFactor() {
    return 1000.0f / static_cast<float>(std::max(1, std::min(Screen::Width(), Screen::Height())));
}

// The list must not be empty, since the sum is divided by its size; GetPinchScale ensures this by
// returning early.
Vector2 Centre(const std::vector<Ref<TrackedFinger>>& fingers, bool last) {
    Vector2 sum(0);
    for (const auto& finger : fingers) sum += last ? finger->LastScreenPosition : finger->ScreenPosition;
    return sum / static_cast<float>(fingers.size());
}

float Spread(const std::vector<Ref<TrackedFinger>>& fingers, bool last) {
    const Vector2 centre = Centre(fingers, last);
    float sum = 0;
    for (const auto& finger : fingers)
        sum += glm::distance(last ? finger->LastScreenPosition : finger->ScreenPosition, centre);
    return sum / static_cast<float>(fingers.size());
}

}  // namespace

NEROVA_COMPONENT(FingerTracker);
NEROVA_DESCRIBE(FingerSelectable, FIELDS(IsSelected));
NEROVA_COMPONENT(FingerSelectable);

Handlers<Ref<TrackedFinger>>& FingerTracker::OnFingerDown() {
    return g_Tracking->down;
}
Handlers<Ref<TrackedFinger>>& FingerTracker::OnFingerSet() {
    return g_Tracking->set;
}
Handlers<Ref<TrackedFinger>>& FingerTracker::OnFingerUp() {
    return g_Tracking->up;
}
Handlers<Ref<TrackedFinger>>& FingerTracker::OnFingerTap() {
    return g_Tracking->tap;
}

std::vector<Ref<TrackedFinger>> FingerTracker::Fingers(bool ignoreStartedOverGui, bool ignoreIsOverGui,
                                                       int requiredTapCount) {
    std::vector<Ref<TrackedFinger>> fingers;
    for (const auto& [id, finger] : g_Tracking->fingers) {
        if (ignoreStartedOverGui && finger->StartedOverGui) continue;
        if (ignoreIsOverGui && finger->IsOverGui) continue;
        // TapCount stays 0 until a finger lifts as a tap, so a required count of 1 or more leaves
        // out fingers still held. A count below 1 turns the filter off.
        if (requiredTapCount >= 1 && finger->TapCount != requiredTapCount) continue;
        fingers.push_back(finger);
    }
    return fingers;
}

float FingerTracker::GetPinchScale(const std::vector<Ref<TrackedFinger>>& fingers) {
    if (fingers.size() < 2) return 1;
    const float before = Spread(fingers, true);
    // Two fingers going from 200 to 300 pixels apart have spreads of 100 and 150, which gives 1.5.
    // Fingers that all shared one point before give 1, meaning no change.
    return before > 0 ? Spread(fingers, false) / before : 1;
}

void FingerTracker::Update() {
    Tracking& tracking = *g_Tracking;
    const float dt = Time::UnscaledDeltaTime();
    // Fingers that went up in the previous frame are gone now.
    std::erase_if(tracking.fingers, [](const auto& entry) { return entry.second->Up; });
    for (const Touch& touch : Input::Touches()) {
        // Indexing adds an empty entry for an unknown id, and that null marks the finger's first
        // frame.
        Ref<TrackedFinger>& finger = tracking.fingers[touch.fingerId];
        if (!finger) {
            finger = MakeRef<TrackedFinger>();
            finger->index = touch.fingerId;
            finger->StartScreenPosition = finger->ScreenPosition = finger->LastScreenPosition = touch.position;
            finger->StartedOverGui = EventSystem::IsPointerOverUI(touch.fingerId);
            finger->Down = true;
        } else {
            finger->Down = false;
            finger->Age += dt;
        }
        // Must run before the new position is stored, or the delta would always be zero. In a
        // finger's first frame both positions are equal, so it starts without movement.
        finger->LastScreenPosition = finger->ScreenPosition;
        finger->ScreenPosition = touch.position;
        finger->ScreenDelta = finger->ScreenPosition - finger->LastScreenPosition;
        finger->ScaledDelta = finger->ScreenDelta * ScaleFactor();
        finger->IsOverGui = EventSystem::IsPointerOverUI(touch.fingerId);
        finger->Up = touch.IsOver();
        finger->Set = !finger->Up;
    }
    // A finger that the input forgot without an end is lifted too.
    for (auto& [id, finger] : tracking.fingers) {
        bool listed = false;
        for (const Touch& touch : Input::Touches()) listed = listed || touch.fingerId == id;
        if (!listed) {
            finger->Up = true;
            finger->Set = false;
        }
    }
    const float now = Time::UnscaledNow();
    // Walks a copy, so the loop stays valid if a listener causes the map to change; the copy still
    // points to the same finger records.
    for (const auto& [id, finger] : std::map(tracking.fingers)) {
        if (finger->Down) tracking.down(finger);
        if (finger->Set) tracking.set(finger);
        if (!finger->Up) continue;
        const bool isTap = finger->Age <= kTapSeconds &&
                           glm::distance(finger->ScreenPosition, finger->StartScreenPosition) <= kTapReach;
        if (isTap) {
            // Taps at 1.0 and 1.3 seconds, close together, count 1 and 2; a next one at 1.8 comes
            // 0.5 seconds later and starts again at 1.
            const bool again = now - tracking.lastTapTime <= kMultiTapSeconds &&
                               glm::distance(finger->ScreenPosition, tracking.lastTapAt) <= kTapReach;
            finger->TapCount = again ? tracking.lastTapCount + 1 : 1;
            tracking.lastTapCount = finger->TapCount;
            tracking.lastTapTime = now;
            tracking.lastTapAt = finger->ScreenPosition;
            // Tap is raised before up, because NRVW_FingerEvents clears its drag and pinch flags
            // on up and needs them here to reject the tap.
            tracking.tap(finger);
        }
        tracking.up(finger);
    }
}

}  // namespace Game
