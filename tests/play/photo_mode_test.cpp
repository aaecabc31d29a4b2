// The photo mode's frame, as a player meets it: the frame hides the controls by itself, a tap brings them back, and
// the close is there to leave by in every state.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/canvas_view.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "tests/support/player.h"
#include "tests/support/screen_search.h"

namespace Testing {
namespace {

constexpr const char* kBar = "UIWatchModeWindow/Top";
constexpr const char* kClose = "UIWatchModeWindow/Top/Close";
constexpr const char* kFrame = "UIWatchModeWindow/TapModes/Tap_Frame";
constexpr const char* kPicture = "UIWatchModeWindow/TapModes/Tap_Picture";
// Longer than the controls stay after the last touch.
constexpr auto kLongerThanTheControlsStay = 6s;

std::string SizeName() {
    return std::to_string(Platform::Screen::Width()) + " x " + std::to_string(Platform::Screen::Height());
}

// How strongly the screen draws a node: the alpha that it is painted with, 0 while it is not drawn.
float DrawnAlpha(Player& player, const std::string& path) {
    const Platform::CanvasView view;
    const auto* item = view.Find(player.Find(path));
    return item && IsVisible(*item) ? item->shade.alpha : 0;
}

// The words that the screen draws frontmost at the pixel, plainly enough to be read; empty when there are none.
std::string ReadableTextAt(Vector2 at) {
    const Platform::CanvasView view;
    std::string seen;
    for (const auto& item : view.Items()) {
        if (item.isOverChildren || !IsVisible(item) || item.shade.alpha < 0.5f) continue;
        if (!item.VisibleBounds().Contains(at)) continue;
        if (const auto text = item.node->GetComponent<Platform::Text>()) seen = text->PlainText();
    }
    return seen;
}

void PlayLeavingTheFrameByItsClose(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Level(5).TutorialsDone());
    const std::string size = SizeName();
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Watch");
    player.WaitFor(kClose, 10s);
    player.Wait(1s);
    const Vector2 close = player.PositionOf(kClose);
    const Vector2 sea(width * 0.5f, height * 0.6f);

    // The frame hides the bar, and its close stays in sight where it stood.
    player.Tap(kFrame);
    player.Wait(2s);
    EXPECT_EQ(DrawnAlpha(player, kBar), 0) << size;
    EXPECT_TRUE(player.IsShown("UIWatchModeWindow/Frame")) << size;
    EXPECT_EQ(ReadableTextAt(close), "×") << "the close while the frame hides the bar on " << size;
    player.Screenshot("the frame with its close on " + size);

    // A tap on the sea brings the bar back, and the picture tab takes the frame away.
    player.TapAt(sea);
    player.Wait(1s);
    EXPECT_EQ(DrawnAlpha(player, kBar), 1) << size;
    player.TapAt(player.PositionOf(kPicture));
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow/Frame")) << size;

    // Back in the frame, a player who takes longer over each tap than the bar stays leaves by the close all the same.
    player.Tap(kFrame);
    player.TapAt(sea);
    player.Wait(kLongerThanTheControlsStay);
    EXPECT_EQ(DrawnAlpha(player, kBar), 0) << size;
    EXPECT_EQ(ReadableTextAt(close), "×") << "the close after the bar hid again on " << size;
    player.TapAt(close);
    player.Wait(2s);
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow")) << "the close did not leave the photo mode on " << size;
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Watch"); });
    player.ExpectInStep();
}

TEST(PlayMap, TheFramesCloseLeavesThePhotoModeWhileTheBarIsHidden) {
    PlayLeavingTheFrameByItsClose(1280, 720);
}

TEST(PlayMap, TheFramesCloseLeavesThePhotoModeWhileTheBarIsHiddenOnAPhonesScreen) {
    PlayLeavingTheFrameByItsClose(2340, 1080);
}

}  // namespace
}  // namespace Testing
