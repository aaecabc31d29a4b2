#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/production/windows/etc/item_result_etc_inner.h"
#include "features/shop/windows/cash/shop_cells.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/text.h"
#include "platform/canvas/theme.h"
#include "platform/render/display.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kAdTicket = 301;
constexpr int kCoin = 1011;
constexpr int kPieces[] = {7001, 7002, 7003, 7004, 7005};

int StoredPieces() {
    int total = 0;
    for (const int piece : kPieces) total += UserHouse()->GetStoredProductCount(piece);
    return total;
}

void OpenBoxTab(Player& player) {
    player.EnterTheField();
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_ETC");
    player.Tap("UICashShopWindow/Tap_ETC");
}

// The box cell with that title, among those on screen.
Handle<Node> BoxCell(Player& player, const std::string& title) {
    for (const Handle<Node>& cell : player.Find("UICashShopWindow/Boxes/Content")->Children()) {
        const auto item = cell->GetComponent<UIShopPublicItem>();
        if (cell->IsActiveSelf() && item && item->title->GetText() == title) return cell;
    }
    return nullptr;
}

// From the box's cut-scene through every page to the summary; gives the number of pages shown.
int TurnThePages(Player& player) {
    player.WaitFor("UIETCSummonWindow/Next", 20s);
    int pages = 1;
    while (true) {
        player.Tap("UIETCSummonWindow/Next");
        player.WaitUntil("the next page or the summary", [&] {
            return player.CanTap("UIETCSummonResultWindow/OK") || player.CanTap("UIETCSummonWindow/Next");
        });
        if (player.CanTap("UIETCSummonResultWindow/OK")) return pages;
        ++pages;
        // Each page after the first settles in under the window's own animation.
        EXPECT_EQ(player.Find("UIETCSummonWindow")->GetComponent<Animator>()->CurrentState().name,
                  "ItemResultRecipeStayAnim");
    }
}

