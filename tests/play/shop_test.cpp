#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/shop/windows/cash/shop_cells.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "server/local_server.h"
#include "server/model/user.h"
#include "tests/support/player.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kCoin = 1011;

void OpenShop(Player& player) {
    player.EnterTheField();
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_Cash");
}

bool PurchaseHeld() {
    return LoadingManager::Instance()->isIndicator("PurechaseStart");
}

// Confirms the cash price and waits for the success message.
void PayCashAndSeeSuccess(Player& player) {
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    player.WaitUntilGone("UIOneButtonSystemPopup");
}

TEST(PlayShop, TheMoneyBarOpensTheShopWhereGoodsAPackageAndABoostAreBought) {
    Player player(Account().Level(5).TutorialsDone().Cash(500).AO(0).Item(kCoin, 0));
    OpenShop(player);
    EXPECT_TRUE(player.Sees("Starter package"));

    player.Tap("UICashShopWindow/Tap_Cash");
    // A sale of 200 per mille shows the price before it.
    EXPECT_TRUE(player.Sees("24"));
    player.Screenshot("goods tab");
    player.TapText("500 AO");
    PayCashAndSeeSuccess(player);
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 500);
    EXPECT_EQ(UserAccount()->userCash, 480);

    player.Tap("UICashShopWindow/Tap_Package");
    player.TapText("Starter package");
    PayCashAndSeeSuccess(player);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kCoin), 10);
    EXPECT_TRUE(player.Sees("Bought 1 of 1"));

    player.Tap("UICashShopWindow/Tap_Buster");
    player.Screenshot("boost tab");
    player.TapText("Life boost");
    PayCashAndSeeSuccess(player);
    EXPECT_EQ(UserAccount()->NotiBuffInfo.count(), 1);
    EXPECT_EQ(UserAccount()->userCash, 400);

    // Closing the shop tells what the boost does.
    player.Tap("UICashShopWindow/Close");
    player.WaitUntilGone("UICashShopWindow");
    player.WaitUntil("the boost's notice", [&] { return player.Sees("The stone makes life faster for a while."); });
    player.TapText("OK");
    player.WaitUntilGone("UIOneButtonSystemPopup");
    EXPECT_FALSE(PurchaseHeld());
}

// A package's card shows its price on its button, as the other cards do: the sea gem and the amount that the
// confirmation then asks for, on both screens.
void SeeAPackagesPriceOnItsButton(int width, int height) {
    constexpr const char* kButton = "UICashShopWindow/PackageCell/Buy";
    Platform::Screen::SetSize(width, height);
    Player player(Account().Level(5).TutorialsDone().Cash(100).Item(kCoin, 0));
    OpenShop(player);
    player.Tap("UICashShopWindow/Tap_Package");
    player.WaitFor(kButton);
    EXPECT_EQ(player.Texts(kButton), std::vector<std::string>{"30"});
    ASSERT_TRUE(player.TryFind(std::string(kButton) + "/PriceIcon")) << "the button has no price icon";
    EXPECT_TRUE(player.IsShown(std::string(kButton) + "/PriceIcon"));
    EXPECT_TRUE(player.Get<Platform::Image>(std::string(kButton) + "/PriceIcon")->GetSprite());
    player.Screenshot("a package's price at " + std::to_string(width));
    player.TapText("Starter package");
    player.WaitUntil("the confirmation", [&] { return player.Sees("Spend 30 sea gems on this?"); });
    PayCashAndSeeSuccess(player);
    EXPECT_EQ(UserAccount()->userCash, 70);
    player.ExpectInStep();
}

TEST(PlayShop, APackagesButtonShowsItsPrice) {
    SeeAPackagesPriceOnItsButton(1280, 720);
}

TEST(PlayShop, APackagesButtonShowsItsPriceOnAPhonesScreen) {
    SeeAPackagesPriceOnItsButton(2340, 1080);
}

