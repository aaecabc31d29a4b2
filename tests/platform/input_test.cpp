/*
 * Feeds mouse events to Input and checks the touches it makes of them. Events are fed between
 * steps, and Engine::Step turns them into touches with positions, phases and movements. One button
 * gives one touch, while the wheel and the right button give a pair.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "platform/scene/engine.h"

namespace Platform {
namespace {

// Needs two touches to be down; a growing value means a pinch outwards.
float Spread() {
    return Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
}

TEST(Input, AClickWithinOneFrameShowsEveryPhase) {
    Engine engine;
    Input::FeedMouseButton(MouseButton::Left, true, {10, 10});
    Input::FeedMouseMove({30, 10});
    Input::FeedMouseButton(MouseButton::Left, false, {30, 10});

    std::vector<TouchPhase> phases;
    // The three events came before one step but are spread over three, a phase a frame, until no
    // touch is left.
    for (engine.Step(); Input::TouchCount() > 0; engine.Step()) phases.push_back(Input::GetTouch(0).phase);
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

TEST(Input, TheWheelPinchesAndLetsGo) {
    Engine engine;
    Input::FeedWheel(1);
    engine.Step();
    const float before = Spread();
    engine.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_GT(Spread(), before);

    for (int frame = 0; frame < 4; ++frame) engine.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, TheRightButtonTwistsSidewaysAndTiltsUpwards) {
    Engine engine;
    Input::FeedMouseButton(MouseButton::Right, true, {500, 300});
    engine.Step();
    const float spread = Spread();

    Input::FeedMouseMove({540, 300});
    engine.Step();
    // Opposite signs mean one touch rises as the other sinks; with the spread unchanged, that is a
    // turn.
    EXPECT_LT(Input::GetTouch(0).deltaPosition.y * Input::GetTouch(1).deltaPosition.y, 0);
    EXPECT_NEAR(Spread(), spread, 0.01f);

    Input::FeedMouseMove({540, 320});
    engine.Step();
    for (const Touch& touch : Input::Touches()) EXPECT_NEAR(touch.deltaPosition.y, 20, 0.01f);
}

}  // namespace
}  // namespace Platform