// How bright a colour looks, as it is weighed to tell whether a text reads on what lies behind it.
double Luminance(const Platform::Color& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double Contrast(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// The brightness of most of what the screen shows inside a node: its panel, more than the text on it.
double LuminanceBehind(const Handle<Node>& node) {
    const Platform::Bitmap frame = Platform::Display::Capture();
    const Platform::Rect rect = Platform::Canvas::ScreenBounds(node);
    std::vector<double> seen;
    for (int y = static_cast<int>(rect.y) + 4; y < static_cast<int>(rect.y + rect.height) - 4; ++y) {
        for (int x = static_cast<int>(rect.x) + 8; x < static_cast<int>(rect.x + rect.width) - 8; ++x) {
            const Platform::Pixel pixel = frame.At(x, frame.height - 1 - y);
            seen.push_back(Luminance(Platform::Color(pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, 1)));
        }
    }
    if (seen.empty()) throw std::runtime_error(node->Path() + " takes no room on the screen");
    std::ranges::nth_element(seen, seen.begin() + static_cast<std::ptrdiff_t>(seen.size() / 2));
    return seen[seen.size() / 2];
}

// A box's price reads on its card in the white of a price that can be paid and in the pink of one that cannot.
// How bright the field's own camera shows the water on average, whatever windows stand in front of it, over the top
// `share` of the picture.
double WaterBrightness(double share = 1) {
    const Handle<Platform::Camera> camera = FieldCamera() ? FieldCamera()->mainCamera : nullptr;
    if (!camera) throw std::runtime_error("the field has no camera");
    const Platform::Bitmap frame = Platform::Display::Capture(camera.Get());
    double total = 0;
    int count = 0;
    for (int y = 0; y < static_cast<int>(frame.height * share); y += 6) {
        for (int x = 0; x < frame.width; x += 6) {
            const Platform::Pixel pixel = frame.At(x, y);
            total += Luminance(Platform::Color(pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, 1));
            ++count;
        }
    }
    return total / count;
}

TEST(PlayShop, ABoxsPriceReadsOnItsCardWhetherOrNotItCanBePaid) {
    Player player(Account().Level(5).TutorialsDone().Cash(50));
    std::unique_ptr<Platform::Display> display;
    if (!Platform::Display::IsOpen()) display = std::make_unique<Platform::Display>(Platform::Display::Mode::Offscreen);
    OpenBoxTab(player);
    player.WaitUntil("the premium box", [&] { return BoxCell(player, "Premium box") != nullptr; });
    player.Wait(1s);
    const auto box = BoxCell(player, "Premium box")->GetComponent<UIShopPublicItem>();
    EXPECT_THAT(box->price->GetText(), testing::HasSubstr("ff99bc"));
    const double behind = LuminanceBehind(box->price->GetNode()->Parent());
    for (const char* colour : {"#ff99bc", "#ffffff"}) {
        EXPECT_GE(Contrast(Luminance(Platform::Theme::GetColor(colour)), behind), 3) << colour;
    }
    player.Screenshot("a price that cannot be paid");
}

TEST(PlayShop, ATimerBoxOpensFreeThroughItsPagesAndItsRetryCostsCash) {
    Player player(Account().Level(5).TutorialsDone().Cash(100));
    OpenBoxTab(player);
    EXPECT_TRUE(player.Sees("Daily box"));
    EXPECT_TRUE(player.Sees("Free"));
    player.Screenshot("box tab");

    // Its rates first: three pieces share 70% and two share 30%, and one, two or three pieces come at 50, 30 and 20%.
    const Handle<Node> cell = BoxCell(player, "Daily box");
    ASSERT_TRUE(cell);
    player.Tap(cell->FindDescendant("Info"));
    player.WaitFor("UIGachaInfoPopupWindow/Close");
    player.WaitUntil("the rates", [&] { return player.Sees("23.33%") && player.Sees("15.00%"); });
    EXPECT_TRUE(player.Sees("x2"));
    EXPECT_TRUE(player.Sees("30%"));
    player.Screenshot("box rates");
    player.Tap("UIGachaInfoPopupWindow/Close");
    player.WaitUntilGone("UIGachaInfoPopupWindow");

    player.TapText("Daily box");
    EXPECT_EQ(TurnThePages(player), 2);
    EXPECT_TRUE(player.Sees("What the box gave"));
    // The summary lists the pieces one by one, and the ancient coins with them.
    player.Wait(3s);
    EXPECT_GT(UserHouse()->GetStoredProductCount(kCoin), 0);
    player.Screenshot("box summary");
    // Each line sprang in: a piece as a piece, the coins as coins.
    int lines = 0;
    for (const auto& line : player.Find("UIETCSummonResultWindow")->GetComponentsInChildren<Item_ResultETCInner>()) {
        if (!line->GetNode()->IsActiveInHierarchy()) continue;
        ++lines;
        ASSERT_TRUE(line->animator);
        EXPECT_EQ(line->animator->CurrentState().name,
                  line->etcData ? "ETCResultItemAnimShow1" : "ETCResultItemAnimShow2");
    }
    EXPECT_GE(lines, 2);
    EXPECT_EQ(UserAccount()->userCash, 100);
    const int first = StoredPieces();
    EXPECT_GE(first, 2);

    // The box is no longer free, so opening it again costs its price.
    player.Tap("UIETCSummonResultWindow/Retry/Button");
    EXPECT_EQ(TurnThePages(player), 2);
    EXPECT_EQ(UserAccount()->userCash, 70);
    EXPECT_GT(StoredPieces(), first);

    player.Tap("UIETCSummonResultWindow/OK");
    player.WaitUntilGone("UIETCSummonResultWindow");
    player.WaitFor("UICashShopWindow/Tap_ETC", 20s);
    EXPECT_TRUE(player.Sees("Daily box"));
}

TEST(PlayShop, TheWaterDarkensWithTheSkyWhileABoxOpensAndBrightensAfter) {
    Player player(Account().Level(5).TutorialsDone().Cash(100));
    std::unique_ptr<Platform::Display> display;
    if (!Platform::Display::IsOpen()) display = std::make_unique<Platform::Display>(Platform::Display::Mode::Offscreen);
    OpenBoxTab(player);
    const double daylight = WaterBrightness();

    player.TapText("Daily box");
    player.Wait(1s);
    ASSERT_FALSE(player.CanTap("UIETCSummonWindow/Next"));
    // Above the sea floor the picture shows only open water, whose fog turns with the sky, not the sky alone.
    const double openWater = WaterBrightness(0.25);
    player.Screenshot("the water while a box opens");
    EXPECT_LT(openWater, Luminance(NerovaMainManager::Inst->orgFogColor) * 0.6);

    TurnThePages(player);
    player.Tap("UIETCSummonResultWindow/OK");
    player.WaitUntilGone("UIETCSummonResultWindow");
    player.WaitFor("UICashShopWindow/Tap_ETC", 20s);
    EXPECT_NEAR(WaterBrightness(), daylight, daylight * 0.15);
}

TEST(PlayShop, AnAdvertBoxPaidWithATicketHasNoRetryAndWaitsForItsTime) {
    Player player(Account().Level(5).TutorialsDone().Cash(0).Item(kAdTicket, 1));
    OpenBoxTab(player);
    // The ticket that will stand in for the advert is counted on the box's card.
    player.WaitUntil("the ticket count", [&] { return player.Sees("×1"); });
    player.TapText("Advert box");
    TurnThePages(player);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kAdTicket), 0);
    EXPECT_FALSE(player.CanTap("UIETCSummonResultWindow/Retry/Button"));
    player.Tap("UIETCSummonResultWindow/OK");
    player.WaitFor("UICashShopWindow/Tap_ETC", 20s);
    player.WaitUntilGone("UIETCSummonResultWindow");
    // With the ticket spent the count is gone from the card.
    EXPECT_FALSE(player.Sees("×1"));

    // Until its wait is over the card tells the time left, and no box is sold out.
    player.WaitUntil("the time left on the card", [&] { return player.Sees("Free in"); });
    EXPECT_FALSE(player.Sees("Sold out"));
    player.Screenshot("an advert box that waits");
    // A tap answers with the time left too.
    player.TapText("Advert box");
    player.WaitUntil("the notice of the time left", [&] { return player.Sees("This box is free again in"); });
    player.ExpectInStep();
}

