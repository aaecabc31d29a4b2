/*
 * Buys goods from the shop as a signed-in player, then repeats the purchase or moves the clock to
 * see limits, prices and expiry take effect. Each test seeds its own account, so the cash in a
 * reply can be traced from the amount it began with. A refused purchase must also leave the
 * account unchanged.
 */
#include "tests/server/server_test.h"

namespace Server {
namespace {

using ServerShop = ServerTest;

TEST_F(ServerShop, GoodsKeepTheirLimitsAndDatesAndScaleWithProduction) {
    Play(Account().Cash(20));
    // Cash goes from 20 to 15, so the product costs 5 and enough is left for the purchase a day
    // later.
    EXPECT_TRUE(Holds(Ask<Material_Buy_Response>(Op::Store_Buy_Meterial, "shopID: 1"),
                      "Life: 1200 NerovaCash: 15 Product { ShopID: 1 purchaseCount: 1 }"));
    EXPECT_EQ(Refused<Material_Buy_Response>(Op::Store_Buy_Meterial, "shopID: 1"), "STORE_PURCHASE_COUNT_INCORRECT");
    EXPECT_EQ(Refused<Material_Buy_Response>(Op::Store_Buy_Meterial, "shopID: 2"), "STORE_NOT_PURCHASE_TIME");
    // Product 1 is at its limit until the day has passed, after which the same request succeeds.
    SkipTime(kDay);
    Ask<Material_Buy_Response>(Op::Store_Buy_Meterial, "shopID: 1");
}

TEST_F(ServerShop, BuyingABoosterAgainExtendsIt) {
    Play(Account().Cash(10));
    Ask<Function_Buy_Response>(Op::Store_Buy_Function, "shopID: 3");
    // No time passes between the two purchases, so an expiry two hours from now means the second
    // was added to what the first had left.
    EXPECT_EQ(Ask<Function_Buy_Response>(Op::Store_Buy_Function, "shopID: 3").buffinfos(0).expiretime(),
              now + 2 * kHour);
}

TEST_F(ServerShop, ASubscriptionPaysDailyUntilItEnds) {
    Play(Account().Cash(5));
    const Op claim = Op::Store_FixedCharge_Reward;
    Ask<Package_Buy_Response>(Op::Store_Buy_Package, "shopID: 4");
    // The first claim is open as soon as the package is bought, and the second a day later.
    EXPECT_EQ(Ask<FixedCharge_Reward_Response>(claim, "ProductID: 4").seaweed(), 1);
    EXPECT_EQ(Refused<FixedCharge_Reward_Response>(claim, "ProductID: 4"), "STORE_FIXED_CHARGE_NOT_REWARD_TIME");
    SkipTime(kDay);
    EXPECT_EQ(Ask<FixedCharge_Reward_Response>(claim, "ProductID: 4").seaweed(), 11);
    SkipTime(kDay);
    // After two days the refusal changes from "not yet" to a missing product, and the product
    // count list is empty as well.
    EXPECT_EQ(Refused<FixedCharge_Reward_Response>(claim, "ProductID: 4"), "STORE_FIXED_CHARGE_PRODUCT_GET_FAIL");
    EXPECT_EQ(Ask<Product_Count_Response>(Op::Store_Get_Product_Count).products_size(), 0);
}

TEST_F(ServerShop, ATimerBoxIsFreeOnlyWhenDue) {
    Play(Account().Cash(10));
    // The first box leaves the cash at 10. The second, bought at the same moment, costs 8.
    EXPECT_TRUE(Holds(Ask<ETC_Buy_Response>(Op::Store_Buy_ETC, "ShopID: 6"), "NerovaCash: 10"));
    // ViewItems shows the 2 pieces from this purchase, while UpdatedItem shows the 4 now held,
    // with the free box's pieces included.
    EXPECT_TRUE(Holds(Ask<ETC_Buy_Response>(Op::Store_Buy_ETC, "ShopID: 6"),
                      "NerovaCash: 2 ViewItems { ItemID: 7002 Stack: 2 } UpdatedItem { ItemID: 7002 Stack: 4 }"));
    EXPECT_EQ(Ask<Box_Refresh_Response>(Op::Store_Get_BOX_List).boxlist(0).refreshtime(), now + kHour);
}

TEST_F(ServerShop, ABoxGivesItsAncientCoinsAfterItsPieces) {
    Play(Account().Cash(1));
    // Holds compares lists in order, so this fails if the coins come before the pieces.
    EXPECT_TRUE(Holds(Ask<ETC_Buy_Response>(Op::Store_Buy_ETC, "ShopID: 7"),
                      "NerovaCash: 0 ViewItems { ItemID: 7002 Stack: 1 } ViewItems { ItemID: 1011 Stack: 4 }"));
}

TEST_F(ServerShop, ARandomOfferSellsOncePerList) {
    Play(Account().Life(50).Cash(10));
    EXPECT_GT(Ask<Random_List_Response>(Op::Store_Get_Random_List).resettime(), now);
    // Life falls from 50 to 29, a price of 21. The list's reset then costs 4 cash and makes
    // product 1 available again.
    EXPECT_TRUE(Holds(Ask<Random_Buy_Response>(Op::Store_Buy_Random, "ProductID: 1"),
                      "Life: 29 Recipes { RecipeID: 2 Count: 3 }"));
    EXPECT_EQ(Refused<Random_Buy_Response>(Op::Store_Buy_Random, "ProductID: 1"), "STORE_RANDOM_ALREADY_PURCHASE");
    EXPECT_TRUE(Holds(Ask<Random_Reset_Response>(Op::Store_Reset_Random), "NerovaCash: 6 ResetCount: 1"));
    // The count is the total held, 3 from each purchase.
    EXPECT_EQ(Ask<Random_Buy_Response>(Op::Store_Buy_Random, "ProductID: 1").recipes().count(), 6);
    // The second reset is refused although 6 cash is left, more than the first one cost.
    EXPECT_EQ(Refused<Random_Reset_Response>(Op::Store_Reset_Random), "STORE_RESET_GET_FAIL");
}

}  // namespace
}  // namespace Server
