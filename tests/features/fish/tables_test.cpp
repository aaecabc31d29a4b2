/*
 * Inserts rows as text, builds a table class from them and checks what its lookups return, above
 * all where joins, repeated keys, missing rows or the row order decide the answer. Insert has to
 * come before Build, which reads the rows. The stone grades take another way: they go straight
 * into the table's container.
 */
#include <gmock/gmock.h>

#include "features/fish/tables/fish_collection_table.h"
#include "features/fish/tables/fish_deco_point_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/tables/school_tables.h"
#include "features/fish/tables/stone_expression_table.h"
#include "features/fish/tables/stone_table.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using FishTables = TablesFixture;
using testing::ElementsAre;

// The event reaches a fish over four steps: event 8 lists recipes 99 and 10, recipe 10 is in group
// 100, and that group names fish 2 and 3. Fish 3 was already given to group 200 by an earlier row,
// so fish 2 is the one event fish and 1 and 3 are the two normal ones. Recipe 99 has no row and
// adds nothing.
TEST_F(FishTables, AFishJoinsItsResourceRowAndIsAnEventFishThroughItsRecipe) {
    Insert("Fish", "ID, Family", "(1, 5), (2, 3), (3, 5)");
    Insert("Fish_Resource_Info", "ID, FishSchoolBox_ID", "(1, '4,6')");
    Insert("Fish_Recipe", "Recipe_ID, Recipe_Group_ID", "(10, 100)");
    Insert("Fish_Recipe_Group", "Recipe_Group_ID, Fish_ID", "(100, 2), (200, 3), (100, 3)");
    Insert("Event_Info", "ID, Event_Type, Event_ID", "(1, 3, 8)");
    Insert("Event_Recipe", "ID, Recipe_IDs", "(8, '99,10')");
    const auto fish = Build<FishTable>();
    EXPECT_THAT(fish->GetData(1)->FishSchoolBox_ID, ElementsAre(4, 6));
    EXPECT_THAT(fish->GetFamilyIDList(), ElementsAre(5, 3));
    EXPECT_EQ(fish->GetEventFishCount(), 1);
    EXPECT_EQ(fish->GetNomalFishCount(), 2);
}

TEST_F(FishTables, TheFirstRowOfAFishStaysAndItsLaterFamilyIsStillListed) {
    Insert("Fish", "ID, Family, Fish_Size_Type, POS_Z, Growth_Product_Counts",
           "(1, 5, 1, 7, '10,20,30'), (1, 9, 3, 8, '10'), (2, 5, 0, 4, '')");
    const auto fish = Build<FishTable>();
    ASSERT_EQ(fish->GetContainer().count(), 2);
    EXPECT_EQ(fish->GetData(1)->family, 5);
    EXPECT_THAT(fish->GetFamilyIDList(), ElementsAre(5, 9));
    // The second row of fish 1 put family 9 on the list but was not kept as a fish, so code that
    // walks the family list can meet a family without fish.
    EXPECT_TRUE(fish->GetFamily(9).empty());
    EXPECT_EQ(fish->GetData(1)->ui_Pos, Vector3(0, 0, 7));
    EXPECT_EQ(fish->GetData(1)->Growth_Product_Counts.size(), 3u);
    EXPECT_TRUE(fish->GetData(2)->Growth_Product_Counts.empty());
}

TEST_F(FishTables, OnlySmallAndBigFishHaveTheirOwnCameraZoom) {
    const std::pair<eFishSizeType, eConstantType> cases[] = {
        {eFishSizeType::None, eConstantType::Camera_Zoom_Fish_Normal},
        {eFishSizeType::Small, eConstantType::Camera_Zoom_Fish_Small},
        {eFishSizeType::Medium, eConstantType::Camera_Zoom_Fish_Normal},
        {eFishSizeType::Big, eConstantType::Camera_Zoom_Fish_Big},
        {eFishSizeType::MaxCount, eConstantType::Camera_Zoom_Fish_Normal},
    };
    // None and MaxCount are not real sizes, yet they get the normal zoom like Medium.
    for (const auto& [size, zoom] : cases) {
        Fish_Data fish;
        fish.fishSizeType = size;
        EXPECT_EQ(fish.GetSizeType(), zoom) << EnumName(size);
    }
}

