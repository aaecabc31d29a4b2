/*
 * Drives quest, trophy and tutorial progress through the systems that keep it and reads the
 * results back from the player's models. Quest counts move in three ways here: by a check of the
 * player's state, by a change of a stored item, and by a server reply handed to QuestCheck. The
 * advert test feeds the same replies to the achievement system as well, to hold both counts in
 * step. The tutorial tests step through chapters with Play, where 0 stands for the scenario and
 * another number for a trigger kind. Both fixtures build their table before they add the system
 * that works with it.
 */
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/achievement_system.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/tables/tutorial_tables.h"
#include "packets/auth_packets.h"
#include "packets/clean_packets.h"
#include "packets/event_packets.h"
#include "packets/expedition_packets.h"
#include "packets/fish_packets.h"
#include "packets/landmark_packets.h"
#include "packets/production_packets.h"
#include "packets/quest_packets.h"
#include "packets/shop_packets.h"
#include "protocol/messages/Quest.pb.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using CommonLib::Protocol::QUEST_DAILY;
using CommonLib::Protocol::QUEST_MAIN;

// Gives the player one daily quest for each kind a test asks for, so that a count can be read by
// kind alone. Hold has to run first in a test, since it creates both the quests and the system
// that counts them.
class QuestProgress : public TablesFixture {
protected:
    // Quest id = 100 + kind, aimed at target 7.
    void Hold(std::initializer_list<eQuestType> kinds) {
        std::string rows;
        for (const eQuestType kind : kinds) {
            if (!rows.empty()) rows += ", ";
            // A kind of value 3 becomes the row (103, 3, 7, 5): quest 103, aimed at target 7 with
            // a goal of 5.
            rows += "(" + std::to_string(100 + static_cast<int>(kind)) + ", " + std::to_string(static_cast<int>(kind)) +
                    ", 7, 5)";
        }
        Insert("Quest", "ID, Object_Type, Object_Type_ID, Object_Count", rows);
        Insert("Constant", "Constant_Type, Value", "(77, 99)");  // stack size
        Build<Quest_Table>();
        // The quests start unclaimed and with a count of 0, so each count a test reads was made by
        // that test.
        for (const eQuestType kind : kinds) user->questModel->CreateSubQuestInfo(QUEST_DAILY, Id(kind), 0, 0);
        quests = AddGameSystem<QuestSystem>();
    }
    static int Id(eQuestType kind) { return 100 + static_cast<int>(kind); }
    int Count(eQuestType kind) const { return user->questModel->GetSubQuestInfo(QUEST_DAILY, Id(kind))->m_nGetCount; }
    void SetCount(eQuestType kind, int count) {
        user->questModel->GetSubQuestInfo(QUEST_DAILY, Id(kind))->m_nGetCount = count;
    }

    Handle<QuestSystem> quests;
};

TEST_F(QuestProgress, StateKindsFollowThePlayerAndLoginRepliesCountNothing) {
    Hold({eQuestType::User_Level_Check, eQuestType::Product_Check, eQuestType::Local_Expand, eQuestType::Fish_Levelup});
    user->account->SetUserLevel(4);
    // The shared target 7 is read by kind: here it is the stored item, and below it is the area to
    // be opened.
    user->userHouseModel->Set_Storage_Item_Count(7, 3);
    user->account->SetOpenArea(7);

    // The level is already 4, so a count of 0 after this reply shows that it did not set off a
    // check of the state.
    quests->QuestCheck(MakeRef<TimeGetRecvPacket>());
    EXPECT_EQ(Count(eQuestType::User_Level_Check), 0);

    // Without a reply the check reads the state itself: the level, the stored amount of item 7,
    // and 1 for an area that has been reached.
    quests->QuestCheck();
    EXPECT_EQ(Count(eQuestType::User_Level_Check), 4);
    EXPECT_EQ(Count(eQuestType::Product_Check), 3);
    EXPECT_EQ(Count(eQuestType::Local_Expand), 1);

    // Local_Expand keeps its count when the area is not reached.
    user->account->SetOpenArea(2);
    // The count is put in by hand so that a check which wrote 0 for the unreached area would show.
    SetCount(eQuestType::Local_Expand, 1);
    quests->QuestCheck();
    EXPECT_EQ(Count(eQuestType::Local_Expand), 1);
}

