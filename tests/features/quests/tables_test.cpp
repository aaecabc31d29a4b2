/*
 * Checks how quest, tutorial and achievement tables are read and how the player's models use them
 * to find the current quest, message or level. Rows go in first, then the table is built, and the
 * models look their records up in it. Several cases turn on gaps, such as empty slots between
 * quests or messages, chapter IDs without a row and levels past the last one. The rebuild test
 * adds rows later and builds the same table objects again.
 */
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/tables/achievement_table.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/tables/tutorial_tables.h"
#include "platform/core/log.h"
#include "protocol/messages/Quest.pb.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using QuestTables = TablesFixture;
using CommonLib::Protocol::QUEST_MAIN;

TEST_F(QuestTables, AChapterIsWorkedThroughInTheOrderOfItsSlots) {
    constexpr auto kMain = Define_UI::eQuestChapterType::Main;
    Insert("Quest", "ID, Object_Count", "(411, 1), (412, 3)");
    Insert("Quest_Main", "ID, Quest_ID1, Quest_ID2, Quest_ID15", "(1, 411, 0, 412)");
    Build<Quest_Table>();
    const auto quests = user->questModel;

    // Counts and marks follow the filled slots, not the slot numbers: 412 sits in slot 15 but
    // takes the second count, 2. The marks are one short, so 411 is claimed and 412 is not.
    quests->InitMainQuestChapterInfo(1, 0, {1, 2}, {1});
    const auto current = quests->GetCurQuestInfo(kMain);
    EXPECT_EQ(std::pair(current->m_nID, current->m_nGetCount), std::pair(412, 2));
    // One of the two quests is claimed, which makes a half. The 2 of 3 reached for quest 412 adds
    // nothing.
    EXPECT_EQ(quests->GetSubQuestProgress(QUEST_MAIN), 0.5f);
    EXPECT_FALSE(quests->IsRewardableSomethingQuest(kMain));

    // Quest 412 is already held, so its record is kept and the count grows by 1: 2 + 1 = 3, its
    // goal.
    quests->CreateSubQuestInfo(QUEST_MAIN, 412, 0, 1);
    EXPECT_TRUE(quests->IsRewardableSomethingQuest(kMain));
    // The chapter's own reward has to wait until quest 412 is claimed and not just finished.
    EXPECT_FALSE(quests->IsRewardableChapterQuest(QUEST_MAIN));

    current->m_byReward = 1;
    EXPECT_EQ(quests->GetCurSubQuestID(kMain), 0);
    EXPECT_TRUE(quests->IsRewardableChapterQuest(QUEST_MAIN));
    // With each quest claimed, the current record is the chapter's own, so this claims the chapter
    // and leaves nothing to take.
    quests->GetCurQuestInfo(kMain)->m_byReward = 1;
    EXPECT_FALSE(quests->IsRewardableSomethingQuest(kMain));
}

// Chapter 0 is a new player's, before the quest lesson opens the first; only an id that names no row is an error.
TEST_F(QuestTables, ChapterZeroIsNoChapterAndAnUnknownOneIsLogged) {
    Insert("Quest_Main", "ID", "(1)");
    std::string log;
    // SetSink hands back the sink it replaces. That one is put back before the checks, because
    // this one writes to a local string.
    const auto sink = Platform::Log::SetSink([&](Platform::Log::Level, std::string_view entry) { log += entry; });
    user->questModel->InitMainQuestChapterInfo(0, 0, {}, {});
    const std::string afterZero = log;
    user->questModel->InitMainQuestChapterInfo(7, 0, {}, {});
    Platform::Log::SetSink(sink);
    EXPECT_EQ(afterZero, "");
    // The unknown chapter is still taken over as the current one; the missing row only leads to
    // the log entry.
    EXPECT_EQ(user->questModel->m_cMainQuestInfo->m_cChapterInfo->m_nID, 7);
    EXPECT_NE(log.find("cant find data in Quest_Main TABLE : ID - 7"), std::string::npos);
}

