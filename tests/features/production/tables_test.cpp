/*
 * Each test inserts rows into the tables it needs, builds a table object from them and checks what
 * its lookups return. The building table gets most of the attention, because it joins the base row
 * of a building with rows of the table for its kind and with resource, bot and fish rows. The rows
 * must be in place before Build is called. Price, skin and storage tables follow with their own
 * fallback and selection rules.
 */
#include <gmock/gmock.h>

#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/storage_table.h"
#include "framework/core/hooks.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using BuildingTables = TablesFixture;

TEST_F(BuildingTables, BuildingsWithLevelsHaveARecordPerLevel) {
    Insert("Building_Base", "ID, Building_Type, Upgrade_Type, Area_ID, Local_String",
           "(101, 1, 1, 0, 'Base'), (301, 3, 1, 2, 'Field'), (1001, 10, 1, 3, 'Kelp'), (201, 2, 0, 0, 'Factory')");
    // A level's ID is the building's ID times 100 plus the level: 101 at level 2 is 10102, and 301
    // at level 10 is 30110.
    Insert("Building_Stone", "ID, Building_Level, Recipe_ID", "(10101, 1, 0), (10102, 2, 9)");
    // 30202 belongs to building 302, which has no base row, so its level 2 must not turn up under
    // 301.
    Insert("Building_Farmland", "ID, Building_Level, Resource_ID", "(30101, 1, 0), (30110, 10, 55), (30202, 2, 0)");
    Insert("Building_Nature", "ID, Permit_Building_ID, Building_Level, Skin_ID", "(7, 1001, 1, 1), (8, 1001, 1, 2)");
    // The stone level finds its info row by its own ID, 10102, while the field level finds 55
    // through Resource_ID.
    Insert("Builing_Resource_Info", "ID, Name_Code, Res_Name, Fx_RunID",
           "(10102, 'Grown', 'Stone2', 4), (55, 'Other', 'Bed', 4)");
    const auto table = Build<Building_Table>();

    // Without a level, a building that has levels answers with its first one, 10101.
    EXPECT_EQ(table->GetBaseBuildingData(101)->id, 10101);
    EXPECT_EQ(table->GetStoneData(101, 2)->nameCode, "Grown");
    // The stone takes its name from the info row but not the effect, which is 4 there.
    EXPECT_EQ(table->GetStoneData(101, 2)->Fx_RunID, 0);
    EXPECT_EQ(table->StoneLevelWhenGetRecipe(9), 2);

    // A field keeps the name of its base row, 'Field', over the info row's 'Other', but takes the
    // look and the effect from the info row.
    const auto field = table->GetFarmlandData(301, 10);
    EXPECT_EQ(std::tie(field->nameCode, field->resName, field->Fx_RunID, field->AreaID),
              std::tuple("Field", "Bed", 4, 2));
    // The next price ID is the level's own ID plus one, though no row 30111 was inserted.
    EXPECT_EQ(field->GetNextPriceID(), 30111);
    EXPECT_FALSE(table->GetFarmlandData(301));
    EXPECT_FALSE(table->GetFarmlandData(301, 2));

    // Rows 7 and 8 share building and level, so only the skin tells them apart.
    EXPECT_EQ(table->GetNatureData(1001, 1, 2)->id, 8);
    EXPECT_EQ(table->GetNatureSkinList(1001, 1).size(), 2u);
    EXPECT_EQ(table->GetBaseBuildingData(1001).As<NatureBuilding_Data>()->joinID, "1001_1_1");
    // 201 has a base row but no row in a table of its kind, so it gets no record.
    EXPECT_FALSE(table->GetBaseBuildingData(201));
}

// A crop field's clean value comes from its row whether the field has levels or not.
TEST_F(BuildingTables, EveryCropFieldTakesTheCleanValueOfItsRow) {
    Insert("Building_Base", "ID, Building_Type, Upgrade_Type", "(301, 3, 1), (302, 3, 0)");
    // The field without levels is found by its plain ID, 302, and the one with levels by 30101.
    Insert("Building_Farmland", "ID, Building_Level, Environment_Clean", "(30101, 1, -2), (302, 0, -3)");
    const auto table = Build<Building_Table>();
    EXPECT_EQ(table->GetFarmlandData(301, 1)->environment_clean, -2);
    EXPECT_EQ(table->GetFarmlandData(302)->environment_clean, -3);
}

