// Quests, achievements, landmarks, expeditions, the calendar and the event pass.
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Landmark.pb.h"
#include "protocol/messages/Quest.pb.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using ServerProgress = ServerTest;

// The order of calls carries this test. A chapter's quests have to be claimed one by one, then the
// total reward, and only then can the next chapter open, so each step is first tried too early and
// must be refused. The quest and the achievement are both asked for before any time has passed,
// and both pay later with no change to the request.
TEST_F(ServerProgress, AChapterIsCountedPaidAndFollowed) {
    Play(Account().Item(200, 2));
    EXPECT_EQ(Refused<Quest_Reward_Response>(Op::Quest_Reward, "Type: QUEST_MAIN"), "QUEST_REWARD_COUNT_NOT_COMPLETED");
    // The payload is written as raw protobuf: 08 is the tag of field 1 as a varint and 04 its
    // value. It goes through Send instead of Refused because the HTTP status itself, 202, is under
    // test.
    EXPECT_EQ(Send(Op::Achievement_Reward, "\x08\x04").status, 202);
    // Three minutes and the life update bring the first count to 30. The update has to come before
    // the list is read, since it is the call that follows the jump in time here.
    SkipTime(3 * kMinute);
    Ask<Update_Life_Response>(Op::Account_Update_Life);
    EXPECT_TRUE(
        Holds(Ask<Quest_List_Response>(Op::Quest_List),
              "Main { MainID: 1 Counts: [30, 2] RewardChecks: [0, 0] } Daily { QuestIDs: [21, 11] Counts: [0, 0] }"));
    // No Index is given, so the request means index 0, the first entry in Counts and RewardChecks.
    // The later claim names Index 1 for the second.
    EXPECT_TRUE(Holds(Ask<Quest_Reward_Response>(Op::Quest_Reward, "Type: QUEST_MAIN"), "NerovaCash: 3 Exp: 4"));
    EXPECT_EQ(Refused<Quest_Reward_Response>(Op::Quest_Reward, "Type: QUEST_MAIN"), "QUEST_REWARD_ALREADY_REWARDED");
    // One of the two quests is still unclaimed at this point, so the total is refused. After index
    // 1 is claimed, the same request succeeds.
    EXPECT_EQ(Refused<Quest_Reward_Total_Response>(Op::Quest_Reward_Total, "Type: QUEST_MAIN"),
              "QUEST_TOTAL_REWARD_FAIL");
    EXPECT_EQ(Ask<Quest_Reward_Response>(Op::Quest_Reward, "Type: QUEST_MAIN Index: 1").rewardedindex(), 1);
    EXPECT_EQ(Refused<Quest_Open_Main_Response>(Op::Quest_Open_Main), "QUEST_OPEN_MAIN_NOT_TOTAL_REWARDED_YET");
    EXPECT_EQ(Ask<Quest_Reward_Total_Response>(Op::Quest_Reward_Total, "Type: QUEST_MAIN").seaweed(), 8);
    EXPECT_EQ(Ask<Quest_Open_Main_Response>(Op::Quest_Open_Main).updatedmainid(), 2);
    EXPECT_TRUE(
        Holds(Ask<Achievement_Reward_Response>(Op::Achievement_Reward, "Type: 4"), "RewardLevel: 1 NerovaCash: 9"));
}

// The clock starts at 12:00 on 2030-06-10, so the next refresh is 04:00 the following morning, 16
// hours on. Skipping exactly that long lands on the refresh itself and shows that the new day
// includes its first moment.
TEST_F(ServerProgress, DailyQuestsStartAgainAtTheRefreshHour) {
    Play(Account());
    EXPECT_EQ(Ask<Quest_List_Response>(Op::Quest_List).daily().updatetimeticks(), ParseDate("2030-06-11 04:00:00"));
    Ask<Quest_Take_Picture_Response>(Op::Quest_Take_Picture);
    // The picture has to count before the skip. Without this check, the 0 expected after the
    // refresh would also pass if pictures were never counted.
    EXPECT_EQ(Ask<Quest_Update_Response>(Op::Quest_Update).daily().counts(0), 1);
    SkipTime(16 * kHour);
    EXPECT_EQ(Ask<Quest_Update_Response>(Op::Quest_Update).daily().counts(0), 0);
}

