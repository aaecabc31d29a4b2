/*
 * Delivers quest replies as the server would send them and checks what the quest system writes
 * into the player's model and which events it raises. A list has to be delivered first, because it
 * installs the chapter and the daily set that the reward replies then mark. A reward reply carries
 * no quest kind, so the request made before it decides which set is marked. The last test steps
 * the clock to see when a due daily set is announced.
 */
#include "data/player/user_database.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "field/entities/models/environment_model.h"
#include "packets/quest_packets.h"
#include "protocol/messages/Quest.pb.h"
#include "tests/support/replies.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using CommonLib::Protocol::QUEST_DAILY;
using CommonLib::Protocol::QUEST_MAIN;

class QuestReplies : public TablesFixture, public Object {
protected:
    // The quest table is built before the quest system is added. The two handlers only count, so a
    // test can tell how often a list was installed or a renewal announced.
    QuestReplies() {
        Insert("Quest", "ID, Object_Count", "(11, 1), (12, 1), (21, 1), (22, 1), (23, 1)");
        // Chapter 1 has exactly two quests, 11 and 12, so a fitting list has two counts and two
        // reward marks.
        Insert("Quest_Main", "ID, Quest_ID1, Quest_ID2, Next_ID", "(1, 11, 12, 0)");
        Build<Quest_Table>();
        AddSystem<GameNetworkSystem, NetworkSystem>();
        quests = AddGameSystem<QuestSystem>();
        QuestSystem::Events()->Event_QuestList.Add(this, [this] { ++lists; });
        QuestSystem::Events()->Event_DailyQuestListUpdate.Add(this, [this] { ++renewals; });
    }

    // A list of chapter 1 and a daily set of three, renewed at the tick given.
    Ref<QuestListRecvPacket> List(int mainCounts, int64_t renewal = 0) {
        const auto list = MakeRef<QuestListRecvPacket>();
        list->questMain.set_mainid(1);
        for (int i = 0; i < mainCounts; ++i) list->questMain.add_counts(1);
        // The marks stay at two whatever mainCounts is, so any other number of counts makes a list
        // whose arrays do not match.
        for (int i = 0; i < 2; ++i) list->questMain.add_rewardchecks(0);
        list->questDaily.set_dailyid(1);
        list->questDaily.set_updatetimeticks(renewal);
        for (const int quest : {21, 22, 23}) {
            list->questDaily.add_questids(quest);
            list->questDaily.add_counts(1);
            list->questDaily.add_rewardchecks(0);
        }
        return list;
    }

    QuestDataModel& Model() { return *user->questModel; }

    Handle<QuestSystem> quests;
    int lists = 0;
    int renewals = 0;
};

TEST_F(QuestReplies, AListWhoseArraysDifferInLengthInstallsNothing) {
    // Three counts stand against two reward marks. The daily part is well formed, yet it is not
    // installed either, and no list event is raised.
    Deliver(List(3));
    EXPECT_EQ(Model().m_cMainQuestInfo->m_cChapterInfo->m_nID, 0);
    EXPECT_TRUE(Model().m_cDailyQuestInfo->m_lstSubQuestInfos.empty());
    EXPECT_EQ(lists, 0);

    Deliver(List(2));
    EXPECT_EQ(Model().m_cMainQuestInfo->m_lstSubQuestInfos.size(), 2u);
    EXPECT_EQ(Model().m_cDailyQuestInfo->m_lstSubQuestInfos.size(), 3u);
    EXPECT_EQ(lists, 1);
}

TEST_F(QuestReplies, ARewardMarksTheQuestAtItsIndexInTheKindAskedFor) {
    Deliver(List(2));
    const auto reward = [&](eReqQuestType type, int index) {
        // The request comes first because the reply holds only an index, and the same index could
        // mean a daily or a main quest.
        quests->ReqQuestReward(type, index);
        const auto reply = MakeRef<QuestRewardRecvPacket>();
        reply->rewardedIndex = index;
        Deliver(reply);
    };
    reward(QUEST_DAILY, 2);
    EXPECT_EQ(Model().m_cDailyQuestInfo->m_lstSubQuestInfos.at(2)->m_byReward, 1);
    EXPECT_EQ(Model().m_cMainQuestInfo->RewardedCount(), 0);
    // An index beyond the list marks nothing.
    reward(QUEST_MAIN, 5);
    EXPECT_EQ(Model().m_cMainQuestInfo->RewardedCount(), 0);
    // Index 0 is quest 11. Once it is claimed, the current quest moves on to 12.
    reward(QUEST_MAIN, 0);
    EXPECT_EQ(Model().GetCurSubQuestID(Define_UI::eQuestChapterType::Main), 12);

    // The total marks the chapter record of the kind asked for and leaves the main chapter's
    // record alone.
    quests->ReqQuestRewardTotal(QUEST_DAILY);
    Deliver(MakeRef<QuestRewardTotalRecvPacket>());
    EXPECT_EQ(Model().m_cDailyQuestInfo->m_cChapterInfo->m_byReward, 1);
    EXPECT_EQ(Model().m_cMainQuestInfo->m_cChapterInfo->m_byReward, 0);
}

TEST_F(QuestReplies, ADueDailySetIsAnnouncedHalfASecondLater) {
    // The clock is set first, since the renewal time below is counted back from the current tick.
    SetServerTime("2030-05-01 12:00");
    constexpr int64_t kSecond = 10'000'000;
    // The renewal lies ten seconds in the past, so the set is already due when the list arrives.
    Deliver(List(2, user->environmentModel->Get_CurrTick() - 10 * kSecond));
    // The two steps lie on either side of the half second: 0.3 s is too early, and 0.3 + 0.4 = 0.7
    // s is past it.
    StepSeconds(0.3f);
    EXPECT_EQ(renewals, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(quests->RefreshRemainTime(), 0);
    EXPECT_LT(quests->GetDailyQuestUpdateRemainTime(), 1);
}

}  // namespace Game
