// The neighbour "Reef" has uid 1001, and the players of a test follow from 1002.
#include "protocol/messages/Account2.pb.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using ServerSocial = ServerTest;

TEST_F(ServerSocial, FriendshipIsOneSidedUntilReturned) {
    const Uid first = Play(Account().Name("Ann"));
    // Part of a name is enough and case does not matter: 'ree' finds Reef.
    EXPECT_TRUE(Holds(Ask<Friend_Search_Response>(Op::Friend_Search, "Page: 1 Name: 'ree'"), "Friend { UID: 1001 }"));
    EXPECT_FALSE(Ask<Friend_Add_Response>(Op::Friend_Add, "FriendUID: 1001").friend_().istogether());
    EXPECT_EQ(Refused<Friend_Add_Response>(Op::Friend_Add, "FriendUID: 1001"), "FRIEND_INVITATION_INVALID_FRIEND");
    // The second account is seeded without signing in to it, so Ann stays the player. It already
    // lists her as a friend, which makes the friendship mutual as soon as she adds it.
    const Uid second = server->Seed(Account().Friend(first));
    // The daily count is 2, for Reef and this account. The refused attempt to add Reef again is
    // not counted.
    EXPECT_TRUE(Holds(Ask<Friend_Add_Response>(Op::Friend_Add, fmt::format("FriendUID: {}", second)),
                      "Friend { IsTogether: true } dailyCount: 2"));
}

TEST_F(ServerSocial, AVisitorIsRememberedAndLikesOnceADay) {
    Play(Account());
    EXPECT_TRUE(Holds(Ask<Friend_Visit_Response>(Op::Friend_Visit, "GameUID: 1001"),
                      "Account { WorldName: 'Reef' Buildings { BuildingID: 101 Level: 2 } Fishes { Status: WORLD } }"));
    Ask<Like_Click_Response>(Op::Like_Click, "TargetUID: 1001 LikeType: 2");
    // This request leaves out the like type and is still refused, so the limit does not depend on
    // repeating type 2.
    EXPECT_EQ(Refused<Like_Click_Response>(Op::Like_Click, "TargetUID: 1001"), "FRIEND_LIKE_CLICK_FIND_UID");
    SkipTime(kDay);
    Ask<Like_Click_Response>(Op::Like_Click, "TargetUID: 1001 LikeType: 2");
    // The guest is remembered from the visit, and the count of 2 comes from the likes on two
    // different days.
    EXPECT_TRUE(Holds(Ask<Detail_Get_Response>(Op::User_Detail_Info, "UID: 1001"),
                      "RecentGuset { UID: 1002 } LikeInfos { Type: 2 Count: 2 }"));
}

TEST_F(ServerSocial, AGuestBookKeepsItsSecretsAndItsPages) {
    Play(Account());
    const std::string line = "GameUID: 1001 isSecret: true Comment: '" + std::string(50, 'x') + "'";
    // Ten entries fill the first page, so the eleventh, sent below, starts the second.
    for (int i = 0; i < 10; ++i) Ask<GuestBook_Insert_Response>(Op::GuestBook_Insert, line);
    const auto page = Ask<GuestBook_Insert_Response>(Op::GuestBook_Insert, line);
    EXPECT_EQ(page.totalpage(), 2);
    // The newest entry comes first. Its writer reads the secret comment in full, all 50
    // characters, while the other player further down gets an empty one.
    EXPECT_EQ(page.guestbooks(0).comment().size(), 50u);
    // The trailing space lets the requests below add more fields to this text.
    const std::string newest = fmt::format("GameUID: 1001 Seq: {} ", page.guestbooks(0).seq());
    EXPECT_EQ(Refused<GuestBook_Update_Response>(Op::GuestBook_Update, newest + "Comment: 'me' isReply: true"),
              "GUESTBOOK_UPDATE_NOT_OWNER");

    Play(Account());
    // Page 2 holds just the oldest of the eleven entries.
    EXPECT_EQ(Ask<GuestBook_List_Response>(Op::GuestBook_Get_List, "GameUID: 1001 Page: 2").guestbooks(0).comment(),
              "");
    EXPECT_EQ(Refused<GuestBook_Delete_Response>(Op::GuestBook_Delete, newest), "GUESTBOOK_DELETE_NOT_PERMISSION");
    // The first player signed in while uid was still 0, hence this device name. As the writer,
    // this player may delete the entry that the other could not.
    SignIn("device after 0");
    // Ten entries remain after the deletion and fill a single page. Asking for page 2 then answers
    // with those ten instead of an empty list.
    EXPECT_EQ(Ask<GuestBook_Delete_Response>(Op::GuestBook_Delete, newest + "Page: 2").guestbooks_size(), 10);
}