TEST_F(BuildingTables, ALandmarkTakesItsFirstLevelAndABotTheLookOfItsFish) {
    Insert("Building_Base", "ID, Building_Type, Upgrade_Type", "(12, 12, 1), (7002, 13, 1)");
    // Row 12 and its first level 1201 differ in cooldown, so the 60 below shows that the level's
    // row wins.
    Insert("Building_Landmark", "ID, Cooltime", "(12, 1), (1201, 60)");
    Insert("Building_ETC", "ID, ETC_Type, Bot_ID", "(7002, 2, 90)");
    Insert("ETC_Bot", "ID, Fish_ID", "(90, 90)");
    Insert("Fish_Resource_Info", "ID, Res_Name", "(90, 'Robot')");
    const auto table = Build<Building_Table>();
    EXPECT_EQ(table->GetLandmarkData(12)->CoolTime, 60);
    EXPECT_FALSE(table->GetLandmarkData(12)->Upgrade_Type);
    // The look is reached in steps: building 7002 names bot 90, the bot names fish 90, and the
    // fish row holds 'Robot'.
    EXPECT_EQ(table->GetBotList().at(0)->resName, "Robot");
}

TEST_F(BuildingTables, StatTextsLookOneLevelAheadUpToTheLastLevel) {
    Insert("Building_Base", "ID, Building_Type", "(7002, 13)");
    // The lists are indexed by level from 0, so level 1 has 10 for air and level 2, the last, has
    // 25.
    Insert("Building_ETC", "ID, ETC_Type, Bot_ID, MaxLevel, Environment_Airs", "(7002, 2, 90, 2, '0,10,25')");
    Insert("ETC_Bot",
           "ID, Fish_ID, Target_Check_Interval, Chase_Speeds, AO_Bonuses_Min, AO_Bonuses_Max, Logout_Havest_Times",
           "(90, 90, '3,2,1', '0,15,20', '0,1.5,2', '0,3,4', '0,5,8')");
    Insert("Fish_Resource_Info", "ID", "(90)");
    const auto bot = Build<Building_Table>()->GetETCData(7002);

    using enum eEtcStatType;
    // With the next level asked for, level 0 shows only the value of level 1, a middle level shows
    // its own value and the gain (25 - 10 = 15), and the last level shows only its own. The check
    // interval is shown as a rate against the first one: 3 / 2 = 1.5 at level 1 and 3 / 1 = 3 at
    // level 2, a gain of 1.5.
    const std::tuple<int, eEtcStatType, bool, const char*> cases[] = {
        {0, Air, false, "0"},
        {0, Air, true, "10"},
        {1, Air, true, "<#FFFFFF>10</color><#00FCFF> + 15</color>"},
        {2, Air, true, "25"},
        {1, CheckInterval, true, "<#FFFFFF>1.5</color><#00FCFF> + 1.5</color>"},
        {2, ChaseSpeed, false, "2"},
        {0, AOBonus, true, "1.5% ~ 3%"},
    };
    for (const auto& [level, stat, withNext, text] : cases)
        EXPECT_EQ(bot->GetStatStringAt(level, stat, withNext), text);
    // This text ends in a localized unit, so it has to be put together at run time and stands
    // outside the list of literals.
    EXPECT_EQ(bot->GetStatStringAt(1, OfflineHarverstTime, true),
              "5<#00fcff> + 3</color>" + Hooks::LocalText("UiCommonRemainingTimeMS2"));
}

TEST_F(BuildingTables, PricesFallBackAndTheirDecoPointsAddUp) {
    Insert("Building_Price", "ID, Building_ID, Building_Level, DecoPiont",
           "(301, 3, 1, 5), (302, 3, 2, 7), (303, 3, 3, 9)");
    const auto prices = Build<Building_Price_Table>();
    // No row has the ID 301002, so the lookup falls back to 301, its part above the last three
    // digits.
    EXPECT_EQ(prices->GetData(301002)->id, 301);
    EXPECT_FALSE(prices->GetData(304));
    // The sum runs up to and including the level asked for: 5 + 7 = 12, without the 9 of level 3.
    EXPECT_EQ(prices->GetAddSumDecopoint(3, 2), 12);
}

TEST_F(BuildingTables, TheDefaultSkinIsOutsideEveryThemeIfPossible) {
    Insert("Building_Skin", "ID, Permit_Building_ID, Skin_Theme_ID", "(1, 10, 4), (2, 10, 0), (3, 11, 4), (4, 11, 6)");
    const auto skins = Build<Building_Skin_Table>();
    // Building 10 has skin 1 in theme 4 and skin 2 in none, so 2 wins although it comes later.
    // Both skins of building 11 have a theme, so its first one is taken, and a building without
    // skins gives 0.
    EXPECT_EQ(skins->GetDefaultSkin(10), 2);
    EXPECT_EQ(skins->GetDefaultSkin(11), 3);
    EXPECT_EQ(skins->GetDefaultSkin(12), 0);
}

TEST_F(BuildingTables, TheStoragePriceListsAreCrossed) {
    Insert("Storage", "ID, Extend_Input_Item_IDs, Extend_Input_Item_Counts", "(2, '2', '500')");
    // The list named for item IDs holds what the counts column says, 500 and not 2.
    EXPECT_THAT(Build<Storage_Table>()->GetStorageData(2)->extend_Input_ItemIDs, testing::ElementsAre(500));
}

}  // namespace Game
