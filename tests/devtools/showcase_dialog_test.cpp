/*
 * Opens the showcase dialog and works its controls by mouse and typing, reading each result back
 * from the texts on the screen.
 */
#include "tests/platform/canvas/canvas_fixture.h"

namespace Platform {
namespace {

using ShowcaseDialog = CanvasFixture;

TEST_F(ShowcaseDialog, EveryControlAnswersTheMouse) {
    Screen::SetSize(1280, 720);
    Instantiate(Resources::LoadTemplate("Showcase/Dialog"));
    screen.Tap("Feed");
    EXPECT_EQ(screen.Text("Percent"), "60%");
    screen.Type("Name", "Bubbles");
    EXPECT_EQ(screen.Text("Greeting"), "Hello, Bubbles!");
    screen.ScrollUntil("Pantry", [&] { return screen.Sees("Prawn"); });
    screen.Screenshot("scrolled");
    EXPECT_THAT(screen.CutTexts(), testing::IsEmpty());

    // The same Pantry list is filled anew, so its cell must now show a treasure.
    screen.TapText("Treasure");
    EXPECT_EQ(screen.Text("Pantry/Cell[1]/Title"), "Gem");
    screen.Tap("Close");
    EXPECT_FALSE(screen.IsShown("Panel"));
}

}  // namespace
}  // namespace Platform
