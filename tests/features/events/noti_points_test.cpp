/*
 * Checks when the red and new marks of the interface light up and go out. The first test sets
 * marks by hand; the others put quests, achievements, recipes, pass records or attendance flags
 * into the player's models and see what the mark system or the quest list makes of them. A red
 * mark is stored state, so after a change of data the check has to run again before the mark is
 * read. Attendance differs: it is worked out when asked.
 */
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "features/events/models/attendance_data_model.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/tables/event_pass_table.h"
#include "features/fish/models/fish_records.h"
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/tables/achievement_table.h"
#include "features/quests/tables/quest_tables.h"
#include "packets/auth_packets.h"
#include "packets/quest_packets.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Quest.pb.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using Red = Define_UI::eNotiRedPoint;
using New = Define_UI::eNotiNewPoint;

class NotiPoints : public TablesFixture {
protected:
    void Make() {
        // The quest table is built here, so a test has to insert its quest rows before it calls
        // Make.
        Build<Quest_Table>();
        marks = AddGameSystem<NotiPointSystem>();
        marks->NotiPointSystemEvent()->Event_NotiRedPoint.Add(marks.Get(), [this] { ++raised; });
    }

    Handle<NotiPointSystem> marks;
    int raised = 0;
};

TEST_F(NotiPoints, TheSummonDotShowsOnceARunAndTheListsKeepOneOfEach) {
    Make();
    marks->SetNotiRedPoint(Red::SummonFish, true);
    EXPECT_TRUE(marks->IsOnNotiRedPoint(Red::SummonFish));
    // Once this dot has been shown and cleared, setting it again has no effect. EtcPeace below,
    // cleared first and then set, does light.
    marks->SetNotiRedPoint(Red::SummonFish, false);
    marks->SetNotiRedPoint(Red::SummonFish, true);
    EXPECT_FALSE(marks->IsOnNotiRedPoint(Red::SummonFish));
    marks->SetNotiRedPoint(Red::EtcPeace, false);
    marks->SetNotiRedPoint(Red::EtcPeace, true);
    EXPECT_TRUE(marks->IsOnNotiRedPoint(Red::EtcPeace));

    for (const int id : {4, 4, 5}) {
        marks->SetNotiNewPointSkinThemes(id);
        marks->SetNotiNewPointEtcs(id);
    }
    EXPECT_EQ(marks->m_lstNewSkinThemes, (std::vector{4, 5}));
    EXPECT_EQ(marks->m_isNewEtcItems, (std::vector{4, 5}));
    // Clearing a mark also silences the ids gathered for it: 4 was added above and no longer
    // counts as new.
    marks->SetNotiNewPoint(New::UnLockGroupSkinBuy, false);
    marks->SetNotiNewPoint(New::EtcPeace, false);
    EXPECT_FALSE(marks->IsOnNotiNewPointSkinThemes());
    EXPECT_FALSE(marks->IsOnNotiNewPointEtc(4));
}