TEST_F(QuestProgress, StoredItemChangesCountBothWays) {
    Hold({eQuestType::Product, eQuestType::Use_Item, eQuestType::Get_Piece});
    // No QuestCheck is called in this test: setting a stored count is enough to move the quests.
    auto& house = *user->userHouseModel;
    house.Set_Storage_Item_Count(7, 5);  // stored for the first time: the whole count
    house.Set_Storage_Item_Count(8, 9);  // another item
    EXPECT_EQ(Count(eQuestType::Product), 5);
    EXPECT_EQ(Count(eQuestType::Get_Piece), 5);
    // The fall from 5 to 2 lowers the product quest to 2 and adds the 3 items gone to the use
    // quest.
    house.Set_Storage_Item_Count(7, 2);
    EXPECT_EQ(Count(eQuestType::Product), 2);
    EXPECT_EQ(Count(eQuestType::Use_Item), 3);
}

TEST_F(QuestProgress, RepliesAddByTheirOwnRules) {
    Hold({eQuestType::Local_Giantclam, eQuestType::Fish_Levelup, eQuestType::Fish_Levelup_Level3,
          eQuestType::Fish_Levelup_Level3_All, eQuestType::Watch_AD});
    // The level-up replies below name the fish only by its UID, 55. It has to live in the house
    // for the quests to learn that it is fish 7, their target.
    user->userHouseModel->AddFish(7, 55, CommonLib::Protocol::Fish_eStatus_WORLD, 0, 3, 0, 0, false, 0, false);

    const auto clam = MakeRef<LandmarkGiantCalmRecvPacket>();
    clam->netResponse = MakeRef<LandmarkGiantCalmRecvPacket::Response>();
    // The clam quest grows by the number of items in the reply, not by one for each reply.
    for (int i = 0; i < 4; ++i) clam->netResponse->add_viewitems();
    quests->QuestCheck(clam);
    EXPECT_EQ(Count(eQuestType::Local_Giantclam), 4);

    // Both replies count as a level-up, but only the one that reaches level 3 counts for the two
    // level 3 kinds, hence 2, 1 and 1.
    for (const int level : {2, 3}) {
        const auto levelUp = MakeRef<FishLevelUpRecvPacket>();
        levelUp->FishUID = 55;
        levelUp->GrowthLevel = level;
        quests->QuestCheck(levelUp);
    }
    EXPECT_EQ(Count(eQuestType::Fish_Levelup), 2);
    EXPECT_EQ(Count(eQuestType::Fish_Levelup_Level3), 1);
    EXPECT_EQ(Count(eQuestType::Fish_Levelup_Level3_All), 1);
    EXPECT_EQ(Count(eQuestType::Watch_AD), 0);
}

// The quest's and the trophy's lists of the replies that spend an advert are kept apart, and must agree.
TEST_F(QuestProgress, TheRepliesThatSpendAnAdvertCountOnceForTheQuestAndTheTrophyAndNoOthersDo) {
    Hold({eQuestType::Watch_AD});
    const auto achievements = AddGameSystem<AchievementSystem>();
    // The trophy starts with a count of 0 and no level claimed, level with the quest, so the two
    // can be compared directly.
    const auto trophy = MakeRef<AchievementInstData>(eAchievementType::Watch_Ad, 0, 0);
    user->account->AchievementDic.Set(eAchievementType::Watch_Ad, trophy);
    // Both systems get the very same reply object, so a difference between the counts can only
    // come from their own rules.
    const auto hear = [&](const Ref<NetRecvPacket>& reply) {
        quests->QuestCheck(reply);
        achievements->AchievementCheck(reply);
    };

    const std::vector<Ref<NetRecvPacket>> adverts = {MakeRef<AttendanceUpdateContinueRecvPacket>(),
                                                     MakeRef<AttendanceRewardYesterdayRecvPacket>(),
                                                     MakeRef<ExpeditionSubTimeRecvPacket>(),
                                                     MakeRef<FishDeliverySubTimeRecvPacket>(),
                                                     MakeRef<ReqProductionFarmlandSubTimeRecvPacket>(),
                                                     MakeRef<CleanFixRewardRecvPacket>()};
    for (const Ref<NetRecvPacket>& advert : adverts) {
        // The trophy is compared with the quest's earlier count too, so this also fails when the
        // two have drifted apart.
        const int before = Count(eQuestType::Watch_AD);
        hear(advert);
        EXPECT_EQ(Count(eQuestType::Watch_AD), before + 1) << advert->_GetLogBody();
        EXPECT_EQ(trophy->count(), before + 1) << advert->_GetLogBody();
    }
    // A pollutant's wait cut short and a box bought for an advert are not counted.
    const std::vector<Ref<NetRecvPacket>> others = {MakeRef<CleanSubTimeRecvPacket>(), MakeRef<EtcADBuyRecvPacket>(),
                                                    MakeRef<QuestSharePictureRecvPacket>()};
    for (const Ref<NetRecvPacket>& other : others) {
        hear(other);
        // The six adverts above counted once each, and the total must stay at 6.
        EXPECT_EQ(Count(eQuestType::Watch_AD), 6) << other->_GetLogBody();
        EXPECT_EQ(trophy->count(), 6) << other->_GetLogBody();
    }
}

