/*
 * Checks the immediate controls through a panel that redraws itself in OnGUI and keeps its own
 * counters and choice. Each test steps the screen so that a pass runs, looks up controls by their
 * text, and taps at the rectangles found. A control can therefore be looked up only after a step
 * has drawn it.
 */
#include "platform/canvas/immediate_gui.h"

#include <gmock/gmock.h>

#include "platform/scene/node.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Platform {
namespace {

class TestPanel : public Component, public GuiPanel {
public:
    void OnGUI() override {
        Gui::Space(100);
        if (Gui::Button("Add")) ++added;
        Gui::Label("Count : " + std::to_string(added), 400);
        // The grid holds no state: it takes the current choice and returns the new one. The
        // starting -1 matches no cell.
        selected = Gui::SelectionGrid(selected, {"A", "B", "C"}, 3, 600, 60);
        if (Gui::Button("Wide", 1000, 90)) ++wide;
    }

    int added = 0;
    int wide = 0;
    int selected = -1;
};

using ImmediateGui = CanvasFixture;

Rect ControlRect(const std::string& text) {
    const std::optional<Rect> rect = Gui::FindControl(text);
    // A missing control is reported but does not stop the test; the empty rectangle below avoids
    // reading an empty optional.
    EXPECT_TRUE(rect) << text;
    return rect.value_or(Rect{});
}

TEST_F(ImmediateGui, ControlsStandOneUnderTheOtherFromTheTopLeftAfterTheGap) {
    const auto panel = Node::Create("Panel")->AddComponent<TestPanel>();
    screen.Step();
    const Rect add = ControlRect("Add");
    EXPECT_EQ(add.x, 0);
    // Y grows upwards, so Max().y is the top edge: the gap of 100 puts it at 980 on a screen 1080
    // high.
    EXPECT_FLOAT_EQ(add.Max().y, 1080 - 100);
    const Rect count = ControlRect("Count : 0");
    // Each control's top must lie at or below the bottom of the one before it; the half unit
    // allows for rounding.
    EXPECT_LT(count.Max().y, add.y + 0.5f);
    EXPECT_EQ(count.width, 400);
    const Rect a = ControlRect("A"), b = ControlRect("B"), c = ControlRect("C");
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(b.y, c.y);
    EXPECT_FLOAT_EQ(c.Max().x, 600);
    EXPECT_FLOAT_EQ(a.height, 60);
    const Rect wide = ControlRect("Wide");
    EXPECT_EQ(wide.Size(), Vector2(1000, 90));
    EXPECT_LT(wide.Max().y, a.y + 0.5f);
}

TEST_F(ImmediateGui, AButtonReportsThePressOnceAndTheGridKeepsItsChoice) {
    const auto panel = Node::Create("Panel")->AddComponent<TestPanel>();
    screen.Step();
    screen.TapAt(ControlRect("Add").Center());
    screen.Step(3);
    EXPECT_EQ(panel->added, 1);
    EXPECT_TRUE(Gui::FindControl("Count : 1")) << "the label shows the new count in the next pass";

    screen.TapAt({5, 5});
    EXPECT_EQ(panel->added, 1) << "a press beside the button";
    EXPECT_EQ(panel->selected, -1);

    screen.TapAt(ControlRect("B").Center());
    screen.Step(2);
    EXPECT_EQ(panel->selected, 1);
    const auto& drawn = Gui::DrawnControls();
    const auto b = std::ranges::find_if(drawn, [](const Gui::Control& one) { return one.text == "B"; });
    ASSERT_NE(b, drawn.end());
    EXPECT_EQ(b->kind, Gui::Control::Kind::SelectedCell);
}

TEST_F(ImmediateGui, ADisabledOrDestroyedPanelDrawsNothing) {
    const auto panel = Node::Create("Panel")->AddComponent<TestPanel>();
    screen.Step();
    EXPECT_TRUE(Gui::FindControl("Add"));
    panel->SetEnabled(false);
    screen.Step();
    EXPECT_FALSE(Gui::FindControl("Add"));
    EXPECT_TRUE(Gui::DrawnControls().empty());
    panel->SetEnabled(true);
    screen.Step();
    EXPECT_TRUE(Gui::FindControl("Add"));
    panel->GetNode()->Destroy();
    screen.Step(2);
    EXPECT_FALSE(Gui::FindControl("Add"));
}

TEST_F(ImmediateGui, CallsOutsideAPassReportNoPress) {
    EXPECT_FALSE(Gui::Button("Loose"));
    // With no pass running, the grid hands back the choice it was given, here 2.
    EXPECT_EQ(Gui::SelectionGrid(2, {"x", "y"}, 2), 2);
    EXPECT_FALSE(Gui::FindControl("Loose"));
}

}  // namespace
}  // namespace Platform