TEST_F(NotiPoints, RepliesRecheckQuestAndAchievementDotsButLoginRepliesDoNot) {
    Insert("Quest", "ID, Object_Type, Object_Count", "(411, 13, 2)");
    Insert("Quest_Main", "ID, Quest_ID1", "(1, 411)");
    Insert("Achievement", "ID, Object_Type, Level, Object_Count", "(1, 4, 1, 10), (2, 13, 1, 1)");
    Make();
    // The quest has counted 2 of the 2 it needs and its reward is still open, so there is
    // something to light before the first reply comes.
    user->questModel->InitMainQuestChapterInfo(1, 0, {2}, {0});
    user->account->AchievementDic.Set(eAchievementType::Watch_Ad,
                                      MakeRef<AchievementInstData>(eAchievementType::Watch_Ad, 5, 1));

    // The quest is ready already, yet this reply starts no check: no event is raised and the dot
    // stays dark.
    marks->CheckNotiPoint(MakeRef<TimeGetRecvPacket>());
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(marks->IsOnNotiRedPoint(Red::RewardableMainQuest));

    // The last level of Watch_Ad is taken, so its count lights nothing.
    marks->CheckNotiPoint(MakeRef<QuestRewardRecvPacket>());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(marks->IsOnNotiRedPoint(Red::RewardableMainQuest));
    EXPECT_FALSE(marks->IsOnNotiRedPoint(Red::RewardableAchievement));

    // Ten of the ten that the first level asks for, with no level taken yet: reaching the count
    // exactly is enough.
    user->account->AchievementDic.Set(eAchievementType::Product_Life,
                                      MakeRef<AchievementInstData>(eAchievementType::Product_Life, 10, 0));
    // One of two no longer suffices, so the next check has to put a lit dot out as well as light
    // another.
    user->questModel->GetCurQuestInfo(Define_UI::eQuestChapterType::Main)->m_nGetCount = 1;
    marks->CheckNotiPoint();
    EXPECT_TRUE(marks->IsOnNotiRedPoint(Red::RewardableAchievement));
    EXPECT_FALSE(marks->IsOnNotiRedPoint(Red::RewardableMainQuest));
}

TEST_F(NotiPoints, TheSummonDotAsksForAStoredInputByItsOwnID) {
    // Recipe 1 takes 30 Life and two pieces of item 700, which is no currency and no stored product.
    Insert("Item", "ID, Item_Type", "(1, 1), (700, 15)");
    Insert("Fish_Recipe", "Recipe_ID, Recipe_Group_ID, Item_IDs, Item_Counts", "(1, 1, '1,700', '30,2')");
    Insert("Fish_DecoPoint", "ID, Recipe_ID, Fish_Permit_Count, Require_DecoPoint", "(1, 1, 3, 0)");
    Insert("Constant", "Constant_Type, Value", "(64, 3), (65, 600), (98, 5)");
    Build<Items_Table>();
    AddGameSystem<UserAccountSystem>();
    Make();
    // Exactly the 30 that the recipe needs, so the stored item alone decides the two checks below.
    user->account->userLife = 30;
    auto recipe = MakeRef<RecipeDataClass>();
    recipe->recipeID = 1;
    recipe->isOpen = true;
    user->userHouseModel->user_FishRecipeList.push_back(recipe);

    user->userHouseModel->user_Stored_Product_List.Set(700, 1);
    marks->CheckNotiPoint();
    EXPECT_FALSE(marks->IsOnNotiRedPoint(Red::SummonFish));
    user->userHouseModel->user_Stored_Product_List.Set(700, 2);
    marks->CheckNotiPoint();
    // The rule of showing once a run doesn't stand in the way: the earlier check left the dot
    // dark, so this is its first showing.
    EXPECT_TRUE(marks->IsOnNotiRedPoint(Red::SummonFish));
    EXPECT_TRUE(marks->IsOnNotiRedPointRecipe(1));
}

TEST_F(NotiPoints, ThePassDotCountsTheLevelsOfTheRunningSeasonOnly) {
    Insert("EventPass_Info", "ID, Event_Pass_Day_Start, Event_Pass_Day_End, Event_Pass_Point_ID",
           "(1, '2030-04-01', '2030-05-01', 401), (2, '2030-05-01', '2030-06-01', 402)");
    Insert("EventPass_Point_Reward", "ID, Event_Pass_ID, Level, Event_Pass_Point", "(1, 1, 1, 50), (2, 2, 1, 50)");
    Build<EventPassTable>();
    Make();
    SetServerTime("2030-05-10 12:00");
    // 60 of item 402, the points of season 2, pass the 50 for its level 1, so the list of claimed
    // levels decides the dot.
    user->userHouseModel->user_Stored_Product_List.Set(402, 60);
    const auto season = [&](int id, std::vector<int> claimed) {
        auto record = MakeRef<AccountModel::EventPassDatas>();
        record->eventID = id;
        record->rewardNormals = std::move(claimed);
        user->account->userEventPassData.Set(id, record);
    };
    // The ended season was left with its level unclaimed; the running one has claimed its own.
    season(1, {});
    season(2, {1});
    marks->CheckEventPassData();
    EXPECT_FALSE(marks->IsOnNotiRedPoint(Red::EventPass));
    // Setting the same id replaces the record, so season 2 goes from level 1 claimed to nothing
    // claimed.
    season(2, {});
    marks->CheckEventPassData();
    EXPECT_TRUE(marks->IsOnNotiRedPoint(Red::EventPass));
}