// Sets up a small set of chapters to play. Chapters 1, 5, 6 and 7 are of type 1 and form the
// scenario, where Type_ID names the chapter that follows and 0 ends the chain. Chapters 20 and 21
// are of type 2 and are started by trigger kinds 1 and 2.
class TutorialPlay : public TablesFixture {
protected:
    void SetUp() override {
        // Chapter 6 makes a fish; 5 comes before it and rewards a quest.
        Insert(
            "Tutorial_Chapter",
            "ID, Chapter_Type, Type_ID, TutoContinue_Type, TutoTrigger_Type, Tutorial_ID_01, Tutorial_ID_02",
            "(1, 1, 5, 1, 0, 101, 102), (5, 1, 6, 5, 0, 501, 0), (6, 1, 7, 6, 0, 601, 602), (7, 1, 0, 7, 0, 0, 702), "
            "(20, 2, 411, 0, 1, 2001, 2002), (21, 2, 0, 0, 2, 0, 2102)");
        Build<TutorialChapter_Table>();
        tutorials = AddGameSystem<TutorialSystem>();
    }
    TutorialDataModel& Model() const { return *user->m_cTutorialDataModel; }

    Handle<TutorialSystem> tutorials;
};

TEST_F(TutorialPlay, TheScenarioWalksItsChainAndEnds) {
    EXPECT_TRUE(tutorials->IsPlayingTutorial());
    // Each call moves on by one message and keeps it as the last one shown, so repeated calls walk
    // through 101 and 102.
    EXPECT_TRUE(tutorials->Play(0));
    EXPECT_EQ(Model().m_nLastTutorialID, 101);
    EXPECT_TRUE(tutorials->Play(0));
    EXPECT_EQ(Model().m_nLastTutorialID, 102);

    // The chapter's last message shown: it is recorded and the next chapter starts.
    EXPECT_TRUE(tutorials->Play(0));
    EXPECT_EQ(std::pair(Model().m_nLastTutorialChapterID, Model().m_nLastTutorialID), std::pair(1, 501));

    // A chapter whose first slot is empty counts as played, and as the last it ends the chain.
    Model().SetLastTutorialChapterID(6);
    Model().SetLastTutorialID(0);
    // With chapter 6 done, a fish has to be on its way, or the chapter would be played again. With
    // one, play moves on to chapter 7, whose first slot is empty although its second holds 702.
    user->userHouseModel->user_FishDeliveryData->fishID = 3;
    EXPECT_FALSE(tutorials->Play(0));

    Model().SetLastTutorialChapterID(7);
    EXPECT_FALSE(tutorials->Play(0));
    EXPECT_FALSE(tutorials->IsPlayingTutorial());

    // No row has the ID 99, so there is no following chapter to find and nothing plays.
    Model().SetLastTutorialChapterID(99);
    EXPECT_FALSE(tutorials->Play(0));
}

TEST_F(TutorialPlay, ARestartWithoutAFishOnItsWayMakesTheFishAgain) {
    Model().SetLastTutorialChapterID(6);
    EXPECT_TRUE(tutorials->Play(0));
    // The recorded chapter is set back from 6 to 5, so that chapter 6 is the next one again, and
    // its first message is shown.
    EXPECT_EQ(std::pair(Model().m_nLastTutorialChapterID, Model().m_nLastTutorialID), std::pair(5, 601));
}

TEST_F(TutorialPlay, TriggerChaptersPlayWhateverTheirFlag) {
    // The number is a set of bits, one for each trigger kind: 74 = 2 + 8 + 64, which are bits 1, 3
    // and 6.
    Model().SetTriggerTuto(74);
    for (int kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(Model().m_dicTriggerTutoInfos.Get(static_cast<eTutoTriggerType>(kind)),
                  kind == 1 || kind == 3 || kind == 6);
    }
    // Kind 1 has its flag set and chapter 20 plays all the same. It has two messages, so the third
    // call finds nothing left, and kind 4 has no chapter at all.
    EXPECT_TRUE(tutorials->Play(1));
    EXPECT_EQ(Model().m_nLastTutorialID, 2001);
    EXPECT_TRUE(tutorials->Play(1));
    EXPECT_FALSE(tutorials->Play(1));
    EXPECT_FALSE(tutorials->Play(4));
    // Nor does a trigger chapter whose first slot is empty play anything.
    Model().SetLastTutorialID(0);
    // Chapter 21 holds 2102 in its second slot, but the empty first slot already ends it.
    EXPECT_FALSE(tutorials->Play(2));
}

}  // namespace Game