TEST_F(FishTables, AFishBelongsToTheGroupOfItsFirstRowOnly) {
    Insert("Fish_Recipe", "Recipe_ID, Recipe_Group_ID, Item_IDs, Item_Counts",
           "(10, 100, '', ''), (11, 100, '5', '2')");
    Insert("Fish_Recipe_Group", "ID, Recipe_Group_ID, Fish_ID", "(1, 100, 2), (2, 200, 3), (3, 100, 3)");
    const auto groups = Build<FishRecipeGroupTable>();
    const auto recipes = Framework::GetTable<FishRecipeTable>();
    // Fish 3 went to group 200 with the second row, so the third row does not add it here and fish
    // 2 is alone in the group.
    ASSERT_EQ(groups->getDataToList(100).size(), 1u);
    EXPECT_EQ(groups->getDataToList(100)[0]->FishID, 2);
    EXPECT_THAT(groups->getRecipeGroupIDsByFishID(3), ElementsAre(200));
    EXPECT_TRUE(groups->getRecipeGroupIDsByFishID(4).empty());
    // For a fish without a row the list is empty and the single lookup gives 0, so 0 stands for no
    // group.
    EXPECT_EQ(groups->GetRecipeGroupID(4), 0);
    // Recipes 10 and 11 share the group; the lookup by group gives the first of them.
    EXPECT_EQ(recipes->GetDataByRecipeGroupID(100)->Recipe_ID, 10);
    EXPECT_TRUE(recipes->GetData(10)->ItemIdList.empty());
    EXPECT_TRUE(recipes->GetData(10)->ItemCountList.empty());
}

TEST_F(FishTables, SchoolRowsTurnSlowlyPastARightAngleAndEmptyPositionsAreTheOrigin) {
    Insert("Schooling_Info", "ID, Name, SchoolingBox_Size_Min, Max_Speed", "(4, 'Slow', '1,2,3', 2.5)");
    Insert("SchoolZone_Info", "ID, Name, World_Pos, RoamingBox_Size", "(7, 'Reef', '', '5,1,5')");
    const auto rows = Build<SchoolDataTable>();
    const auto& row = *rows->GetData(4);
    EXPECT_EQ(row.id, 4);
    EXPECT_EQ(row.nameCode, "Slow");
    // The row has an id of its own that hides the one in its ActorData base. The table fills the
    // row's own, so code that reads the id through an ActorData reference gets 0, not 4.
    EXPECT_EQ(static_cast<const ActorData&>(row).id, 0);
    EXPECT_EQ(row.SchoolingBox_Size_Min, Vector3(1, 2, 3));
    EXPECT_EQ(row.Damping_Factor, 0.5f);
    const auto zone = Framework::GetTable<SchoolZoneTable>()->GetData(7);
    EXPECT_EQ(zone->World_Pos, Vector3(0, 0, 0));
    EXPECT_EQ(zone->RoamingBox_Size, Vector3(5, 1, 5));
    EXPECT_FALSE(FishSchoolZoneTable().GetDataByResname(""));
}

TEST_F(FishTables, DecoPointsPermitMoreFishStepByStep) {
    Insert("Fish_DecoPoint", "ID, Recipe_ID, Fish_Permit_Count, Require_DecoPoint",
           "(1, 7, 1, 0), (2, 7, 2, 100), (3, 7, 3, 300), (4, 8, 9, 0)");
    const auto steps = Build<FishDecoPoint_Table>();
    // The step that counts is the highest one whose points are reached: 99 falls short of 100 and
    // leaves a permit of 1, while exactly 100 gives 2. Recipe 9 has no steps and permits 0.
    EXPECT_EQ(steps->GetFishPermitCount(7, 99), 1);
    EXPECT_EQ(steps->GetFishPermitCount(7, 100), 2);
    EXPECT_EQ(steps->GetFishPermitCount(9, 100), 0);
    // The second argument is a permit count, not points: a count of 1 leads to the step that
    // permits 2, at 100 points. Past the largest count the last row's points come back.
    EXPECT_EQ(steps->GetNextDecoPoint(7, 1), 100);
    EXPECT_EQ(steps->GetNextDecoPoint(7, 3), 300);
}

