// Buildings, crops, fish and pollution. The stone has uid 1 and the welcome mail 2, so what a test adds starts at 3.
#include "tests/server/server_test.h"

namespace Server {
namespace {

using ServerField = ServerTest;

// The prices are 165 (1000 to 835) and then 272 (835 to 563). The first copy lies in storage by
// the time the second is bought, yet it still counts towards the price and the permit, which
// refuses a third.
TEST_F(ServerField, EachCopyOfADecorationCostsMoreUpToItsPermit) {
    Play(Account().Life(1000));
    const std::string order = "BuildingID: 5001 PosX: -1234 Rot: 44 RandKey: 9";
    EXPECT_TRUE(Holds(Ask<Building_Create_Response>(Op::Building_Create, order),
                      "Life: 835 DecoPoint: 7 Exp: 1 RandKey: 9 BuffInfos { BuffID: 1 EffectCount: 1 }"));
    EXPECT_TRUE(Holds(Ask<Building_Depoly_Response>(Op::Building_Depoly, "BuildingUIDsToStorage: 3"),
                      "UpdatedBuildings { PosX: -1234 Rot: 44 }"));
    EXPECT_TRUE(Holds(Ask<Building_Create_Response>(Op::Building_Create, order), "Life: 563 DecoPoint: 14"));
    EXPECT_EQ(Refused<Building_Create_Response>(Op::Building_Create, order), "BUILD_CREATE_FAIL_TO_LOAD_COUNT");
    // Uid 4 is the second copy and 1 is the stone, so a list with one building that may not be
    // stored is refused.
    EXPECT_EQ(Refused<Building_Depoly_Response>(Op::Building_Depoly, "BuildingUIDsToStorage: [4, 1]"),
              "BUILD_DEPOLY_FAIL_TO_STORAGE");
}

TEST_F(ServerField, ASkinNeedsItsThemeAndIsPaidOnce) {
    Play(Account().Life(60));
    EXPECT_EQ(Ask<Building_Create_Response>(Op::Building_Create, "BuildingID: 3002 SkinID: 1").buildingair(), 6);
    EXPECT_EQ(Refused<Building_Set_Skin_Response>(Op::Building_Set_Skin, "BuildingUID: 3 SkinID: 2"),
              "BUILD_SKIN_NOT_FIND_THEME");
    // The theme is written straight into the save, since only its possession matters to the skin.
    server->WithUser(uid, [](User& user) { user.save.add_themes(9); });
    // The second pass asks for the skin the building already wears. Life stays at 10, so repeating
    // the request takes no second payment.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Holds(Ask<Building_Set_Skin_Response>(Op::Building_Set_Skin, "BuildingUID: 3 SkinID: 2"),
                          "Life: 10 BuildingAir: 8"));
    }
}

TEST_F(ServerField, PiecesMakeAndRaiseAnObject) {
    // Making the object uses three of the nine pieces and leaves 6. A request without a
    // BuildingUID makes the object and one with it raises the level, which is why the same
    // BuildingID is first refused as already owned and then accepted.
    Play(Account().Level(3).Item(7002, 9));
    EXPECT_TRUE(Holds(Ask<Upgrade_ETC_Response>(Op::Upgrade_ETC, "BuildingID: 7002"),
                      "BuildingUID: 3 Level: 1 BuildingAir: 1 ItemStacks { ItemID: 7002 Stack: 6 }"));
    EXPECT_EQ(Refused<Upgrade_ETC_Response>(Op::Upgrade_ETC, "BuildingID: 7002"), "BUILDING_ETC_ALREADY_GET_ETC");
    EXPECT_EQ(Ask<Upgrade_ETC_Response>(Op::Upgrade_ETC, "BuildingUID: 3 BuildingID: 7002").level(), 2);
    EXPECT_EQ(Refused<Upgrade_ETC_Response>(Op::Upgrade_ETC, "BuildingUID: 3 BuildingID: 7002"),
              "BUILDING_ETC_ALREADY_MAX_LEVEL");
}

