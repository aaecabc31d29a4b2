/*
 * Checks the arguments that quest titles are filled with, and the achievement records made from a
 * server reply. The quest system turns a kind, a target and a count into a list of strings, with a
 * flag that chooses the main screen's coloured form. The achievement system writes its records
 * into the account, where the last test reads them.
 */
#include "data/player/account_model.h"
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/systems/achievement_system.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/achievement_table.h"
#include "features/quests/tables/quest_tables.h"
#include "protocol/messages/Achievement.pb.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using QuestTexts = TablesFixture;

TEST_F(QuestTexts, ATitleGetsTheTargetsNameAndTheCountUnlessTheKindIsDoneOnce) {
    // The table is built without any quest rows, since kind, target and count are passed in
    // directly.
    Build<Quest_Table>();
    const auto quests = AddGameSystem<QuestSystem>();
    using Arguments = std::vector<std::string>;
    struct Case {
        eQuestType kind;
        int target;
        int count;
        Arguments arguments;
    };
    // None of these targets has a row: fish and zones then stand as their ids, other kinds show no name.
    for (const Case& c : std::vector<Case>{
             {eQuestType::Build, 0, 5, {"5"}},
             {eQuestType::Build_Once, 0, 5, {}},
             {eQuestType::Summon, 9, 2, {"9", "2"}},
             {eQuestType::Summon_Once, 9, 2, {}},
             {eQuestType::Expedition_Target_Clear, 3, 2, {"3", "2"}},
             {eQuestType::Expedition_Target_Complete, 3, 2, {}},
             {eQuestType::Harvest_Life, 0, 1, {"1"}},
             {eQuestType::Local_Expand, 4, 1, {"1"}},
         }) {
        // Kinds done once give an empty list even when a target and a count are passed.
        EXPECT_EQ(quests->GetQuestDescByQuestObjectType(c.kind, c.target, c.count, false), c.arguments)
            << EnumName(c.kind);
    }
}

TEST_F(QuestTexts, OnTheMainScreenAMissingFishOrZoneStandsAsItsIdInTheTargetColour) {
    Build<Quest_Table>();
    const auto quests = AddGameSystem<QuestSystem>();
    const std::vector<std::string> expected{"<color=#ffff00>9<color=#ffffff>", "2"};
    // Only the name gets the colour, and the closing tag sets white again; the count stays plain.
    EXPECT_EQ(quests->GetQuestDescByQuestObjectType(eQuestType::Summon, 9, 2, true), expected);
    EXPECT_EQ(quests->GetQuestDescByQuestObjectType(eQuestType::Expedition_Target_Clear, 9, 2, true), expected);
}

TEST_F(QuestTexts, AnAchievementListFillsEveryCountedKind) {
    Insert("Achievement", "ID, Object_Type, Level, Object_Count",
           "(1, 3, 1, 1), (2, 3, 2, 5), (3, 4, 1, 10), (4, 15, 1, 1)");
    Build<AchievementTable>();
    CommonLib::Protocol::Achievement_List_Response reply;
    // The reply names only type 3. Its count of 5 with level 1 claimed meets the goal of level 2,
    // which is also 5, so that level can be claimed.
    auto& grown = *reply.add_achievements();
    grown.set_type(3);
    grown.set_count(5);
    grown.set_rewardlevel(1);
    AchievementSystem::FillAchievementList(reply);

    const auto& records = user->account->AchievementDic;
    // The other kinds get a record as well, even those without a row in the table, while
    // Get_Item_Check gets none.
    EXPECT_EQ(records.count(), 14);
    EXPECT_FALSE(records.Get(eAchievementType::Get_Item_Check));
    const auto kept = records.Get(eAchievementType::Fish_Levelup_Level3_All);
    EXPECT_EQ(kept->count(), 5);
    EXPECT_EQ(kept->tableData.value().Level, 2);
    EXPECT_TRUE(kept->IsRewardable());
    // A kind the reply leaves out starts with a count of 0 and works on level 1.
    const auto life = records.Get(eAchievementType::Product_Life);
    EXPECT_EQ(life->count(), 0);
    EXPECT_EQ(life->tableData.value().Level, 1);
}

}  // namespace Game
