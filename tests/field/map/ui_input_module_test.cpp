/*
 * Checks that a drag already running can be handed to another object. Two boxes count their drag
 * events while the pointer is pressed on the first and moved.
 */
#include <gmock/gmock.h>

#include "field/map/input/ui_input_module.h"
#include "platform/canvas/pointer.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Platform {
namespace {

struct DragCounter : Component, DragHandler {
    void OnDrag(const Ref<PointerEvent>&) override { ++drags; }
    int drags = 0;
};

class UIInputModuleTest : public CanvasFixture {};

TEST_F(UIInputModuleTest, AFocusTakesOverARunningDragAndIsSpentByIt) {
    Show(R"(<box name="A" look="round" size="200" pos="-400 0"/><box name="B" look="round" size="200" pos="400 0"/>)");
    const Handle<DragCounter> a = screen.Find("A")->AddComponent<DragCounter>();
    const Handle<DragCounter> b = screen.Find("B")->AddComponent<DragCounter>();
    const Vector2 start = screen.PositionOf("A");
    screen.PressAt(start);
    screen.MoveTo(start + Vector2(0, 60));
    // The count so far is kept, since the number of events one move makes does not matter, only
    // that it stops growing.
    const int before = a->drags;
    EXPECT_GT(before, 0);

    Game::UIInputModule::SetDragFocusObject(b->GetNode());
    screen.MoveTo(start + Vector2(0, 120));
    screen.Release();
    EXPECT_EQ(a->drags, before);
    EXPECT_GT(b->drags, 0);
    // The focus is used up by the handover and does not carry over to a later drag.
    EXPECT_FALSE(Game::UIInputModule::dragFocusObject());
}

}  // namespace
}  // namespace Platform