TEST_F(NotiPoints, APassReplyListsEachPermanentChallengeOnceWhateverTheLengthOfItsLists) {
    Insert("EventPass_Info", "ID, Event_Pass_Day_Start, Event_Pass_Day_End", "(4, '2030-05-01', '2030-06-01')");
    Insert("EventPass_Quest", "Event_Pass_ID, Quest_Day_Type, Quest_ID1, Quest_ID2, Quest_ID3, Quest_ID4",
           "(4, 2, 21, 22, 23, 24)");
    Insert("Quest", "ID, Object_Type, Object_Count", "(21, 13, 9), (22, 13, 9), (23, 13, 9), (24, 13, 9)");
    Build<EventPassTable>();
    Make();
    // Feeds one reply through the account and reads back the id, count and reward mark of each
    // challenge. The calls share one model, so the second also shows that a reply replaces the
    // list instead of adding to it.
    const auto listed = [&](std::vector<int> counts, std::vector<int> checks) {
        Protocol::EventPass_Info_Response reply;
        reply.set_eventid(4);
        for (const int count : counts) reply.mutable_main()->add_counts(count);
        for (const int check : checks) reply.mutable_main()->add_rewardchecks(check);
        user->account->SetEventPassData(&reply);
        std::vector<std::tuple<int, int, int>> entries;
        for (const auto& info : user->questModel->mainEventPassInfo()) {
            entries.emplace_back(info->m_nID, info->m_nGetCount, info->m_byReward);
        }
        return entries;
    };
    using Entries = std::vector<std::tuple<int, int, int>>;
    // Six counts meet four challenges: the surplus 5 and 6 are ignored, and so are their marks.
    EXPECT_EQ(listed({1, 2, 3, 4, 5, 6}, {1, 0, 0, 0, 1, 1}),
              (Entries{{21, 1, 1}, {22, 2, 0}, {23, 3, 0}, {24, 4, 0}}));
    // A record saved before the pass had its last challenges has counted nothing of them and taken nothing.
    EXPECT_EQ(listed({7, 8}, {1}), (Entries{{21, 7, 1}, {22, 8, 0}, {23, 0, 0}, {24, 0, 0}}));
}

TEST_F(NotiPoints, TheAttendanceDotFollowsTheGameDay) {
    Insert("Constant", "Constant_Type, Value", "(98, 5)");
    Make();
    auto& attendance = *user->m_cAttendanceDataModel;
    attendance.m_isCheckToday = true;
    attendance.m_isCheckContinuous = true;
    // The game day turns at 05:00, so 04:30 on 2 May still belongs to 1 May.
    for (const auto& [moment, lit] : {std::pair("2030-05-02 04:30", false), {"2030-05-02 05:00", true}}) {
        SetServerTime(moment);
        EXPECT_EQ(marks->isAttendaceRedPoint(), lit) << moment;
    }
    // With today and the continuous check done, yesterday's flag was what kept the dot lit. An
    // unchecked today lights it again on its own.
    attendance.m_isCheckYesterday = true;
    EXPECT_FALSE(marks->isAttendaceRedPoint());
    attendance.m_isCheckToday = false;
    EXPECT_TRUE(marks->isAttendaceRedPoint());
}

}  // namespace Game
