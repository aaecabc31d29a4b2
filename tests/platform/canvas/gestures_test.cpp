/*
 * Drives simulated pinches, key presses and wheel turns through the fixture's screen, and checks
 * what the scene and its texts make of them. A component polls Input on each update and keeps a
 * record, which the tests compare after the gesture has run.
 */
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Platform {
namespace {

// Notes what the field would see of the touches and keys.
class FieldWatcher : public Component {
public:
    std::vector<float> spreads;
    int backKeys = 0;

private:
    void Update() override {
        if (Input::TouchCount() == 2)
            spreads.push_back(Distance(Input::GetTouch(0).position, Input::GetTouch(1).position));
        backKeys += Input::GetKeyDown(Key::Escape);
    }
};

using CanvasGestures = CanvasFixture;

TEST_F(CanvasGestures, APinchAndTheBackKeyReachTheGame) {
    const auto field = Node::Create("Field")->AddComponent<FieldWatcher>();
    screen.Pinch({900, 500}, 2);
    screen.Back();
    ASSERT_FALSE(field->spreads.empty());
    EXPECT_FLOAT_EQ(field->spreads.back(), 2 * field->spreads.front());
    EXPECT_EQ(field->backKeys, 1);
}

TEST_F(CanvasGestures, TheWheelPinchesOnlyWhereNothingScrolls) {
    const auto field = Node::Create("Field")->AddComponent<FieldWatcher>();
    Show(R"(<scroll size="300"><box height="900"/></scroll>)");
    // The check opens each round, so the second round proves that the wheel over the centred
    // scroll left no touches behind. The last check needs a pinch from (100, 100), outside the 300
    // wide scroll.
    for (const Vector2& position : {Vector2(960, 540), Vector2(100, 100)}) {
        EXPECT_THAT(field->spreads, testing::IsEmpty());
        Input::FeedMouseMove(position);
        Input::FeedWheel(-1);
        screen.Step(6);
    }
    EXPECT_THAT(field->spreads, testing::Not(testing::IsEmpty()));
}

TEST_F(CanvasGestures, ALinkIsFoundUnderThePointer) {
    // The &lt; becomes a plain bracket when the markup is read, so the text itself receives the
    // link tag.
    Show(R"(<text name="Terms" size="hug" text="Please read &lt;link=https://x.test>the terms"/>)");
    const auto text = screen.Get<Text>("Terms");
    const Vector2 centre = screen.PositionOf("Terms");
    EXPECT_EQ(text->LinkAt(centre - Vector2(100, 0)), -1);
    EXPECT_EQ(text->LinkAddress(text->LinkAt(centre + Vector2(100, 0))), "https://x.test");
}

}  // namespace
}  // namespace Platform