// Seeded buildings get their uids in the order they are added: 8002 becomes 3 and 8004 becomes 4.
// The requests below rely on this, so adding something else to the account first would shift them.
TEST_F(ServerProgress, LandmarksPayAndCoolDown) {
    Play(Account().Building(8002).Building(8004));
    EXPECT_EQ(Ask<Landmark_Reward_CoralTree_Response>(Op::Landmark_Reward_CoralTree, "BuildingUID: 3").coral(), 25);
    EXPECT_EQ(Refused<Landmark_Reward_CoralTree_Response>(Op::Landmark_Reward_CoralTree, "BuildingUID: 3"),
              "LANDMARK_REWARD_CORALTREE_INVALID_TIME");
    Ask<Landmark_Reward_LightHouse_Response>(Op::Landmark_Reward_LightHouse, "BuildingUID: 4");
    // The lighthouse is claimed first and then retried. The retry pays once, and a second retry at
    // the same moment is refused for its time.
    const Op retry = Op::Landmark_Reward_LightHouse_Retry;
    EXPECT_EQ(Ask<Landmark_Reward_LightHouse_Retry_Response>(retry, "BuildingUID: 4").nerovacash(), 10);
    EXPECT_EQ(Refused<Landmark_Reward_LightHouse_Retry_Response>(retry, "BuildingUID: 4"),
              "LANDMARK_REWARD_LIGHTHOUSE_INVALID_TIME");
}

// Cash falls from 10 to 3, so three cash draws cost 7 together. That does not divide by three, so
// the draws cannot all have one whole price.
TEST_F(ServerProgress, TheClamsCashDrawsClimbALadder) {
    Play(Account().Cash(10).Item(1011, 1).Building(8003));
    const auto spun = Ask<Landmark_Gacha_GiantClam_Response>(Op::Landmark_GiantClam_Gacha,
                                                             "BuildingUID: 3 ItemCount: 1 CashCount: 3");
    // MapGachaCount is 3 after four draws, so the draw paid with item 1011 is not counted.
    // UpdatedItems has one row for an item however many draws gave it, while the view items have
    // one for each draw.
    EXPECT_TRUE(Holds(
        spun, "NerovaCash: 3 MapGachaCount: 3 UpdatedItems { ItemID: 200 Stack: 24 } UpdatedItems { ItemID: 1011 }"));
    EXPECT_EQ(spun.viewitems_size(), 4);
    // Three cash draws have reached the limit. The 3 cash left does not matter to the code
    // expected here, which names the count.
    EXPECT_EQ(Refused<Landmark_Gacha_GiantClam_Response>(Op::Landmark_GiantClam_Gacha, "BuildingUID: 3 CashCount: 1"),
              "LANDMARK_GACHA_GIANTCLAM_FAIL_TO_MAX_COUNT");
}

// The three inputs follow one another without any time passing, and the reward is open straight
// after the third. Once it is taken, going back to step 1 is refused for its time, so the cooldown
// begins with the reward.
TEST_F(ServerProgress, TheIceCrystalGivesAFishAfterThreeInputs) {
    Play(Account().Item(200, 7).Building(8006));
    for (int step = 1; step <= 3; ++step) {
        Ask<Landmark_Input_Icecrystal_Response>(Op::Landmark_Input_Icecrystal,
                                                fmt::format("BuildingUID: 3 Step: {}", step));
    }
    EXPECT_TRUE(Holds(Ask<Landmark_Reward_Icecrystal_Response>(Op::Landmark_Reward_Icecrystal, "BuildingUID: 3"),
                      "AddedFish { FishID: 1 } FishAir: 6"));
    EXPECT_EQ(Refused<Landmark_Input_Icecrystal_Response>(Op::Landmark_Input_Icecrystal, "BuildingUID: 3 Step: 1"),
              "LANDMARK_INPUT_ICECRYSTAL_INVALID_TIME");
}

