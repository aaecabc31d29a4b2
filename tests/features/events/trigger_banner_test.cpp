/*
 * Opens the offer popup for a shop package that no item pays for and reads the label on its buy
 * button. Without a localized price the label falls back to price_Won; with one it shows that text
 * as it stands. The popup is opened twice with the same offer, and the package is changed in
 * between.
 */
#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "features/events/tables/trigger_banner_table.h"
#include "features/shop/tables/shop_table.h"
#include "framework/core/framework.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kAreaOffer = 3201;

using TriggerBannerWindow = WindowFixture;

TEST_F(TriggerBannerWindow, AnOfferSoldOnlyByTheStoreShowsTheStorePriceOrElseItsBasePrice) {
    Framework::MakeMonoGameSystem<UserAccountSystem>(true)->Initialize();
    // The offer carries just the product ID, so the prices set on this package reach the popup
    // through the shop table.
    const auto package = Framework::GetTable<Shop_Table>()->GetShopPackageData(kAreaOffer);
    ASSERT_TRUE(package);
    package->priceItemID = 0;
    package->price_Won = 3300;
    const auto offer = MakeRef<TriggerBannerData>();
    offer->ProductID = kAreaOffer;

    ShowWindow("UITrigerBannerPopup", {offer});
    screen.WaitFor("UITrigerBannerPopup/Buy");
    EXPECT_TRUE(screen.IsShown("UITrigerBannerPopup/Buy/StorePrice/Text"));
    EXPECT_FALSE(screen.IsShown("UITrigerBannerPopup/Buy/ItemPrice"));
    EXPECT_EQ(screen.Text("UITrigerBannerPopup/Buy/StorePrice/Text"), "3300");
    // The first popup has to be gone before the second opens, or WaitFor could find the old button
    // with the old price.
    screen.Wait(1s);
    windows->AllPopupClose();
    screen.Wait(1s);

    package->localizePrice = "$2.99";
    ShowWindow("UITrigerBannerPopup", {offer});
    screen.WaitFor("UITrigerBannerPopup/Buy");
    EXPECT_EQ(screen.Text("UITrigerBannerPopup/Buy/StorePrice/Text"), "$2.99");
}

}  // namespace
}  // namespace Game
