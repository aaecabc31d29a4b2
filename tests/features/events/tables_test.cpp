/*
 * Fills database rows through Insert, builds the event, pass and attendance tables from them, and
 * checks their lookups. Rows have to be inserted before the Build that should read them, and the
 * server time has to be set before a question that depends on the date. The cases sit on the
 * edges: one tick beside a start or an end, one point below a level, two rows with the same key.
 */
#include <gmock/gmock.h>

#include "data/rows/event_rows.h"
#include "data/rows/table_description.h"
#include "features/events/tables/attendance_tables.h"
#include "features/events/tables/event_pass_table.h"
#include "features/events/tables/event_table.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using EventTables = TablesFixture;

TEST_F(EventTables, PassPointsBecomeLevelsWhileThePassRuns) {
    Insert("EventPass_Info", "ID, Event_Pass_Day_Start, Event_Pass_Day_End", "(4, '2030-05-01', '2030-06-01')");
    // The row of pass 5 asks for a single point. If it leaked into pass 4, 99 points would no
    // longer give level 0.
    Insert("EventPass_Point_Reward", "Event_Pass_ID, Level, Event_Pass_Point",
           "(4, 1, 100), (4, 2, 250), (4, 3, 450), (5, 1, 1)");
    // Just the first and the twentieth quest columns are filled, so the list has to skip the empty
    // ones between them and still reach the last.
    Insert("EventPass_Quest", "Event_Pass_ID, Quest_Day_Type, Quest_ID1, Quest_ID20", "(4, 1, 12, 15)");
    const auto passes = Build<EventPassTable>();

    // With the server time set to the start date the pass is not current yet; set to the end date,
    // further down, it is.
    SetServerTime("2030-05-01");
    EXPECT_EQ(passes->GetCurrEventPassID(), -1);
    EXPECT_EQ(passes->GetCurrentProcessLevel(100), EventPassTable::kNoPass);

    SetServerTime("2030-06-01");
    EXPECT_THAT(passes->GetEventQuestIDs(eQuestDayType::Daily), testing::ElementsAre(12, 15));
    // Each case holds points, level, the cost of the next level and the points within the level.
    // Level 2 runs from 250 to 450, so 449 points give a cost of 450 - 250 = 200 and 449 - 250 =
    // 199 within. Level 3 is the last, which the cost shows as -1, and the surplus still counts:
    // 600 - 450 = 150.
    const int cases[][4] = {{99, 0, 100, 99}, {100, 1, 150, 0}, {449, 2, 200, 199}, {600, 3, -1, 150}};
    for (const auto& [points, level, toNext, within] : cases) {
        EXPECT_EQ(passes->GetCurrentProcessLevel(points), level);
        EXPECT_EQ(passes->GetNeedExpForNextLevel(level), toNext);
        EXPECT_EQ(passes->CaculateExpThisLevel(level, points), within);
    }
}

TEST_F(EventTables, AnEventRunsFromItsStartThroughItsEnd) {
    // Rows 2 and 3 cover all the moments tried below, yet the answers follow the dates of row 1.
    // Neither a later row for the same type and event nor a row of another type keeps the event
    // running.
    Insert("Event_Info", "ID, Event_Type, Event_ID, Event_Day_Start, Event_Day_End",
           "(1, 3, 8, '2030-05-01', '2030-06-01'), (2, 3, 8, '2020-01-01', '2040-01-01'), (3, 2, 8, '2020-01-01', "
           "'2040-01-01')");
    Insert("Event_Recipe", "ID, Recipe_IDs", "(8, '10')");
    const auto events = Build<EventTable>();
    // The second value shifts the moment by ticks: one tick before the start and one after the end
    // are outside, while both bounds themselves are inside.
    const std::tuple<const char*, int, bool> cases[] = {
        {"2030-05-01", -1, false}, {"2030-05-01", 0, true}, {"2030-06-01", 0, true}, {"2030-06-01", 1, false}};
    for (const auto& [moment, ticks, runs] : cases) {
        SetServerTime(moment, ticks);
        EXPECT_EQ(events->DoingRecipeEvent(10), runs) << moment << ticks;
        EXPECT_EQ(events->isEvent(), runs);
        // Whether a recipe belongs to an event does not depend on the clock, so this holds outside
        // the dates too.
        EXPECT_TRUE(events->isEventRecipe(10));
    }
}

