/*
 * Plays a signed-in account through requests that change its life, level, advert views, areas,
 * name, platform link, items and coupons. Each test seeds an account, moves the test's clock where
 * time matters, and compares replies or refusal codes. The requests of a test share one account's
 * state, so their order is part of the test and later figures depend on earlier ones.
 */
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Auth2.pb.h"
#include "protocol/messages/Platform.pb.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using ServerAccount = ServerTest;

TEST_F(ServerAccount, LifeAccruesInStepsWithBuffsUpToTheStorage) {
    Play(Account().Buff(1).Buff(1).Buff(1));
    // The figures fit steps of 60 seconds worth 12 each: 150 seconds give two steps, or 24. The
    // half step left over must be kept, so that 30 more seconds complete a third and give 36.
    SkipTime(150 * kSecond);
    EXPECT_EQ(Ask<Update_Life_Response>(Op::Account_Update_Life).updatedlife(), 24);
    SkipTime(30 * kSecond);
    EXPECT_EQ(Ask<Update_Life_Response>(Op::Account_Update_Life).updatedlife(), 36);
    // A whole day adds just 100, the storage's limit, which takes 36 to 136. Asking again at the
    // same moment adds nothing.
    SkipTime(kDay);
    EXPECT_EQ(Ask<Update_Life_Response>(Op::Account_Update_Life).updatedlife(), 136);
    EXPECT_EQ(Ask<Update_Life_Response>(Op::Account_Update_Life).updatedlife(), 136);
}

TEST_F(ServerAccount, SkippedLevelsArePaidOnce) {
    Play(Account().Life(100).Item(200, 1));
    EXPECT_TRUE(Holds(Ask<Building_Upgrade_Response>(Op::Building_Upgrade, "BuildingUID: 1"),
                      "BuildingLevel: 2 Level: 3 Exp: 5 FishRecipeID: 2 InputRemains { ItemID: 200 }"));
    // The repeated claim is answered with the same totals and not refused, so a client that asks
    // twice sees no error and gains nothing.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(
            Holds(Ask<Account_Levelup_RewardResponse>(Op::Account_LevelUp, "Level: 3"), "Life: 300 NerovaCash: 3"));
    }
    EXPECT_EQ(Refused<Account_Levelup_RewardResponse>(Op::Account_LevelUp, "Level: 4"), "LEVELUP_FAIL_TO_LOAD_LEVEL");
}

TEST_F(ServerAccount, AdvertViewsComeBackWithTimeAndAtTheRefreshHour) {
    // The start lies just before the refresh: ten minutes lead to 03:55 and one view, five more to
    // 04:00, where the count becomes 6.
    now = ParseDate("2030-06-10 03:45:00");
    Play(Account().AdViews(0));
    SkipTime(10 * kMinute);
    EXPECT_EQ(Ask<Account_Info_Response>(Op::Account_Info).adcount(), 1);
    SkipTime(5 * kMinute);
    EXPECT_EQ(Ask<Account_Info_Response>(Op::Account_Info).adcount(), 6);
    // Nine more days do not raise the count above 6.
    SkipTime(9 * kDay);
    EXPECT_EQ(Ask<Account_Info_Response>(Op::Account_Info).adcount(), 6);
}

TEST_F(ServerAccount, AreasOpenInOrderAfterTheirChapter) {
    Play(Account().Life(60));
    EXPECT_EQ(Refused<Open_Area_Response>(Op::Account_Open_Area, "AreaID: 2"), "OPEN_AREA_NOT_ENOUGH_QUEST");
    // The chapter is opened directly in the stored user, which spares the test its quests. Area 3
    // is still refused because area 2 has to come first; area 2 then takes 50 of the 60 Life.
    server->WithUser(uid, [](User& user) { user.OpenChapter(2); });
    EXPECT_EQ(Refused<Open_Area_Response>(Op::Account_Open_Area, "AreaID: 3"), "OPEN_AREA_INVALID_OPEN_INPUT");
    EXPECT_TRUE(
        Holds(Ask<Open_Area_Response>(Op::Account_Open_Area, "AreaID: 2"),
              "AreaID: 2 Life: 10 AreaAir: 15 AreaClean: 70 AddedBuildingUID: 3 Recipes: 2 PollutantNodeIDs: 21"));
}