TEST_F(ServerField, ACropIsPlantedHurriedAndHarvested) {
    // The seeded amounts cover the steps below: planting takes 4 of the 5 AO, the ticket is the
    // only item 300, and finishing costs 13 of the 20 cash, 12.5 rounded up.
    Play(Account().StoneLevel(2).Life(99).AO(5).Cash(20).Item(300, 1).Building(1001));
    // Nothing is planted yet, but the Product record must be present all the same. An empty record
    // and an absent one are different replies.
    EXPECT_TRUE(Ask<Production_List_Response>(Op::Production_List).farmlands(0).has_product());
    EXPECT_EQ(Ask<Production_Farmland_Create_Response>(Op::Production_Farmland_Create, "BuildingUID: 3 ItemID: 5")
                  .updatedao(),
              1);
    // The upgrade is refused while a crop stands on the farmland; the same request succeeds at the
    // end, after the harvest.
    EXPECT_EQ(Refused<Building_Upgrade_Response>(Op::Building_Upgrade, "BuildingUID: 3"),
              "BUILD_UPGRADE_NOT_EMPTY_FARMLAND");
    // The ticket pays in place of an advert view, so AdCount remains 5 and item 300 is reported
    // without a Stack. The time is shortened but not used up, as the refused harvest below shows.
    EXPECT_TRUE(
        Holds(Ask<Production_Farmland_Sub_Time_Response>(Op::Production_Farmland_SubTime, "BuildingUID: 3 IsTicket: 1"),
              "AdCount: 5 UpdatedItems { ItemID: 300 }"));
    EXPECT_EQ(Refused<Production_Farmland_Acquire_Response>(Op::Production_Farmland_Acquire, "BuildingUIDs: 3"),
              "PRODUCTION_FARMLAND_ACQUIRE_NOT_FINISHED");
    // Ten minutes at 1.25 each.
    EXPECT_EQ(
        Ask<Production_Farmland_Complete_Response>(Op::Production_Farmland_Complete, "BuildingUID: 3").nerovacash(), 7);
    EXPECT_TRUE(Holds(Ask<Production_Farmland_Acquire_Response>(Op::Production_Farmland_Acquire, "BuildingUIDs: 3"),
                      "BuildingUIDs: 3 Level: 1 Life: 99 Coral: 9"));
    EXPECT_EQ(Ask<Building_Upgrade_Response>(Op::Building_Upgrade, "BuildingUID: 3").buildinglevel(), 2);
}

TEST_F(ServerField, AFishWithoutAirIsBornIntoTheShelter) {
    // The seeded fish has uid 3, so the one that is born gets 4.
    Play(Account().Life(100).Item(200, 9).Fish(1));
    Ask<Fish_Delivery_Response>(Op::Fish_Delivery, "RecipeID: 1");
    // One delivery is already under way, so a second is refused.
    EXPECT_EQ(Refused<Fish_Delivery_Response>(Op::Fish_Delivery, "RecipeID: 1"),
              "FISH_CREATE_DELIVERY_FAIL_TO_DELIVERY");
    // The tutorial flag alone does not skip the wait for this account.
    EXPECT_EQ(Refused<Fish_Open_Delivery_Response>(Op::Fish_Open_Delivery, "IsTutorial: 1"), "FISH_OPEN_DELIVERY_FAIL");
    SkipTime(630 * kSecond);
    const auto born = Ask<Fish_Open_Delivery_Response>(Op::Fish_Open_Delivery);
    EXPECT_TRUE(Holds(born, "AddedFish { FishUID: 4 FishID: 1 GrowthLevel: 1 } FishAir: 6 Exp: 4"));
    EXPECT_EQ(born.addedfish().status(), Fish::SHELTER);
    EXPECT_EQ(Refused<Fish_Delivery_Response>(Op::Fish_Delivery, "RecipeID: 1"),
              "FISH_CREATE_DELIVERY_NOT_ENOUGH_DECOPOINT");
    // The world has no air for another fish. The next request succeeds because it also sends fish
    // 3 to the shelter, which makes the room for fish 4.
    EXPECT_EQ(Refused<Fish_Move_Response>(Op::Fish_Move, "FishUIDsToWorld: 4"), "FISH_MOVE_FAIL_MAX_AIR_FISH");
    EXPECT_TRUE(
        Holds(Ask<Fish_Move_Response>(Op::Fish_Move, "FishUIDsToShelter: 3 FishUIDsToWorld: 4 FishUIDsToLock: 4"),
              "UpdatedFishes { FishUID: 3 } UpdatedFishes { FishUID: 4 Status: WORLD IsLock: 1 }"));
    // A uid named twice refuses the whole request, so one fish cannot be refunded twice.
    EXPECT_EQ(Refused<Fish_Delete_Response>(Op::Fish_Delete, "DeleteFishUIDs: [3, 3]"), "FISH_DELETE_FAIL");
    // The progress is read inside the callback and copied out, since the user is only at hand
    // there.
    const auto lifeMade = [&] {
        int made = 0;
        server->WithUser(uid, [&](User& user) { made = user.Progress(eAchievementType::Product_Life); });
        return made;
    };
    const int madeBefore = lifeMade();
    EXPECT_EQ(Ask<Fish_Delete_Response>(Op::Fish_Delete, "DeleteFishUIDs: 3").updatedlife(), 97);
    // A refund is no Life made, as the client counts it.
    EXPECT_EQ(lifeMade(), madeBefore);
}

