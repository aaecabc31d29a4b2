/*
 * Delivers replies by hand to CommunitySystem and checks what each leaves in the community and
 * ranking models, in PollutionSystem and in the response held for a visited field. Where the
 * player stands decides much of it: currWorldGameUID is 0 at home and a friend's uid on a visit,
 * and the same kind of reply is then stored in another place or dropped. The last test works on
 * the community model alone.
 */
#include "features/social/community/community_system.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/social/models/community_data_model.h"
#include "features/social/models/ranking_data_model.h"
#include "packets/friend_packets.h"
#include "protocol/messages/Account2.pb.h"
#include "tests/support/replies.h"
#include "tests/support/tables_fixture.h"

#include "packets/clean_packets.h"
namespace Game {

using namespace CommonLib::Protocol;

class Community : public TablesFixture {
protected:
    void SetUp() override {
        // The rows must be in before BuildTableDataManager reads them, and the systems are added
        // after that.
        Insert("Constant", "Constant_Type, Value", "(137, 5), (109, 10), (108, 30), (156, 5)");
        framework->BuildTableDataManager();
        // The clock is fixed so that a wait can be compared to the exact tick.
        SetServerTime("2030-05-01 12:00");
        AddSystem<GameNetworkSystem, NetworkSystem>();
        pollution = AddGameSystem<PollutionSystem>();
        community = AddGameSystem<CommunitySystem>();
    }

    template <class Packet>
    Ref<Packet> Reply() {
        // The response is present but has no field set, so a test fills in only what it is about.
        const auto packet = MakeRef<Packet>();
        packet->netResponse = MakeRef<typename Packet::Response>();
        return packet;
    }

    CommunityDataModel& Model() const { return *user->communityDataModel; }