// The starter package sells once. Once bought, its card says so and takes no more taps, so the player is never asked
// to pay for a purchase that the server must refuse; it stays so in the next opening of the shop.
TEST(PlayShop, ASoldOutPackageSaysSoAndTakesNoMoreTaps) {
    constexpr const char* kPackage = "UICashShopWindow/PackageCell/Title";
    Player player(Account().Level(5).TutorialsDone().Cash(100).Item(kCoin, 0));
    OpenShop(player);
    player.TapText("Starter package");
    PayCashAndSeeSuccess(player);
    ASSERT_EQ(UserAccount()->userCash, 70);

    for (int opening = 0; opening < 2; ++opening) {
        player.WaitUntil("the sold-out card", [&] { return player.Sees("Sold out"); });
        EXPECT_FALSE(player.CanTap(kPackage));
        player.TapAt(player.PositionOf(kPackage));
        player.Wait(1s);
        EXPECT_FALSE(player.IsShown("UISystemPopup"));
        EXPECT_FALSE(PurchaseHeld());
        player.Tap("UICashShopWindow/Close");
        player.WaitUntilGone("UICashShopWindow");
        player.Tap("UIUserDataWindow/Btn_Shop");
        player.WaitFor("UICashShopWindow/Tap_Cash");
    }
    EXPECT_EQ(UserAccount()->userCash, 70);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kCoin), 10);
}

// The shop asks for a package's picture more than once as it fills its list; the picture is made once, and the cell
// shows the one that the shop keeps, so that opening the shop again changes nothing.
TEST(PlayShop, APackagePictureIsMadeOnceAndKeptForTheNextOpening) {
    constexpr const char* kPicture = "UICashShopWindow/PackageCell/Picture";
    Player player(Account().Level(5).TutorialsDone());
    OpenShop(player);
    player.WaitUntil("the package's picture",
                     [&] { return static_cast<bool>(player.Get<Platform::Image>(kPicture)->GetSprite()); });
    player.Wait(2s);
    const auto first = player.Get<Platform::Image>(kPicture)->GetSprite();

    player.Tap("UICashShopWindow/Close");
    player.WaitUntilGone("UICashShopWindow");
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_Cash");
    EXPECT_EQ(player.Get<Platform::Image>(kPicture)->GetSprite(), first);
}

TEST(PlayShop, GoodsPricedInCoinsAreBoughtWithoutAskingUntilTheCoinsRunShort) {
    Player player(Account().Level(5).TutorialsDone().Cash(100).Coral(0));
    OpenShop(player);
    player.TapText("Starter package");
    PayCashAndSeeSuccess(player);
    ASSERT_EQ(UserHouse()->GetStoredProductCount(kCoin), 10);

    player.Tap("UICashShopWindow/Tap_Cash");
    for (const int coral : {300, 600}) {
        player.TapText("300 coral");
        player.WaitUntil("the coral", [&] { return UserAccount()->userCoral == coral; });
        player.TapText("OK");
        player.WaitUntilGone("UIOneButtonSystemPopup");
    }
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kCoin), 0);
    EXPECT_TRUE(player.Sees("Bought 2 of 3"));

    player.TapText("300 coral");
    player.WaitUntil("the notice", [&] { return player.Sees("You don't have enough to pay for this"); });
    EXPECT_FALSE(PurchaseHeld());
    EXPECT_EQ(UserAccount()->userCoral, 600);
}

TEST(PlayShop, TooLittleCashShowsThePricePinkAndEndsInTheAlert) {
    Player player(Account().Level(5).TutorialsDone().Cash(10).AO(0).Coral(0).Item(kCoin, 5));
    OpenShop(player);
    player.Tap("UICashShopWindow/Tap_Cash");
    player.TapText("500 AO");
    player.WaitFor("UISystemPopup/Cash");
    EXPECT_TRUE(PurchaseHeld());
    EXPECT_EQ(player.Get<Text>("UISystemPopup/Price")->GetText(), "<#ff99bc>20</color>");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the cash alert", [&] { return player.Sees("Not enough Sea Gem"); });
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 0);
    player.TapText("Close");
    player.WaitUntil("the end of the purchase", [] { return !PurchaseHeld(); });

    // A confirmation closed by its close mark ends the purchase too.
    player.TapText("500 AO");
    player.WaitFor("UISystemPopup/Close");
    player.Tap("UISystemPopup/Close");
    player.WaitUntil("the end of the purchase", [] { return !PurchaseHeld(); });
    player.WaitUntil("a usable shop", [&] { return player.CanTap("UICashShopWindow/Tap_Package"); });
    // So does a purchase that the server refuses.
    player.server().Fail(CommonLib::Protocol::ProtocolType::Store_Buy_Meterial,
                         CommonLib::Protocol::eNetworkResult::STORE_FAIL);
    player.TapText("300 coral");
    player.WaitUntil("the refusal", [&] { return player.Sees("That did not work. Please try again."); });
    player.TapText("OK");
    player.WaitUntil("the end of the purchase", [] { return !PurchaseHeld(); });
    player.WaitUntil("a usable shop", [&] { return player.CanTap("UICashShopWindow/Tap_Package"); });
    EXPECT_EQ(UserAccount()->userCoral, 0);
}