// The three stars come from two trips and one sale. The map is tried at two stars, where it is
// refused, and again at three, where the same request succeeds.
TEST_F(ServerProgress, AZonesThreeStarsOpenTheNextMap) {
    Play(Account().Fish(1, 3).Item(100, 1));
    const std::string trip = "FishUID: 3 ExpeditionID: 102 UseItemID: 100 IsTutorial: 1";
    EXPECT_TRUE(Ask<Expedition_Start_Response>(Op::Expedition_Start, trip).has_updateditem());
    // The first trip can be claimed with no time passed. The second sends the same request,
    // IsTutorial included, yet its reward is refused until ten minutes have gone by, so the flag
    // alone does not end a trip at once.
    EXPECT_TRUE(Holds(Ask<Expedition_Reward_Response>(Op::Expedition_Reward, "ExpeditionID: 102"),
                      "QuestStar: 1 RewardThemeID: 9"));
    EXPECT_TRUE(Holds(Ask<Expedition_Start_Response>(Op::Expedition_Start, trip), "UpdatedItem { ItemID: 100 }"));
    EXPECT_EQ(Refused<Expedition_Reward_Response>(Op::Expedition_Reward, "ExpeditionID: 102"),
              "EXPEDITION_REWARD_FAIL_TO_END_EXPEDITION");
    SkipTime(10 * kMinute);
    EXPECT_EQ(Ask<Expedition_Reward_Response>(Op::Expedition_Reward, "ExpeditionID: 102").queststar(), 2);
    EXPECT_EQ(Count(kAO), 0);
    EXPECT_EQ(Refused<Expedition_Open_Map_Response>(Op::Expedition_Open_Map, "OpenLevel: 2"),
              "EXPEDITION_OPEN_MAP_FAIL_TO_OPEN");
    // The sale names fish 3, the one that made both trips, so it has to come after the second
    // reward. It earns the third star as well as the items.
    EXPECT_TRUE(
        Holds(Ask<Expedition_Sell_Fish_Response>(Op::Expedition_Sell_Fish, "ExpeditionID: 102 DeleteFisheUIDs: 3"),
              "QuestStar: 3 SellFishCount: 1 UpdatedItem { ItemID: 200 Stack: 5 }"));
    EXPECT_EQ(Ask<Expedition_Open_Map_Response>(Op::Expedition_Open_Map, "OpenLevel: 2").updatedlevel(), 2);
}

// The fish here has id 2, where the test above sells one with id 1, and zone 102 pays the same 5
// of item 200 for either.
TEST_F(ServerProgress, EveryZoneBuysAFishOfTheSharedFamiliesForItsOwnRewardWhileNoEventRuns) {
    Play(Account().Fish(2, 2));
    EXPECT_TRUE(
        Holds(Ask<Expedition_Sell_Fish_Response>(Op::Expedition_Sell_Fish, "ExpeditionID: 102 DeleteFisheUIDs: 3"),
              "UpdatedItem { ItemID: 200 Stack: 5 }"));
}

TEST_F(ServerProgress, TheCalendarPaysEachGameDayOnce) {
    Play(Account().AttendanceDue());
    EXPECT_EQ(Ask<Attendance_Reward_Daily_Response>(Op::Attendance_Reward_Daily).seaweed(), 10);
    EXPECT_EQ(Ask<Attendance_Reward_Yesterday_Response>(Op::Attendance_Reward_Yesterday).seaweed(), 11);
    // Two updates on one game day both answer 1, so watching again does not lengthen the row.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Ask<Attendance_Update_Continue_Response>(Op::Attendance_Update_Continue, "WatchAD: 1").continueday(),
                  1);
    }
    // The date has changed but the game day has not, since it turns at 04:00. One minute before
    // that the daily reward is still refused, and one minute later it pays.
    now = ParseDate("2030-06-11 03:59:00");
    EXPECT_EQ(Refused<Attendance_Reward_Daily_Response>(Op::Attendance_Reward_Daily),
              "ATTENDANCE_REWARD_DAILY_ALREADY_REWARDED");
    SkipTime(kMinute);
    EXPECT_EQ(Ask<Attendance_Reward_Daily_Response>(Op::Attendance_Reward_Daily).seaweed(), 111);
    // Yesterday is 1 when nothing is left to claim for the day before. Here that day was paid by
    // its own daily claim.
    EXPECT_EQ(Ask<Attendance_Info_Response>(Op::Attendacne_Info).yesterday(), 1);
    // This is the second game day with an update, and the reward for the row is claimed after it,
    // once.
    Ask<Attendance_Update_Continue_Response>(Op::Attendance_Update_Continue, "WatchAD: 1");
    EXPECT_EQ(Ask<Attendance_Reward_Continue_Response>(Op::Attendance_Reward_Continue).nerovacash(), 9);
    EXPECT_EQ(Refused<Attendance_Reward_Continue_Response>(Op::Attendance_Reward_Continue),
              "ATTENDANCE_REWARD_CONTINUE_FAIL");
}