    Handle<PollutionSystem> pollution;
    Handle<CommunitySystem> community;
};

TEST_F(Community, TheRecommendedListWaitsFromItsSecondReply) {
    EXPECT_TRUE(community->IsMyField());
    Deliver(Reply<RecommendFriendListRecvPacket>());
    // The first reply starts no wait, which reads as -1; it only ends the state of the first
    // refresh.
    EXPECT_EQ(community->RecommendFriendTime(), -1);
    EXPECT_FALSE(community->IsFirstRecommendFriendRefresh());
    Deliver(Reply<RecommendFriendListRecvPacket>());
    // A tick is 100 nanoseconds, so 3,000,000,000 ticks are 300 seconds, or five minutes after the
    // fixed server time.
    EXPECT_EQ(community->RecommendFriendTime(), DateTime::Parse("2030-05-01 12:00").Ticks() + 3'000'000'000);
}

TEST_F(Community, AnAddedFriendLeavesTheSearchAndTheCountComesFromTheReply) {
    for (const uint32_t uid : {4u, 5u}) {
        FriendInfo found;
        found.set_uid(uid);
        Model().SearchFriendList().push_back(MakeRef<FriendInfo>(found));
    }
    const auto added = Reply<FriendAddRecvPacket>();
    added->netResponse->mutable_friend_()->set_uid(4);
    added->netResponse->set_dailycount(7);
    bool completed = false;
    // The completion is a pair of owner and function, with the community system as the owner.
    added->callBackAction = {community.Get(), [&] { completed = true; }};
    Deliver(added);
    EXPECT_TRUE(completed);
    // One friend was added but the count is 7, so it is copied from the reply and not counted up
    // here.
    EXPECT_EQ(Model().DailyCount(), 7);
    ASSERT_EQ(Model().SearchFriendList().size(), 1u);
    EXPECT_EQ(Model().SearchFriendList().front()->uid(), 5u);
    EXPECT_TRUE(Model().IsMyFriend(4));
}

TEST_F(Community, EveryReplyItHearsRunsItsCompletionWhateverItChanged) {
    GuestBook held;
    held.set_seq(3);
    held.set_comment("kept");
    Model().GuestBookList().push_back(MakeRef<GuestBook>(held));
    int completed = 0;
    const auto deliverCompleted = [&](auto reply) {
        reply->callBackAction = {community.Get(), [&] { ++completed; }};
        Deliver(reply);
    };
    // The empty update matches no entry that is held, so the list and its comment stay as they
    // were, yet the completion runs.
    deliverCompleted(Reply<GuestBookUpdateRecvPacket>());
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(Model().GuestBookList().size(), 1u);
    EXPECT_EQ(Model().GuestBookList().front()->comment(), "kept");

    // A late clean record at home is not taken, and its completion still runs.
    deliverCompleted(Reply<FriendCleanInfoRecvPacket>());
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(pollution->NetFriendCleanInfo());

    // The page brings a total of 4 pages and no entries. A page replaces the list, so the held
    // entry goes.
    const auto page = Reply<GuestBookListRecvPacket>();
    page->netResponse->set_totalpage(4);
    deliverCompleted(page);
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(Model().GuestBookList().empty());
    EXPECT_EQ(Model().GuestBookTotalPage(), 4);
}

TEST_F(Community, RequestsGoToTheEndOfTheGameNetworksQueue) {
    const auto network = GameNetworkSystem::Get();
    // The queue may already hold requests, so positions are counted from its present length.
    const size_t before = network->packetQue.size();
    community->NetSend_GuestBookList(9, 1, {});
    community->NetSend_LikeList();
    ASSERT_EQ(network->packetQue.size(), before + 2);
    EXPECT_TRUE(network->packetQue[before].As<GuestBookListSendPacket>());
    EXPECT_TRUE(network->packetQue.back().As<LikeListSendPacket>());
}

TEST_F(Community, UserDetailsWriteLikesByFieldAndRanksOnlyForThePlayer) {
    auto& ranks = user->m_cRankingDataModel->m_dicMyCurRankingInfos;
    // An entry with default values is put in first, so that an untouched rank can be told from a
    // written one.
    ranks.Set(eRankType::Decoration, MakeRef<MyRankInfo>());
    const auto detail = [](uint32_t uid) {
        const auto packet = MakeRef<GetUserDetailRecvPacket>();
        packet->netResponse = MakeRef<Detail_Get_Response>();
        // The packet, not the response, says whose details these are; 0 stands for the player.
        packet->gameUID = uid;
        auto* rank = packet->netResponse->add_rankinfo();
        rank->set_ranktype(static_cast<int>(eRankType::Decoration));
        // The rank is the uid plus one, 43 for the friend and 1 for the player, so a stored rank
        // shows which reply wrote it.
        rank->set_ranking(uid + 1);
        auto* like = packet->netResponse->add_likeinfos();
        like->set_type(0);
        like->set_count(9);
        return packet;
    };

    // A friend's details, asked for at home: the player's rank stays.
    Deliver(detail(42));
    EXPECT_EQ(ranks.Get(eRankType::Decoration)->m_nRankNo, MyRankInfo().m_nRankNo);
    // Likes go by the field and not by the uid: the reply is about friend 42, but the player is at
    // home, so the player's own likes take the 9.
    EXPECT_EQ(Model().m_dicMyLikeInfos.Get(eVisitVoteType::FishLovely), 9);
    Deliver(detail(0));
    EXPECT_EQ(ranks.Get(eRankType::Decoration)->m_nRankNo, 1);

    // On a friend's field the friend's list is replaced.
    community->currWorldGameUID = 42;
    community->netFriendVisitResponse = MakeRef<Friend_Visit_Response>();
    community->ResetLikeInfo(2, 3);
    // The same like type again overwrites its entry, so there is still one entry and its count
    // goes from 3 to 4.
    community->ResetLikeInfo(2, 4);
    EXPECT_EQ(community->netFriendVisitResponse->account().likeinfos_size(), 1);
    EXPECT_EQ(community->netFriendVisitResponse->account().likeinfos(0).count(), 4);
    // The player's likes are emptied so that a wrong write from the next reply would show.
    Model().m_dicMyLikeInfos.Clear();
    Deliver(detail(42));
    EXPECT_EQ(Model().m_dicMyLikeInfos.count(), 0);
    ASSERT_EQ(community->netFriendVisitResponse->account().likeinfos_size(), 1);
    // Only type 0 from the reply is left. The entry of type 2 set above is gone, so the list is
    // replaced and not merged.
    EXPECT_EQ(community->netFriendVisitResponse->account().likeinfos(0).type(), 0);
}

TEST_F(Community, AFriendCleanIsCreditedAndALateOneAtHomePlacesNothing) {
    // The player's own clean record has to arrive first, as the credit for helping a friend is
    // written into it.
    const auto info = MakeRef<CleanInfoRecvPacket>();
    info->netResponse = MakeRef<Clean_Info_Response>();
    info->netResponse->set_cleanpoint(5);
    Deliver(info);

    community->currWorldGameUID = 42;
    const auto friendInfo = Reply<FriendCleanInfoRecvPacket>();
    auto* node = friendInfo->netResponse->add_randomnodes();
    node->set_nodeid(3);
    node->set_ownerstatus(2);
    Deliver(friendInfo);

    const auto cleaned = Reply<FriendCleanRecvPacket>();
    // The packet carries the id of the cleaned node; the response is given only the points and the
    // help count.
    cleaned->nodeID = 3;
    cleaned->netResponse->set_cleanpoint(8);
    cleaned->netResponse->set_cleanhelpcount(1);
    Deliver(cleaned);
    // The cleaned node's owner status falls from 2 to 0. The points become 8, the value in the
    // reply, and not 5 + 8.
    EXPECT_EQ(pollution->GetFriendCleanData(3)->ownerstatus(), 0);
    EXPECT_EQ(pollution->NetCleanInfo()->cleanpoint(), 8);
    EXPECT_EQ(pollution->CleanHelpCount(), 1);

    // The player is home again before the reply arrives, so its node 9 must not be placed.
    community->currWorldGameUID = 0;
    const auto late = Reply<FriendCleanCreateRecvPacket>();
    late->netResponse->add_randomnodes()->set_nodeid(9);
    Deliver(late);
    EXPECT_FALSE(pollution->GetFriendCleanData(9));
}

TEST(CommunityModel, LookupsTakeTheFirstListInOrderAndANegativeGuestUidMatchesNobody) {
    CommunityDataModel model;
    const auto player = [](uint32_t uid, const char* name) {
        FriendInfo info;
        info.set_uid(uid);
        info.set_name(name);
        return MakeRef<FriendInfo>(info);
    };
    // 0xFFFFFFFF is what -1 becomes as an unsigned 32-bit uid. The guest "high" is there to show
    // that a lookup of -1 is refused before such a conversion could match it.
    model.RecentGuestList() = {player(3, "guest"), player(0xFFFFFFFFu, "high")};
    model.RecFriendList() = {player(3, "recommended")};
    // Uid 3 is in two lists here and in three below: friends come before recommended players, and
    // those before recent guests.
    EXPECT_EQ(model.FindFriendFromAllData(3)->name(), "recommended");
    model.FriendList() = {player(3, "friend")};
    EXPECT_EQ(model.FindFriendFromAllData(3)->name(), "friend");
    EXPECT_EQ(model.FindFriendFromAllData(9), nullptr);

    EXPECT_EQ(model.GetRecentGuestList(3)->name(), "guest");
    EXPECT_EQ(model.GetRecentGuestList(-1), nullptr);

    model.AddSearchFriendList(*player(3, "friend again"));
    model.AddSearchFriendList(*player(5, "stranger"));
    model.AddSearchFriendList(*player(5, "stranger"));
    // Uid 5 was added twice and is kept once. Uid 3 is taken although it is already a friend.
    EXPECT_EQ(model.SearchFriendList().size(), 2u);
}

}  // namespace Game