TEST_F(ServerField, AnEventRecipeIsEverybodysWhileItsEventRunsAndNobodysAfter) {
    Play(Account().Life(100));
    // Recipe 2 is refused for not being held, which shows that the event alone opens recipe 3 to
    // this account.
    EXPECT_EQ(Refused<Fish_Delivery_Response>(Op::Fish_Delivery, "RecipeID: 2"),
              "FISH_CREATE_DELIVERY_NOT_HAVE_RECIPE");
    EXPECT_TRUE(Holds(Ask<Fish_Delivery_Response>(Op::Fish_Delivery, "RecipeID: 3"),
                      "AddedDelivery { RecipeID: 3 FishID: 1 }"));
    // The delivery took 5 of the 100 Life, so an event recipe is not free.
    EXPECT_EQ(Count(1), 95);
    SkipTime(60 * kSecond);
    EXPECT_EQ(Ask<Fish_Open_Delivery_Response>(Op::Fish_Open_Delivery).addedfish().fishid(), 1);
    // Using the recipe must not add it to the save, or it would outlast its event.
    EXPECT_TRUE(
        std::ranges::none_of(server->Read(uid).recipes(), [](const auto& held) { return held.recipeid() == 3; }));
    // An end without a time is the first moment of its day.
    SkipTime(kDay);
    EXPECT_EQ(Refused<Fish_Delivery_Response>(Op::Fish_Delivery, "RecipeID: 3"),
              "FISH_CREATE_DELIVERY_NOT_HAVE_RECIPE");
}

// The clock is not moved between these steps, so delivery, birth, touch, level and harvest all
// have to be due at once. Ordinary accounts are refused for some of the same requests in the tests
// around this one.
TEST_F(ServerField, TheTutorialWaitsForNothing) {
    server->Seed(Account().Life(10).Item(200, 1), "new");
    SignIn("new");
    // The delivery is requested twice to show that the tutorial may repeat it; an ordinary account
    // gets a refusal the second time.
    for (int i = 0; i < 2; ++i) Ask<Fish_Delivery_Response>(Op::Fish_Delivery, "RecipeID: 1 IsTutorial: 1");
    Ask<Fish_Open_Delivery_Response>(Op::Fish_Open_Delivery, "IsTutorial: 1");
    Ask<Fish_Growth_Touch_Response>(Op::Fish_Growth_Tocuh, "FishUID: 3");
    Ask<Fish_LevelUp_Response>(Op::Fish_LevelUp, "FishUID: 3");
    EXPECT_EQ(Ask<Fish_Acquire_Response>(Op::Fish_Acquire, "FishUID: 3").updatedao(), 20);
}

TEST_F(ServerField, AFishGrowsByTouchesUntilItsLastLevel) {
    Play(Account().Fish(1, 2));
    // Before 30 seconds have passed the touch is too early, and without a touch there is no
    // experience for a level. One touch then gives the single point that the level needs.
    EXPECT_EQ(Refused<Fish_Growth_Touch_Response>(Op::Fish_Growth_Tocuh, "FishUID: 3"), "FISH_TOUCH_NOT_YET");
    EXPECT_EQ(Refused<Fish_LevelUp_Response>(Op::Fish_LevelUp, "FishUID: 3"), "FISH_LEVELUP_FAIL");
    SkipTime(30 * kSecond);
    EXPECT_TRUE(
        Holds(Ask<Fish_Growth_Touch_Response>(Op::Fish_Growth_Tocuh, "FishUID: 3"), "GrowthLevel: 2 GrowthExp: 1"));
    // No further level follows, so the next growth time is set to kNever and the fish does not
    // fall due again.
    EXPECT_EQ(Ask<Fish_LevelUp_Response>(Op::Fish_LevelUp, "FishUID: 3").growthtime(), kNever);
}