// Each quest table builds its records anew from the rows the database holds then, in their order.
TEST_F(QuestTables, EachQuestTableBuildsItsRecordsAgainFromTheRowsInTheirOrder) {
    Insert("Quest", "ID, Reward_Item_IDs", "(7, '1,2')");
    Insert("Quest_Main", "ID, Quest_ID1", "(1, 7)");
    Insert("Quest_Daily", "ID", "(3)");
    Insert("QuestDialogue", "Family, Dialogue_Key_01", "(1, 'Hello')");
    const auto quests = Build<Quest_Table>();
    const auto chapters = Framework::GetTable<QuestMain_Table>();
    const auto dailies = Framework::GetTable<QuestDaily_Table>();
    const auto dialogues = Framework::GetTable<QuestDialog_Table>();
    EXPECT_EQ(quests->GetData(7)->Reward_Item_IDs, (std::vector<int>{1, 2}));
    // Only the first key was given, but the list has a place for each of the ten.
    EXPECT_EQ(dialogues->GetData(1)->Dialog_Keys.size(), 10u);

    Insert("Quest", "ID", "(5)");
    Insert("Quest_Main", "ID", "(2)");
    Insert("Quest_Daily", "ID", "(4)");
    Insert("QuestDialogue", "Family", "(2)");
    quests->BuildTable();
    chapters->BuildTable();
    dailies->BuildTable();
    dialogues->BuildTable();
    std::vector<int> ids;
    for (const auto& [id, row] : quests->GetContainer()) ids.push_back(id);
    // The order is that of the rows and not of the IDs, and row 7 is there once although it was
    // read twice.
    EXPECT_EQ(ids, (std::vector<int>{7, 5}));
    EXPECT_TRUE(chapters->GetData(2) && dailies->GetData(4) && dialogues->GetData(2));
    EXPECT_FALSE(quests->GetData(6));
}

TEST_F(QuestTables, TutorialMessagesFollowEachOtherAcrossEmptySlots) {
    Insert("Tutorial_Chapter", "ID, Chapter_Type, Type_ID, Tutorial_ID_01, Tutorial_ID_25",
           "(1, 1, 2, 7, 8), (2, 1, 0, 9, 0), (3, 2, 0, 10, 0)");
    const auto chapters = Build<TutorialChapter_Table>();
    // Message 7 is in slot 1 and 8 in slot 25, so the empty slots between them are skipped. The
    // last message and one that is not in the chapter both give 0.
    for (const auto& [shown, next] : {std::pair(7, 8), {8, 0}, {99, 0}}) {
        user->m_cTutorialDataModel->SetLastTutorialID(shown);
        EXPECT_EQ(chapters->GetCurTutorialID(1), next) << shown;
    }
    // Only chapter 2 is of type 1 and has no follower. Chapter 1 leads on to 2, chapter 3 is of
    // another type, and 0 has no row.
    for (const int chapter : {0, 1, 2, 3}) EXPECT_EQ(chapters->IsCompleteScenarioTutorial(chapter), chapter == 2);
}

TEST_F(QuestTables, AnAchievementWorksOnItsNextLevelAndKeepsTheLast) {
    Insert("Achievement", "ID, Object_Type, Level, Object_Count", "(1, 4, 1, 10), (2, 4, 2, 50), (3, 15, 1, 1)");
    EXPECT_FALSE(Build<AchievementTable>()->GetCurrAchievement(eAchievementType::Get_Item_Check, 1));

    // The count is 10 and no level is claimed, so level 1 with its goal of 10 is the one worked
    // on.
    AchievementInstData life(eAchievementType::Product_Life, 10, 0);
    EXPECT_TRUE(life.IsRewardable());
    // With level 1 claimed, the goal becomes the 50 of level 2, and 10 is too few.
    life.SetRewardLevel(1);
    EXPECT_FALSE(life.IsRewardable());
    life.SetCount(50);
    // There is no level 3, so the record of level 2 stays. Its goal is met, but it is already
    // claimed and gives no second reward.
    life.SetRewardLevel(2);
    EXPECT_EQ(life.tableData.value().Level, 2);
    EXPECT_FALSE(life.IsRewardable());
}

}  // namespace Game