TEST_F(FishTables, EventFamiliesHaveAnOrderOfTheirOwn) {
    Insert("Fish_Collection", "Family_ID, Local_String, Family_Order", "(3, 'FamilyReef', 1), (1002, 'FamilyFest', 1)");
    const auto families = Build<FishCollection_Table>();
    // Both rows have order 1, and each lookup finds the one of its own kind, so an order need not
    // be unique across the two.
    EXPECT_EQ(families->GetDataByFamilyOrder(1)->Family_ID, 3);
    EXPECT_EQ(families->GetDataByFamilyOrder_Event(1)->Local_String, "FamilyFest");
    EXPECT_FALSE(families->GetDataByFamilyOrder_Event(2));
    EXPECT_FALSE(families->IsExistFamilyOrder(2));
}

TEST_F(FishTables, DecoPointStepsOutOfOrderGiveTheLargestPermitButTheNextStepByRowOrder) {
    Insert("Fish_DecoPoint", "ID, Recipe_ID, Fish_Permit_Count, Require_DecoPoint",
           "(1, 7, 3, 300), (2, 7, 1, 0), (3, 7, 2, 100)");
    const auto steps = Build<FishDecoPoint_Table>();
    EXPECT_EQ(steps->GetFishPermitCount(7, 300), 3);
    // The first row that permits more than 1 is the one for 3 fish, so the answer is 300 although
    // the step at 100 is nearer. No row permits more than 5, which leaves the last row's 100.
    EXPECT_EQ(steps->GetNextDecoPoint(7, 1), 300);
    EXPECT_EQ(steps->GetNextDecoPoint(7, 5), 100);
}

TEST_F(FishTables, ExpressionsComeByPriorityAndSkipEmptyTalks) {
    Insert("Stone_Expression", "ID, StoneExpression_Type, Priority, Localstring_Stonetalk_02, Localstring_Stonetalk_10",
           "(1, 10, 5, NULL, ''), (2, 10, 1, 'Hello', 'Bye'), (3, 9, 0, '', '')");
    // Row 2 comes first because priority 1 goes before 5. Row 3 has the lowest priority number but
    // another type, so it stays out.
    const auto normal = Build<Stone_Expression_Table>()->GetData(eStoneExpressionType::Normal);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_THAT(normal[0]->stoneTalkList, ElementsAre("Hello", "Bye"));
    EXPECT_EQ(normal[1]->GetRandomStoneTalk(), "");
}

TEST(StoneTable, AGradeHoldsFromItsUnlockLevelUntilTheNextGrade) {
    Stone_Table stones;
    // Without a grade the answer is 0.
    EXPECT_EQ(stones.GetStoneLevel(5), 0);
    // Added out of order, since the grades go by their unlock level.
    for (const auto& [grade, level] : {std::pair{3, 20}, {1, 1}, {2, 10}}) {
        stones.upgrade_dataContainer.Add(
            grade, MakeRef<Stone_UpgradeData>(Stone_UpgradeData{.gradeID = grade, .unlockLv = level}));
    }
    // Level 0 is below the first unlock level and still gets the lowest grade; the pairs 9 and 10,
    // 19 and 20 stand on both sides of an unlock.
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {99, 3}};
    for (const auto& [userLevel, grade] : cases) EXPECT_EQ(stones.GetStoneLevel(userLevel), grade) << userLevel;

    // The floor is the lowest grade there is, not grade 1: level 1 gets grade 7 long before its
    // unlock at 30.
    Stone_Table single;
    single.upgrade_dataContainer.Add(7, MakeRef<Stone_UpgradeData>(Stone_UpgradeData{.gradeID = 7, .unlockLv = 30}));
    EXPECT_EQ(single.GetStoneLevel(1), 7);
}

}  // namespace Game