// The back key, pressed while the box's advert plays, does not reach the shop beneath it, as on a phone, where the
// advert takes it: the shop is still there for the reward, and the box opens.
TEST(PlayShop, TheBackKeyDuringAnAdvertBoxsVideoLeavesTheShopToOpenTheBox) {
    Player player(Account().Level(5).TutorialsDone().Cash(0).AdViews(5));
    OpenBoxTab(player);
    player.TapText("Advert box");
    player.WaitFor("RewardedVideo/Close");
    player.Back();
    player.Step(10);
    EXPECT_TRUE(player.IsShown("UICashShopWindow"));
    TurnThePages(player);
    EXPECT_GT(StoredPieces(), 0);
    EXPECT_EQ(UserAccount()->adCount, 4);
    player.Tap("UIETCSummonResultWindow/OK");
    player.WaitUntilGone("UIETCSummonResultWindow");
    player.ExpectInStep();
}

TEST(PlayShop, ACashBoxAsksFirstAndWithTooLittleCashEndsInTheAlert) {
    Player player(Account().Level(5).TutorialsDone().Cash(150));
    OpenBoxTab(player);
    player.TapText("Premium box");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    EXPECT_EQ(TurnThePages(player), 3);
    EXPECT_EQ(UserAccount()->userCash, 50);

    // The retry cannot be paid for now, and says so.
    EXPECT_TRUE(player.CanTap("UIETCSummonResultWindow/Retry/Button"));
    player.Tap("UIETCSummonResultWindow/Retry/Button");
    player.WaitUntil("the cash alert", [&] { return player.Sees("Not enough"); });
    player.TapText("Close");
    player.WaitUntil("the summary again", [&] { return player.CanTap("UIETCSummonResultWindow/OK"); });
    player.Tap("UIETCSummonResultWindow/OK");
    player.WaitFor("UICashShopWindow/Tap_ETC", 20s);
    EXPECT_TRUE(player.Get<Toggle>("UICashShopWindow/Tap_ETC")->IsOn());

    // From its card too: the question shows the price in pink, and its cash button leads to the alert once the
    // question has gone, with nothing bought.
    player.TapText("Premium box");
    player.WaitFor("UISystemPopup/Cash");
    EXPECT_THAT(player.Get<Text>("UISystemPopup/Price")->GetText(), testing::HasSubstr("ff99bc"));
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the cash alert", [&] { return player.Sees("Not enough Sea Gem"); });
    EXPECT_FALSE(player.Sees("on this?"));
    player.TapText("Close");
    player.WaitUntilGone("UISystemPopup");
    EXPECT_TRUE(player.IsShown("UICashShopWindow"));
    EXPECT_EQ(player.server().Read(player.uid()).items().at(2), 50);
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
