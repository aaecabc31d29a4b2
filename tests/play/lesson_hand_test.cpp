// Where the lesson's hand points at a control of a bar along the screen's edge, hand and fingertip stay on the bar, as
// a new player sees them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/canvas/canvas_view.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "tests/support/screen_search.h"

namespace Testing {
namespace {

using Platform::Rect;

constexpr const char* kBar = "UIWatchModeWindow/Top";
constexpr const char* kClose = "UIWatchModeWindow/Top/Close";
constexpr const char* kHand = "UITutorialWindow/Hand/One";
constexpr const char* kFingertip = "UITutorialWindow/Hand/Ring";
constexpr int kPhotoClose = 705;

std::string SizeName() {
    return std::to_string(Platform::Screen::Width()) + " x " + std::to_string(Platform::Screen::Height());
}

// What the screen draws of the node, where it draws it: none when it is not drawn.
std::optional<Rect> DrawnBounds(Player& player, const Handle<Node>& node) {
    const Platform::CanvasView view;
    const auto* item = view.Find(node);
    if (!item || !IsVisible(*item) || item->shade.alpha < 0.5f) return std::nullopt;
    return item->VisibleBounds();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

std::string Corners(const Rect& rect) {
    return std::to_string(static_cast<int>(rect.Min().x)) + "," + std::to_string(static_cast<int>(rect.Min().y)) +
           " to " + std::to_string(static_cast<int>(rect.Max().x)) + "," +
           std::to_string(static_cast<int>(rect.Max().y));
}

void PlayTheHandOnThePhotoBarsClose(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Player::FreshDevice{});
    const std::string size = SizeName();
    OpenTheFirstFish(player);
    TapTheLessonUntil(player, kPhotoClose, 60);
    player.WaitFor(kHand, 10s);
    // The text is typed out and the hand has come to rest.
    player.Wait(6s);
    ASSERT_EQ(LessonMessage(), kPhotoClose) << size;

    const auto bar = DrawnBounds(player, player.Find(kBar));
    const auto close = DrawnBounds(player, player.Find(kClose));
    const auto hand = DrawnBounds(player, player.Find(kHand)->GetComponentInChildren<Platform::Text>()->GetNode());
    const auto fingertip = DrawnBounds(player, player.Find(kFingertip));
    ASSERT_TRUE(bar && close && hand && fingertip) << "the bar, its close, the hand and its fingertip on " << size;
    EXPECT_TRUE(close->Contains(fingertip->Center())) << "the fingertip beside the close on " << size;
    EXPECT_TRUE(Inside(*hand, *bar)) << "the hand from " << Corners(*hand) << " hangs out of the bar from "
                                     << Corners(*bar) << " on " << size;
    EXPECT_TRUE(Inside(*fingertip, *bar)) << "the fingertip out of the bar on " << size;
    // The close's sign stays in sight.
    const auto sign = DrawnBounds(player, player.Find("UIWatchModeWindow/Top/Close/Sign"));
    ASSERT_TRUE(sign) << size;
    EXPECT_FALSE(hand->Contains(sign->Center())) << "the hand hides the close's sign on " << size;
    player.Screenshot("the hand on the photo bar's close on " + size);

    TapTheLessonUntil(player, 801, 60);
    player.ExpectInStep();
}

TEST(PlayQuests, TheHandOnThePhotoBarsCloseStaysOnTheBar) {
    PlayTheHandOnThePhotoBarsClose(1280, 720);
}

TEST(PlayQuests, TheHandOnThePhotoBarsCloseStaysOnTheBarOnAPhonesScreen) {
    PlayTheHandOnThePhotoBarsClose(2340, 1080);
}

}  // namespace
}  // namespace Testing