TEST_F(ServerAccount, OnlyTheFirstRenameIsFree) {
    Play(Account().Cash(15));
    const Op rename = Op::Account_Update_WorldName;
    // The balance of 15 stays whole after the first rename. The refused name costs nothing either,
    // as the next one leaves 5, a price of 10, which the last attempt can no longer pay.
    EXPECT_EQ(Ask<WorldName_Update_Response>(rename, "WorldName: '바다 나라'").nerovacash(), 15);
    EXPECT_EQ(Refused<WorldName_Update_Response>(rename, "WorldName: 'Lagoon'"), "PROFILE_UPDATE_INVALID_PARAMETER");
    EXPECT_EQ(Ask<WorldName_Update_Response>(rename, "WorldName: 'Bay'").nerovacash(), 5);
    EXPECT_EQ(Refused<WorldName_Update_Response>(rename, "WorldName: 'Cove'"), "PROFILE_UPDATE_FAIL_TO_SUB_CASH");
}

TEST_F(ServerAccount, APlatformAccountLinksToOnePlayer) {
    const std::string link = "PlatformCode: 1 PlatformID: 'social' PlatformToken: 'social secret'";
    const Uid first = Play(Account());
    EXPECT_EQ(Ask<Auth_Add_Platform_Response>(Op::Auth_Add_Platform, link).gameuid(), first);
    // A second player asks for a link that is already taken. The reply names the first player, and
    // a login with the same credentials still leads there, so the link has not moved.
    Play(Account());
    EXPECT_EQ(Ask<Auth_Add_Platform_Response>(Op::Auth_Add_Platform, link).gameuid(), first);
    EXPECT_EQ(Ask<Auth_Login_Response>(Op::Auth_Login, link).gameuid(), first);
}

TEST_F(ServerAccount, ASaleReportsAUsedUpItem) {
    Play(Account().Item(200, 2));
    EXPECT_EQ(Refused<Item_Sell_Response>(Op::Item_Sell, "ItemID: 200 Count: -1"), "ITEM_SELL_INVALID_COUNT");
    EXPECT_EQ(Refused<Item_Sell_Response>(Op::Item_Sell, "ItemID: 200 Count: 3"), "ITEM_SELL_FAIL_TO_SUB");
    // The used-up item is still listed, without a Stack, so that the client learns it is gone.
    // Comparing the whole text also shows that no other field is set.
    EXPECT_EQ(Ask<Item_Sell_Response>(Op::Item_Sell, "ItemID: 200 Count: 2").ShortDebugString(),
              "Item { ItemID: 200 } AO: 6");
}

TEST_F(ServerAccount, CashPurchasesRoundAsTheirWindowsDo) {
    Play(Account().Cash(100));
    // Rounding differs by item. The prices of item 400 fit half a cash each with halves going to
    // the even number: 2.5 gives 2 and 3.5 gives 4. Item 200 costs 3 for the same five pieces.
    const std::tuple<int, int, int> cases[] = {{200, 5, 3}, {400, 5, 2}, {400, 7, 4}, {kLife, 7, 2}};
    for (const auto& [item, count, price] : cases) {
        // The cases draw on one balance, so each price is measured as a difference.
        const int before = Count(kCash);
        const std::string request = fmt::format("PurchaseItem {{ ItemID: {} Stack: {} }}", item, count);
        EXPECT_EQ(before - Ask<Item_Buy_With_Cash_Response>(Op::Item_Buy_With_Cash, request).nerovacash(), price)
            << item;
    }
    // Item 200 could be bought alone above, but together with item 100 the whole request is
    // refused.
    EXPECT_EQ(
        Refused<Item_Buy_With_Cash_Response>(
            Op::Item_Buy_With_Cash, "PurchaseItem { ItemID: 200 Stack: 1 } PurchaseItem { ItemID: 100 Stack: 1 }"),
        "ITEM_BUY_CASH_FAIL_TO_ADD");
}

TEST_F(ServerAccount, ACouponPaysOnce) {
    Play(Account());
    EXPECT_EQ(Ask<Platform_Coupon_Response>(Op::Platform_Coupon, "coupon: 'GIFT'").nerovacash(), 30);
    // A used coupon and an unknown one have separate codes.
    EXPECT_EQ(Refused<Platform_Coupon_Response>(Op::Platform_Coupon, "coupon: 'GIFT'"), "PLATFORM_COUPON_ALREADY_USED");
    EXPECT_EQ(Refused<Platform_Coupon_Response>(Op::Platform_Coupon, "coupon: 'X'"), "PLATFORM_COUPON_NOT_EXIST");
}

}  // namespace
}  // namespace Server