TEST_F(ServerField, BotsPayOnlyForDueFishAndKeepWorkingForAWhile) {
    // The fish takes uid 3 and the bot 4, the AutoFishUID used below.
    Play(Account().Fish(1).Building(7002));
    SkipTime(50 * kSecond);
    // The repeated uid 3 is answered twice, while 99, which belongs to no fish, is left out of the
    // reply. The bot's total for the request is 15.
    EXPECT_TRUE(
        Holds(Ask<Fish_Auto_Acquire_Response>(Op::Fish_Auto_Acquire, "Fishes { AutoFishUID: 4 FishUIDs: [3, 3, 99] }"),
              "Fishes { AO: 15 Fishes { FishUID: 3 } Fishes { FishUID: 3 } }"));
    // A full day away is credited with only 100. The advert brings the balance to 215, which is
    // the 15 from before plus twice 100.
    SkipTime(kDay);
    EXPECT_EQ(Ask<Fish_List_Response>(Op::Fish_List).updateao(), 100);
    EXPECT_EQ(Ask<Fish_Offline_With_AD_Response>(Op::Fish_Offline_With_AD).ao(), 215);
    // The offline reward is gone once it has been doubled, so a second advert is refused and the
    // next list reports 0.
    EXPECT_EQ(Refused<Fish_Offline_With_AD_Response>(Op::Fish_Offline_With_AD), "FISH_OFFLINE_FAIL_TO_REWARD");
    EXPECT_EQ(Ask<Fish_List_Response>(Op::Fish_List).updateao(), 0);
}

TEST_F(ServerField, PollutionGrowsToItsLimitAndLowersTheHarvest) {
    Play(Account().Fish(1));
    // The offer mixes usable nodes with a duplicate, one that does not exist and others that may
    // not be polluted, since the client names the nodes and the server must choose among them.
    const std::string offer = "EmptyNode: [11, 12, 12, 13, 14, 22, 999]";
    // No time has passed yet, so nothing grows.
    EXPECT_EQ(Ask<Clean_Random_Create_Response>(Op::Clean_Random_Create, offer).randomnodes_size(), 0);
    SkipTime(kDay);
    const auto grown = Ask<Clean_Random_Create_Response>(Op::Clean_Random_Create, offer);
    EXPECT_EQ(grown.areaclean(), 55);
    // Nodes 11, 22 and 999 must not be chosen, whatever the selection among the others turns out
    // to be.
    for (const CleanRandom& pollutant : grown.randomnodes())
        EXPECT_THAT(pollutant.nodeid(), testing::AnyOf(12, 13, 14));
    EXPECT_EQ(Ask<Fish_Acquire_Response>(Op::Fish_Acquire, "FishUID: 3").updatedao(), 7);
    EXPECT_EQ(Ask<Clean_Info_Response>(Op::Clean_Info).fixcount(), 3);
}

TEST_F(ServerField, OneCleaningRunsAtATime) {
    // Two areas are open, so node 21 is refused below only because the cleaning of node 11 is
    // still running.
    Play(Account().Life(30).Areas(2));
    EXPECT_EQ(Ask<Clean_Area_Start_Response>(Op::Clean_Area_Start, "NodeID: 11").life(), 20);
    EXPECT_EQ(Refused<Clean_Area_Start_Response>(Op::Clean_Area_Start, "NodeID: 21"),
              "CLEAN_AREA_START_ALREADY_CLEANING");
    EXPECT_EQ(Ask<Clean_SubTime_Response>(Op::Clean_SubTime, "NodeID: 11").cleanendtimeticks(), now + 7 * kMinute);
    EXPECT_EQ(Refused<Clean_Area_Reward_Response>(Op::Clean_Area_Reward, "NodeID: 11"),
              "CLEAN_AREA_REWARD_NOT_CLEANED_YET");
    // The clock stops exactly at the end time, which already counts as finished.
    SkipTime(7 * kMinute);
    EXPECT_TRUE(Holds(Ask<Clean_Area_Reward_Response>(Op::Clean_Area_Reward, "NodeID: 11"),
                      "AreaClean: 75 CleanPoint: 4 UpdatedItems { ItemID: 200 Stack: 1 }"));
    // Collecting ends the cleaning, so a second claim finds nothing to reward.
    EXPECT_EQ(Refused<Clean_Area_Reward_Response>(Op::Clean_Area_Reward, "NodeID: 11"),
              "CLEAN_AREA_REWARD_NOT_CLEANED");
}

}  // namespace
}  // namespace Server