TEST_F(ServerSocial, APollutantThatAFriendCleanedIsClaimedWithoutAStart) {
    const Uid owner = Play(Account());
    SkipTime(kHour);
    Play(Account().Name("Helper").Friend(owner));
    // The owner is the first player, so its uid is 1002, and the helper's is 1003. The pollutant
    // has to be created at node 12 before the helper can clean it.
    Ask<Friend_Clean_Create_Response>(Op::Friend_Clean_Create, "GameUID: 1002 EmptyNode: 12");
    EXPECT_TRUE(Holds(Ask<Friend_Clean_Response>(Op::Friend_Clean, "GameUID: 1002 NodeID: 12"),
                      "CleanPoint: 2 CleanHelpCount: 1"));
    EXPECT_EQ(Refused<Friend_Clean_Response>(Op::Friend_Clean, "GameUID: 1002 NodeID: 12"),
              "FRIEND_CLEAN_ALREADY_CLEANING");

    SignIn("device after 0");
    EXPECT_TRUE(
        Holds(Ask<Clean_Info_Response>(Op::Clean_Info), "Visitors { FriendUID: 1003 } Friends { Name: 'Helper' }"));
    // The help takes the place of the owner's own start. Starting is refused, and the reward can
    // be claimed directly.
    EXPECT_EQ(Refused<Clean_Random_Start_Response>(Op::Clean_Random_Start, "NodeID: 12"),
              "CLEAN_RANDOM_START_ALREADY_HELPED");
    EXPECT_EQ(Ask<Clean_Random_Reward_Response>(Op::Clean_Random_Reward, "NodeID: 12").areaclean(), 75);
}

TEST_F(ServerSocial, ASeasonPaysTheNarrowestBandOnce) {
    // With 20 points the player ranks second, behind Reef. The account also has a result in the
    // previous season, which the reward below pays for.
    Play(Account().With([](User& user) { user.save.mutable_cleaning()->set_points(20); }));
    EXPECT_TRUE(Holds(Ask<Rank_List_Response>(Op::RANK_GET_LIST, "RankType: 2"),
                      "UserList { UID: 1001 Rank: 1 } UserList { Rank: 2 Score: 20 } Ranking: 2"));
    // Rank type 1 answers 0, which here means the player has no place in it.
    EXPECT_EQ(Ask<Rank_List_Response>(Op::RANK_GET_LIST, "RankType: 1").ranking(), 0);
    EXPECT_EQ(Ask<PrevRank_Reward_Response>(Op::RANK_PREV_REWARD, "RankType: 2").nerovacash(), 30);
    EXPECT_EQ(Refused<PrevRank_Reward_Response>(Op::RANK_PREV_REWARD, "RankType: 2"), "RANK_REWARD_CHECK_FAIL");
}

TEST_F(ServerSocial, AnAccountMadeAfterASeasonHasNoResultInIt) {
    // The points are the same as in the test above, and MadeNow is the difference. The refusal
    // therefore says that no rank was found, not that the reward was already taken.
    Play(Account().MadeNow().With([](User& user) { user.save.mutable_cleaning()->set_points(20); }));
    EXPECT_EQ(Ask<PrevRank_Info_Response>(Op::RANK_PREV_INFO).rankinfos_size(), 0);
    EXPECT_EQ(Refused<PrevRank_Reward_Response>(Op::RANK_PREV_REWARD, "RankType: 2"), "RANK_REWARD_NOT_FIND_RANK");
}

TEST_F(ServerSocial, MailIsCollectedOnceAndOnlyThenDeleted) {
    Play(Account());
    // Deleting mail that still holds a reward is answered as a success but leaves the mail in
    // place. After the reward is collected, the same request removes it.
    EXPECT_EQ(Ask<Postbox_Del_Response>(Op::Postbox_Delete, "PostIDs: 2").posts_size(), 1);
    EXPECT_TRUE(Holds(Ask<Postbox_Reward_Response>(Op::Postbox_Reward, "PostID: 2"),
                      "Items { ItemID: 200 Stack: 2 } Fishes { FishID: 1 }"));
    EXPECT_EQ(Refused<Postbox_Reward_Response>(Op::Postbox_Reward, "PostID: 2"), "POSTBOX_REWARD_ALREADY_REWARDED");
    EXPECT_EQ(Ask<Postbox_Del_Response>(Op::Postbox_Delete, "PostIDs: 2").posts_size(), 0);
}

}  // namespace
}  // namespace Server
