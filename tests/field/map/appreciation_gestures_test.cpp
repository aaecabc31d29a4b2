/*
 * Checks two separate pieces of the viewing mode: which fingers a gesture component accepts, and
 * how fast the orbit camera's pivot closes in on a new target. The first runs a table of cases
 * against one rig; the second drives the engine with chosen frame lengths and measures the pivot's
 * movement.
 */
#include <gmock/gmock.h>

#include "field/map/appreciation/finger_tracker.h"
#include "field/map/appreciation/nrvw_finger_events.h"
#include "field/map/appreciation/orbit_camera.h"
#include "platform/core/time.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

class AppreciationGestures : public FrameworkFixture {};

TEST_F(AppreciationGestures, AFingerCountsOnlyByTheRulesOfTheRig) {
    const Handle<Node> rig = Node::Create("Rig");
    const auto gestures = rig->AddComponent<NRVW_FingerEvents>();
    const auto selectable = rig->AddComponent<FingerSelectable>();
    struct Case {
        const char* name;
        // Where the finger began and where it is now are separate inputs: only the beginning rules
        // it out.
        bool startedOverGui, isOverGui;
        int tapCount, requiredTapCount;
        bool needsSelection, selected, eligible;
    };
    const Case cases[] = {
        {"a plain finger", false, false, 1, 0, false, false, true},
        {"one that began on a button", true, false, 1, 0, false, false, false},
        {"one over a button now", false, true, 1, 0, false, false, true},
        {"a single tap where two are asked", false, false, 1, 2, false, false, false},
        {"a double tap where two are asked", false, false, 2, 2, false, false, true},
        {"one while the rig's selectable is not selected", false, false, 1, 0, true, false, false},
        {"one while it is selected", false, false, 1, 0, true, true, true},
    };
    for (const Case& each : cases) {
        TrackedFinger finger;
        finger.StartedOverGui = each.startedOverGui;
        finger.IsOverGui = each.isOverGui;
        finger.TapCount = each.tapCount;
        gestures->RequiredTapCount = each.requiredTapCount;
        // An empty handle stands for a rig that asks for no selection. All three rig settings are
        // written anew in each case, since the component is shared and would carry over the
        // previous ones.
        gestures->RequiredSelectable = each.needsSelection ? selectable : Handle<FingerSelectable>();
        selectable->IsSelected = each.selected;
        EXPECT_EQ(gestures->CanTouch(finger), each.eligible) << each.name;
    }
}

// A slow frame moves the pivot by the smoothed frame time, not by its own length.
TEST_F(AppreciationGestures, TheOrbitsPivotGlidesByTheSmoothedFrameTime) {
    const Handle<Node> target = Node::Create("Fish");
    target->SetPosition(Vector3(40, 0, 10));
    const Handle<Node> eye = Node::Create("Eye");
    const auto orbit = eye->AddComponent<OrbitCamera>();
    // Even frames first, so the smoothed frame time has settled before the slow frame arrives.
    for (int frame = 0; frame < 10; ++frame) engine.Step(0.02f);
    orbit->SetCameraTarget(target);
    // The pivot is worked out from the eye: it lies the orbit distance ahead along the view
    // direction.
    const auto pivot = [&] { return eye->Position() + eye->Forward() * orbit->distance; };
    // Three short frames start the glide but leave a good part of the way, which the share below
    // divides by.
    for (int frame = 0; frame < 3; ++frame) engine.Step(0.02f);
    const Vector3 before = pivot();
    engine.Step(0.22f);
    const float share = glm::distance(before, pivot()) / glm::distance(before, target->Position());
    EXPECT_NEAR(share, 3 * Time::SmoothDeltaTime(), 1e-3);
    // Gliding by the frame's own length would cover 3 * 0.22 = 0.66 of the remaining way; the
    // share must stay under half of that, 0.33.
    EXPECT_LT(share, 3 * 0.22f / 2);
}

}  // namespace
}  // namespace Game