// MadeNow sets this account apart from the one above, which could claim for yesterday. Here the
// day before counts as settled from the start, so the claim is refused as already rewarded.
TEST_F(ServerProgress, ANewAccountsFirstDayStartsItsRowAndMissedNoDayBefore) {
    Play(Account().MadeNow().AttendanceDue());
    EXPECT_TRUE(Holds(Ask<Attendance_Info_Response>(Op::Attendacne_Info), "Yesterday: 1 ContinueDay: 1"));
    EXPECT_EQ(Refused<Attendance_Reward_Yesterday_Response>(Op::Attendance_Reward_Yesterday),
              "ATTENDANCE_REWARD_YESTERDAY_ALREADY_REWARDED");
    EXPECT_EQ(Ask<Attendance_Update_Continue_Response>(Op::Attendance_Update_Continue, "WatchAD: 1").continueday(), 1);
    SkipTime(kDay);
    const auto nextDay = Ask<Attendance_Info_Response>(Op::Attendacne_Info);
    // The first day's reward was never claimed, so a day later it shows as 0, still open. The row
    // stays at 1 until the new day has its own update, which makes it 2.
    EXPECT_EQ(nextDay.yesterday(), 0);
    EXPECT_EQ(nextDay.continueday(), 1);
    EXPECT_EQ(Ask<Attendance_Update_Continue_Response>(Op::Attendance_Update_Continue, "WatchAD: 1").continueday(), 2);
}

TEST_F(ServerProgress, ChallengesEarnThePassesLevels) {
    Play(Account().Cash(5));
    EXPECT_TRUE(
        Holds(Ask<EventPass_Info_Response>(Op::EventPass_Info), "EventID: 1 Main { Counts: 0 } Daily { QuestID: 11 }"));
    const Op level = Op::EventPass_Point_Reward;
    EXPECT_EQ(Refused<EventPass_Point_Reward_Response>(level, "Type: NORMAL Level: 1"),
              "EVENTPASS_POINT_REWARD_NOT_ENOUGH_POINT");
    // The picture completes the main challenge, and claiming that challenge gives the points that
    // level 1 lacked a moment ago. Both calls are needed before the level can pay.
    Ask<Quest_Take_Picture_Response>(Op::Quest_Take_Picture);
    Ask<EventPass_Challenge_Reward_Response>(Op::EventPass_Challenge_Reward, "Type: MAIN");
    EXPECT_TRUE(Holds(Ask<EventPass_Point_Reward_Response>(level, "Type: NORMAL Level: 1"), "Fishes { FishID: 1 }"));
    EXPECT_EQ(Refused<EventPass_Point_Reward_Response>(level, "Type: PREMIUM Level: 1"),
              "EVENTPASS_POINT_REWARD_NOT_PREMIUM_USER");
    // The normal and premium rewards of a level are claimed separately. Buying this package opens
    // the premium one without any more points.
    Ask<Package_Buy_Response>(Op::Store_Buy_Package, "shopID: 5");
    EXPECT_TRUE(
        Holds(Ask<EventPass_Point_Reward_Response>(level, "Type: PREMIUM Level: 1"), "BuildingUID: 4 DecoPoint: 7"));
}

// A pass record kept from before the tables gave the pass its challenge lists none, until the challenge counts.
TEST_F(ServerProgress, AChallengeThatThePassGainedAfterItsRecordWasKeptCountsFromNothing) {
    // The id matches the running pass, whose EventID is 1, so the record is kept as it stands,
    // with empty lists.
    Play(Account().With([](User& user) { user.save.mutable_pass()->set_id(1); }));
    EXPECT_EQ(Ask<EventPass_Info_Response>(Op::EventPass_Info).main().counts_size(), 0);
    const Op claim = Op::EventPass_Challenge_Reward;
    // With no count in the record, the claim has to be refused as incomplete and not fail on the
    // empty list. One picture then adds the count, and the claim goes through once.
    EXPECT_EQ(Refused<EventPass_Challenge_Reward_Response>(claim, "Type: MAIN"),
              "EVENTPASS_CHALLENGE_REWARD_COUNT_NOT_COMLPETED");
    Ask<Quest_Take_Picture_Response>(Op::Quest_Take_Picture);
    Ask<EventPass_Challenge_Reward_Response>(claim, "Type: MAIN");
    EXPECT_EQ(Refused<EventPass_Challenge_Reward_Response>(claim, "Type: MAIN"),
              "EVENTPASS_CHALLENGE_REWARD_ALREADY_REWARDED");
    EXPECT_TRUE(Holds(Ask<EventPass_Info_Response>(Op::EventPass_Info), "Main { Counts: 1 RewardChecks: 1 }"));
}

}  // namespace
}  // namespace Server