TEST_F(EventTables, ASecondBuildKeepsTheRecordsItHoldsAndOnlyInitializeEmptiesTheMaps) {
    Insert("Event_Info", "ID, Event_Type, Event_ID, Event_Day_Start, Event_Day_End",
           "(1, 3, 8, '2030-05-01', '2030-06-01')");
    Insert("Event_Recipe", "ID, Recipe_IDs", "(8, '10'), (9, '11')");
    Insert("Event_Expedition_Reward_Group", "ID, Reward_IDs", "(2, '70')");
    const auto events = Build<EventTable>();
    const auto recipes = events->GetRecipeEvent(8);
    const auto rewards = events->GetExpeditionRewardData(2);

    Insert("Event_Info", "ID, Event_Type, Event_ID, Event_Day_Start, Event_Day_End",
           "(2, 3, 9, '2030-05-01', '2030-06-01')");
    // The table returned here is dropped and the checks go on through the first handle, so a
    // rebuild has to show in the table that callers already hold.
    Build<EventTable>();
    EXPECT_EQ(events->GetRecipeEvent(8), recipes);
    EXPECT_EQ(events->GetExpeditionRewardData(2), rewards);
    ASSERT_TRUE(events->GetRecipeEvent(9));
    EXPECT_THAT(events->GetRecipeEvent(9)->RecipeIDs, testing::ElementsAre(11));

    events->Initialize();
    EXPECT_FALSE(events->GetRecipeEvent(8));
    EXPECT_FALSE(events->GetExpeditionRewardData(2));
}

TEST_F(EventTables, AttendanceRewardsAreReadWithTheirSelectsAndAnswerByMonthAndDay) {
    EXPECT_EQ(SQLite::Data::Attendance_Day::Description().SelectText(),
              "Select ID,Month,Day,Reward_Item_ID,Reward_Item_Count,Memo From Attendance_Day");
    EXPECT_EQ(SQLite::Data::Attendance_Continuous::Description().SelectText(),
              "Select ID,Month,Month_Order,Continuous_Attendance_Num,Reward_Item_ID,Reward_Item_Count From "
              "Attendance_Continuous");
    Insert("Attendance_Day", "ID, Month, Day, Reward_Item_ID, Reward_Item_Count",
           "(1, 3, 9, 5, 100), (2, 3, 10, 5, 200)");
    // Rows 2 and 3 share month 3 and day 10. Asked by month and day, the table gives the first of
    // them, ID 2; asked by month alone, it gives the last row, with a count of 300.
    Insert("Attendance_Day", "ID, Month, Day, Reward_Item_ID, Reward_Item_Count", "(3, 3, 10, 6, 300)");
    Insert("Attendance_Continuous",
           "ID, Month, Month_Order, Continuous_Attendance_Num, Reward_Item_ID, "
           "Reward_Item_Count",
           "(1, 3, 1, 7, 5, 900), (2, 3, 2, 14, 6, 50)");
    const auto days = Build<AttendanceDay_Table>();
    const auto goals = Build<AttendanceContinuous_Table>();
    EXPECT_EQ(days->GetData(3, 10)->ID, 2);
    EXPECT_EQ(days->GetData(3)->Reward_Item_Count, 300);
    EXPECT_FALSE(days->GetData(4, 10));
    // The second key is the order within the month, not the number of days: order 2 leads to the
    // goal of 14 days, and order 3 has no row.
    EXPECT_EQ(goals->GetData(3, 2)->Continuous_Attendance_Num, 14);
    EXPECT_FALSE(goals->GetData(3, 3));
}

}  // namespace Game
