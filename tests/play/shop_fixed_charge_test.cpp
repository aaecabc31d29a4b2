/*
 * Buys a timed subscription from a building in the field and checks it in the windows, in the
 * player's stock and in the server's save. Both tests start from an account that already has the
 * building placed and 200 cash, and must enter the field before any helper taps the building. From
 * that tap the path leads through the building's button to the package window, the purchase
 * question and the window that shows the gifts. A gift that is due answers the same tap instead,
 * so it has to be collected before the package window can be opened again.
 */
#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/shop/windows/fixed/ui_fixed_charge_shop_window.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/util/date_time_util.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/player.h"
#include "ui/text/local_string.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kPearlShell = 5023;
// A shop ID, matched both against a cell's data and against a purchase in the save, while the
// other constants are a building type and product IDs.
constexpr int kMonth = 3301;
constexpr int kBronzeScales = 1000;
constexpr int kSilverScales = 1001;
constexpr int kCoin = 1011;

// Gives the first building of that type, or null if the field has none. A building without a model
// or data is passed over before its type is read.
Handle<StructureEntity> PearlShell() {
    for (const auto& structure : FieldEntities()->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        const auto model = structure->GetModel<BuildingModel>();
        if (model && model->buildingData && model->buildingData->typeID == kPearlShell) return structure;
    }
    return nullptr;
}

void TapPearlShell(Player& player) {
    // A failed assertion leaves only this helper, so the caller still runs on to its next wait.
    const auto shell = PearlShell();
    ASSERT_TRUE(shell);
    // The tap goes to the point where the main camera shows the shell's world position, as the
    // shell is no canvas node with a path to tap.
    player.TapAt(Vector2(Platform::Camera::Main()->WorldToScreenPoint(shell->GetNode()->Position())));
}

void OpenSubscriptions(Player& player) {
    TapPearlShell(player);
    player.WaitUntil(
        "the subscription button", [&] { return player.CanTap("UIStoneHudWindow/Slot_FixedCharge"); }, 10s);
    player.Tap("UIStoneHudWindow/Slot_FixedCharge");
    player.WaitFor("UIFixedChargeShopWindow/Packages", 10s);
}

// The cell of that package among those on screen.
Handle<Node> CellOf(Player& player, int shopID) {
    for (const Handle<Node>& cell : player.Find("UIFixedChargeShopWindow/Packages/Content")->Children()) {
        const auto item = cell->GetComponent<UIShopFixedChargeItem>();
        // Inactive children and those without the item component are ruled out before the
        // package's data is read.
        if (cell->IsActiveSelf() && item && item->data.ID == shopID) return cell;
    }
    return nullptr;
}

// The pointer leads into the given save, so the caller must keep that save in a variable while
// using the record. Null means that the package was never bought.
const CommonLib::Protocol::ProductCount* Record(const Server::Save& save, int shopID) {
    for (const auto& purchase : save.shop().purchases()) {
        if (purchase.shopid() == shopID) return &purchase;
    }
    return nullptr;
}

TEST(PlayShop, ThePearlShellsSubscriptionIsBoughtFromItsWindow) {
    Player player(Account().Level(5).TutorialsDone().Cash(200).Decoration(kPearlShell, 3, 0, -5));
    player.EnterTheField();
    player.Wait(1s);
    OpenSubscriptions(player);
    EXPECT_TRUE(player.Sees("The pearl shell is asleep. A subscription wakes it."));
    EXPECT_TRUE(player.Sees("Pearl Shell for 30 days"));
    EXPECT_TRUE(player.Sees("Pearl Shell for 7 days"));
    EXPECT_TRUE(player.Sees("Every day"));
    // The time left stays hidden until a subscription runs; the next test finds it shown.
    EXPECT_FALSE(player.IsShown("UIFixedChargeShopWindow/Header/Remain"));
    player.Screenshot("pearl shell asleep");

    Handle<Node> month = CellOf(player, kMonth);
    ASSERT_TRUE(month);
    EXPECT_FALSE(month->FindDescendant("LimitMask")->IsActiveSelf());
    // Each package lies on its picture from the content network.
    const auto back = month->FindDescendant("Back")->GetComponent<Platform::Image>();
    player.WaitUntil("the package's picture", [&] { return back->GetSprite() != nullptr; }, 10s);
    EXPECT_TRUE(back->GetNode()->IsActiveInHierarchy());
    // A sprite alone does not prove that the picture arrived, so its texture must hold pixels too.
    EXPECT_GT(back->GetSprite()->GetTexture()->Pixels().pixels.size(), 0u);
    player.Tap(month->FindDescendant("Buy"));
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    // The window closes and shows what the subscription gave at once.
    player.WaitUntil("the first gift", [&] { return player.Sees("Subscription gift"); }, 10s);
    player.WaitUntilGone("UIFixedChargeShopWindow", 10s);
    Server::Save save = player.server().Read(player.uid());
    const auto* record = Record(save, kMonth);
    ASSERT_TRUE(record);
    // The record keeps the end of the subscription in ticks. Some time has passed since the
    // purchase, so less than 30 days remain, and 29 is a bound that still tells the month from the
    // 7-day package.
    EXPECT_GT(record->resettime(), ServerNow() + 29 * Platform::kTicksPerDay);
    // Cash is stored as item 2: 200 less the price of 80 leaves 120.
    EXPECT_EQ(save.items().at(2), 200 - 80);
    EXPECT_EQ(save.items().at(kBronzeScales), 10);
}