TEST(PlayShop, ARandomOfferSellsOnceARedrawCostsCashAndTheListRenewsOnTime) {
    Player player(Account().Level(5).TutorialsDone().Cash(100).AO(1000));
    OpenShop(player);
    player.Tap("UICashShopWindow/Tap_Random");
    player.WaitUntil("the offers", [&] { return player.Sees("Bronze scales"); });
    player.Screenshot("random tab");
    // 5 scales at 30 AO each.
    EXPECT_TRUE(player.Sees("150"));
    player.TapText("Bronze scales");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    player.WaitUntilGone("UIOneButtonSystemPopup");
    EXPECT_EQ(UserHouse()->GetStoredProductCount(1000), 5);
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 850);
    EXPECT_TRUE(player.Sees("Purchase complete"));
    player.TapText("Bronze scales");
    player.WaitUntil("the notice", [&] { return player.Sees("You have bought this offer already"); });

    player.Tap("UICashShopWindow/ResetButton");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the renewal", [&] { return player.Sees("The offers have been renewed"); });
    player.TapText("OK");
    player.WaitUntil("the fresh offers", [&] { return !player.Sees("Purchase complete"); });
    EXPECT_EQ(UserAccount()->userCash, 90);

    player.TapText("Bronze scales");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    player.WaitUntil("the bought offer", [&] { return player.Sees("Purchase complete"); });
    player.SkipTime(25h);
    player.WaitUntil("the renewal", [&] { return player.Sees("The offers have been renewed"); }, 20s);
    player.TapText("OK");
    player.WaitUntil("the new day's offers", [&] { return !player.Sees("Purchase complete"); });
}

// The reply carries the recipe's new count, so the piece that completes the recipe opens it at once.
TEST(PlayShop, ARandomOfferOfTheLastRecipePieceOpensTheRecipe) {
    constexpr int kMasquerade = 8;  // three pieces open it; the offer sells one
    Player player(Account().Level(5).TutorialsDone().AO(1000).With(
        [](Server::User& user) { user.AddRecipePieces(kMasquerade, 2); }));
    OpenShop(player);
    player.Tap("UICashShopWindow/Tap_Random");
    player.WaitUntil("the offers", [&] { return player.Sees("Recipe piece"); });
    player.TapText("Recipe piece");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    player.WaitFor("UIItemresultWindow");
    EXPECT_TRUE(player.Sees("Masquerade"));
    // The window shows the one piece gained on top of the two held, not a new find.
    EXPECT_FALSE(player.IsShown("UIItemresultWindow/New"));
    EXPECT_EQ(UserHouse()->getRecipeCount(kMasquerade), 3);
    EXPECT_TRUE(UserHouse()->GetRecipe(kMasquerade)->isOpen);
}

// Nothing in the game opens the mini shop yet, so the journey opens it where the recipe window would.
TEST(PlayShop, TheMiniShopSellsSeaGemsForCoinsAndSaysSo) {
    Player player(Account().Level(5).TutorialsDone().Cash(0).Item(kCoin, 10));
    player.EnterTheField();
    ShowWindow("UIMiniCashShopWindow");
    player.WaitUntil("the sea gems", [&] { return player.Sees("A pouch of sea gems"); });
    // Only goods that give sea gems are for sale here.
    EXPECT_FALSE(player.Sees("500 AO"));
    // Its prices are plain, not tinted by what the player holds as in the big shop.
    for (const auto& cell : player.Find("UIMiniCashShopWindow/Goods")->GetComponentsInChildren<UIShopPublicItem>()) {
        EXPECT_EQ(cell->price->GetText().find('<'), std::string::npos) << cell->price->GetText();
    }
    player.TapText("A pouch of sea gems");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    EXPECT_EQ(UserAccount()->userCash, 5);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kCoin), 0);
    player.TapText("OK");
    player.WaitUntilGone("UIOneButtonSystemPopup");
    player.Tap("UIMiniCashShopWindow/Close");
    player.WaitUntilGone("UIMiniCashShopWindow");
    EXPECT_FALSE(PurchaseHeld());
}

}  // namespace
}  // namespace Testing
