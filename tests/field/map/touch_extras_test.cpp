/*
 * Checks two small helpers that react to raw touches: one leaves a particle burst where a finger
 * lifts, the other feeds camera axes from a dragging finger. The tests send finger phases through
 * the platform's input and step the engine after each, because the components react as frames
 * pass.
 */
#include <gmock/gmock.h>

#include "field/map/input/touch_extras.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/virtual_camera.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

class TouchExtras : public FrameworkFixture {
protected:
    TouchExtras() { Screen::SetSize(1000, 500); }

    void Finger(int id, TouchPhase phase, Vector2 at) {
        Input::FeedFinger(id, phase, at);
        engine.Step(1.0f / 30);
    }
};

TEST_F(TouchExtras, ALiftedFingerLeavesABurstThatRestsAndIsUsedAgain) {
    const Handle<Node> root = Node::Create("TouchFx");
    const auto bursts = root->AddComponent<TouchEffectScript>();
    bursts->effectTemplate = "Effect/Fx_Touch";
    bursts->uiCamera = Node::Create("UICamera")->AddComponent<Camera>();
    engine.Step(1);

    Finger(0, TouchPhase::Began, {200, 100});
    EXPECT_EQ(root->ChildCount(), 0);
    Finger(0, TouchPhase::Ended, {200, 100});
    ASSERT_EQ(root->ChildCount(), 1);
    const Handle<Node> burst = root->GetChild(0);
    EXPECT_TRUE(burst->IsActiveSelf());
    EXPECT_EQ(burst->Layer(), root->Layer());

    // Half a second beyond the effect's own length gives the burst time to finish and be switched
    // off.
    StepSeconds(burst->GetComponent<ParticleSystem>()->duration + 0.5f);
    EXPECT_FALSE(burst->IsActiveSelf());
    Finger(1, TouchPhase::Began, {400, 300});
    Finger(1, TouchPhase::Ended, {400, 300});
    // Still one child: the second touch, with another finger and at another place, woke the
    // resting burst instead of making a new one.
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_TRUE(burst->IsActiveSelf());
}

TEST_F(TouchExtras, TheShotsAxesMoveOnlyWhileAFingerDrags) {
    const auto axes = Node::Create("Axes")->AddComponent<NRVWGetInputTouchAxis>();
    engine.Step(1.0f / 30);
    // The camera brain asks for its axes through one global provider, which is in place after the
    // component's first frame.
    ASSERT_TRUE(CameraBrain::InputAxisProvider());
    EXPECT_FALSE(axes->freeLookActive);
    EXPECT_EQ(CameraBrain::InputAxisProvider()("Mouse X"), 0);
    Finger(0, TouchPhase::Began, {100, 100});
    Finger(0, TouchPhase::Moved, {160, 100});
    EXPECT_TRUE(axes->freeLookActive);
    // A finger that is down but still does not count as a drag, so the free look ends before the
    // finger lifts.
    Finger(0, TouchPhase::Stationary, {160, 100});
    EXPECT_FALSE(axes->freeLookActive);
    Finger(0, TouchPhase::Ended, {160, 100});
    engine.Step(1.0f / 30);
    // Without a finger the last state stays.
    EXPECT_FALSE(axes->freeLookActive);
}

}  // namespace
}  // namespace Game