// Turns through every gift that the result window shows.
void CloseTheGifts(Player& player) {
    for (int gifts = 0; player.IsShown("UIItemresultWindow"); ++gifts) {
        // Up to five gifts are turned through; a window still shown after the fifth fails the test
        // instead of looping forever.
        ASSERT_LT(gifts, 5) << "the result window does not close";
        player.Tap("UIItemresultWindow/Next");
        player.Wait(1s);
    }
}

// Buys the month from the sleeping shell and closes its first gift.
void Subscribe(Player& player) {
    OpenSubscriptions(player);
    player.Tap(CellOf(player, kMonth)->FindDescendant("Buy"));
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    player.WaitUntil("the first gift", [&] { return player.Sees("Subscription gift"); }, 10s);
    CloseTheGifts(player);
}

// Taps the shell while its gift is due, and closes the gift's window.
void CollectTheGift(Player& player, int bronze, int coins) {
    // Both counts are taken before the tap, so that the checks measure this gift alone: with 10 in
    // stock and a gift of 3, 13 are expected.
    const int bronzeBefore = UserHouse()->GetStoredProductCount(kBronzeScales);
    const int coinsBefore = UserHouse()->GetStoredProductCount(kCoin);
    TapPearlShell(player);
    player.WaitUntil("the day's gift", [&] { return player.Sees("Today's subscription gift"); }, 10s);
    player.Screenshot("subscription daily gift");
    // The gift is already in stock while its window is still open.
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kBronzeScales), bronzeBefore + bronze);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kCoin), coinsBefore + coins);
    CloseTheGifts(player);
}

TEST(PlayShop, ARunningSubscriptionShowsItsTimeLeftAndTheShellGivesItsGiftEveryDay) {
    Player player(Account().Level(5).TutorialsDone().Cash(200).Decoration(kPearlShell, 3, 0, -5));
    player.EnterTheField();
    player.Wait(1s);
    Subscribe(player);
    // The first daily gift is due on the day of purchase, on top of the one given at once.
    CollectTheGift(player, 3, 2);

    // Once the day's gift is taken, the shell's button shows the subscription running with the time left.
    player.Wait(1s);
    OpenSubscriptions(player);
    // Moments after the purchase 29 days and almost 24 hours remain, and only the whole days are
    // shown.
    player.WaitUntil("the time left", [&] { return player.Sees("29d left"); });
    // The clock counts the seconds left up to the whole second, as every timer of the game does.
    const Server::Save running = player.server().Read(player.uid());
    const int64_t end = Record(running, kMonth)->resettime();
    for (int frame = 0; frame < 3; ++frame) {
        player.Step(1);
        // The seconds are read after the frame has been stepped, so that the text and the expected
        // value belong to the same moment. Three frames in a row show that the text keeps up with
        // the clock.
        const int64_t seconds = UserDB()->environmentModel->Get_RemainSeconds(end);
        EXPECT_EQ(player.Text("UIFixedChargeShopWindow/Header/Remain/Time"),
                  LocalString::Get("UIPopupSubscriptionWaitForBuyDesc",
                                   DateTimeUtil::ConvertSecToRemainingTime(static_cast<double>(seconds), true, true)));
    }
    EXPECT_TRUE(player.IsShown("UIFixedChargeShopWindow/Header/Remain"));
    EXPECT_TRUE(CellOf(player, kMonth)->FindDescendant("LimitMask")->IsActiveSelf());
    player.Screenshot("subscription running");
    player.Tap("UIFixedChargeShopWindow/Close");
    player.WaitUntilGone("UIFixedChargeShopWindow", 10s);

    // The next day's gift waits for the next day.
    player.SkipTime(24h);
    player.Wait(2s);
    // The second day's gift holds silver in place of bronze, with the same 2 coins.
    CollectTheGift(player, 0, 2);
    // This is the whole stock, not a difference, so neither earlier gift may have held any silver.
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kSilverScales), 2);
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
