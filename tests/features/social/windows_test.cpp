/*
 * Opens the social windows on a test screen and checks their texts, their taps and the requests
 * they queue, next to plain tests of the rules behind them. The window tests fill the user's
 * models before they show a window, since it draws from those, and then wait for a named node
 * before they read anything. Where a window would ask the server by itself, the tests mark its
 * data as just updated or look at the network queue.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/social/community/windows/ui_community_window.h"
#include "features/social/guestbook/guest_book_windows.h"
#include "features/social/likes/ui_thumbs_window.h"
#include "features/social/models/community_data_model.h"
#include "features/social/ranking/ui_rank_reward_window.h"
#include "features/social/ranking/ui_ranking_window.h"
#include "net/game_network_system.h"
#include "packets/friend_packets.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/text/date_time.h"
#include "tests/support/replies.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

class SocialWindows : public WindowFixture {
protected:
    // The community window on its search tab, where the last search found one player, Kelp Hollow.
    void ShowASearchThatFoundKelpHollow() {
        AddSystem<GameNetworkSystem, NetworkSystem>();
        CommonLib::Protocol::FriendInfo found;
        found.set_uid(9);
        found.set_name("Kelp Hollow");
        // The player goes straight into the model, as if a search had just been answered.
        UserDB()->communityDataModel->AddSearchFriendList(found);
        ShowWindow("UICommunityWindow");
        screen.WaitFor("UICommunityWindow/Tab_Search");
        screen.Tap("UICommunityWindow/Tab_Search");
        screen.WaitFor("UICommunityWindow/AddPage/FriendCell");
    }
};

TEST_F(SocialWindows, TheInviteWindowShowsAndCopiesTheCodeAndLeadsToTheCodeWindow) {
    // The second round shows that the window takes up a changed code and does not keep the first.
    for (const std::string code : {"REEF42", ""}) {
        UserAccount()->SetInviteCode(code);
        ShowWindow("UIInviteFriendWindow");
        screen.WaitFor("UIInviteFriendWindow/Copy");
        EXPECT_THAT(screen.Text("UIInviteFriendWindow/CopyDesc"), testing::HasSubstr(code));
        screen.Tap("UIInviteFriendWindow/Copy");
        EXPECT_EQ(Platform::Device::Clipboard(), code);
        screen.Tap("UIInviteFriendWindow/EnterCode");
        screen.WaitFor("UIFriendCodeWindow/Code");
        EXPECT_TRUE(screen.IsShown("UIFriendCodeWindow/Hint"));
        screen.Wait(1s);
        // Both windows are closed and thirty steps pass, so that the next round opens the invite
        // window anew.
        windows->AllPopupClose();
        screen.Step(30);
    }
    // This window only has to come up with its Yes button; nothing in it is tapped.
    ShowWindow("UIRemoveFriendWindow");
    screen.WaitFor("UIRemoveFriendWindow/Yes");
    screen.Wait(1s);
    ShowWindow("UILikeWindow");
    screen.WaitFor("UILikeWindow/GoodDeco");
    screen.Wait(1s);
    EXPECT_EQ(screen.Text("UILikeWindow/GoodDeco/Count"), "0");
}

TEST(SocialRules, TheLikeWaitEndsAtTheNextFourInTheMorning) {
    // Four o'clock itself already belongs to the new day, so from 04:00 on May 1 the wait is a
    // full 24 hours, while from 03:59 on May 2 it is one minute. All four moments end at the same
    // reset.
    for (const auto* moment : {"2030-05-01 04:00", "2030-05-01 12:00", "2030-05-01 23:59", "2030-05-02 03:59"}) {
        EXPECT_EQ(DateTime(NextLikeResetTick(DateTime::Parse(moment).Ticks())), DateTime(2030, 5, 2, 4)) << moment;
    }
}

TEST_F(SocialWindows, TheRewardCountdownShowsTheTwoLargestPartsThatAreThere) {
    // Times are in ticks of 100 nanoseconds, ten million to a second.
    constexpr int64_t second = 10'000'000, minute = 60 * second, hour = 60 * minute, day = 24 * hour;
    // Parts that are zero are passed over, so days can stand next to seconds. With more than two
    // parts the smallest is dropped: 3h 20m 10s reads "3h20m".
    EXPECT_EQ(RewardRemainText(day + 30 * second), "1d30s");
    EXPECT_EQ(RewardRemainText(3 * hour + 20 * minute + 10 * second), "3h20m");
    EXPECT_EQ(RewardRemainText(2 * day + 5 * minute), "2d5m");
    EXPECT_EQ(RankNoText(0), "-");
    EXPECT_EQ(RankNoText(kNoRank), "-");
    EXPECT_EQ(RankNoText(1234), "1,234");
}

TEST(SocialRules, ThePlayersBandIsTheFirstThatHoldsTheRankElseTheLast) {
    const auto band = [](int id, eRankCountCheckType type, int bound) {
        auto row = MakeRef<RankReward_Data>();
        row->ID = id;
        row->RankCountCheckType = type;
        row->RankCountCheck = bound;
        return row;
    };
    using enum eRankCountCheckType;
    // Both bounds are inclusive: rank 3 is still in the band Below 3, and rank 11 is already in
    // Above 11. Rank 2 also fits Below 10, but the earlier band wins.
    const std::vector bands = {band(1, Below, 1), band(2, Below, 3), band(3, Below, 10), band(4, Above, 11)};
    // Rank 0 would fit Below 1 as a number, but it means no rank, so it gets the last band just as
    // kNoRank does.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 2}, {10, 3}, {11, 4}, {500, 4}, {0, 4}, {kNoRank, 4}};
    for (const auto& [rank, expected] : cases) EXPECT_EQ(PlayerBandID(bands, rank), expected) << rank;
    EXPECT_EQ(PlayerBandID({band(7, Below, 5)}, 0), 7);
    // Without bands there is no last one to fall back on, and the id is 0.
    EXPECT_EQ(PlayerBandID({}, 3), 0);
}

// Only the player's own line reads "-" without a rank; a line of the list shows the rank the server gave.
TEST_F(SocialWindows, AListLineShowsItsRankAsTheServerGaveIt) {
    AddSystem<GameNetworkSystem, NetworkSystem>();
    const auto ranking = UserDB()->m_cRankingDataModel;
    auto& lines = ranking->m_dicOtherUserRankingInfos[eRankType::Decoration];
    for (const int rank : {0, 1234}) {
        const auto line = MakeRef<OtherUserRankInfo>();
        line->m_eRankType = eRankType::Decoration;
        line->m_nUID = 100 + rank;
        line->m_nRankNo = rank;
        lines.push_back(line);
    }
    for (const eRankType type : {eRankType::Decoration, eRankType::Pollutant}) {
        // With an update time of now both lists count as fresh, so the window shows these lines
        // and does not ask for new ones.
        ranking->m_dicOtherUserRankingInfoLastUpdateTime.Set(type, Time::Now());
    }
    ShowWindow("UIRankingWindow");
    screen.WaitFor("UIRankingWindow/DecoList/RankLine[1]/Plain/Rank");
    EXPECT_EQ(screen.Text("UIRankingWindow/DecoList/RankLine[0]/Plain/Rank"), "0");
    EXPECT_EQ(screen.Text("UIRankingWindow/DecoList/RankLine[1]/Plain/Rank"), "1,234");
    // The player has no rank, so this line reads "-" while the list line with rank 0 shows the
    // number.
    EXPECT_EQ(screen.Text("UIRankingWindow/MyRank"), "-");
}

TEST_F(SocialWindows, TheLastLineOfAFullPageAsksForTheNextPageOnlyWhenNoneIsOnItsWay) {
    const auto network = AddSystem<GameNetworkSystem, NetworkSystem>();
    const auto ranking = UserDB()->m_cRankingDataModel;
    auto& lines = ranking->m_dicOtherUserRankingInfos[eRankType::Decoration];
    // Twenty lines make a full page, which is what lets the last line ask for more.
    for (int i = 0; i < 20; ++i) {
        const auto line = MakeRef<OtherUserRankInfo>();
        line->m_eRankType = eRankType::Decoration;
        line->m_nUID = 100 + i;
        line->m_nRankNo = i + 1;
        lines.push_back(line);
    }
    // Both lists were just asked for, so opening asks for nothing.
    for (const eRankType type : {eRankType::Decoration, eRankType::Pollutant}) {
        ranking->m_dicOtherUserRankingInfoLastUpdateTime.Set(type, Time::Now());
    }
    ShowWindow("UIRankingWindow");
    screen.WaitFor("UIRankingWindow/DecoList/RankLine[0]");
    const auto cell = screen.Get<UIItemRankInfo>("UIRankingWindow/DecoList/RankLine[0]");
    const auto secondPages = [&] {
        // Only requests for page index 1 of the decoration list count. As gives nothing for a
        // packet of another type, so that is tested before the fields are read.
        return std::ranges::count_if(network->packetQue, [](const auto& queued) {
            const auto request = queued.template As<RankListSendPacket>();
            return request && request->m_eRankType == eRankType::Decoration && request->m_nPageIndex == 1;
        });
    };
    // The first cell is given the last line's data. It is the line and not the cell's place that
    // sets off the request, so no scrolling is needed.
    const auto fillTheLastLine = [&] { cell->ScrollCellContent(Value(lines.back())); };

    // Another list on its way at the head of the queue: nothing more.
    network->AddPacket(MakePacket<RankListSendPacket>(eRankType::Pollutant, 0));
    fillTheLastLine();
    EXPECT_EQ(secondPages(), 0);
    // This empties the queue, so the pollutant request no longer stands at its head in the next
    // case.
    network->Initialize();

    // Behind another request the page is asked for once, however often the line is filled again.
    network->AddPacket(MakePacket<LikeListSendPacket>());
    // The second fill finds the page's request already queued behind the like list and adds no
    // other.
    fillTheLastLine();
    fillTheLastLine();
    EXPECT_EQ(secondPages(), 1);
    network->Initialize();
}

// A search that finds nobody can arrive as an empty answer, a success that brings no reply at all.
TEST_F(SocialWindows, ASearchThatFoundNobodyTakesTheLastSearchsPlayersAway) {
    ShowASearchThatFoundKelpHollow();

    Deliver(MakeRef<FriendSearchRecvPacket>());
    // The window is still open and must drop the cell by itself when the reply arrives.
    screen.WaitUntilGone("UICommunityWindow/AddPage/FriendCell");
    EXPECT_TRUE(screen.IsShown("UICommunityWindow/AddPage/Empty"));
    EXPECT_TRUE(UserDB()->communityDataModel->SearchFriendList().empty());
}

// A player's cell holds the count beside its hearts hidden, as nothing writes it.
TEST_F(SocialWindows, AFriendCellHoldsItsHeartCountHidden) {
    ShowASearchThatFoundKelpHollow();
    const auto cell = screen.Get<UIListItemFriend>("UICommunityWindow/AddPage/FriendCell");
    // The text must be bound before its node can be asked for.
    ASSERT_TRUE(cell->heartText);
    EXPECT_FALSE(cell->heartText->GetNode()->IsActiveInHierarchy());
    // The heart beside it is shown, so the count is hidden on its own and not because the whole
    // cell is.
    EXPECT_TRUE(screen.IsShown("UICommunityWindow/AddPage/FriendCell/HeartL"));
}

// Without an edit type, or with an empty one, the text editor only shows, and keeps what it was filled with last.
TEST_F(SocialWindows, TheTextEditorWithoutAnEditTypeOnlyShows) {
    UserAccount()->SetGreeting("Welcome to the cove");
    // The first opening has an edit type, which fills the window with the title and text that the
    // later openings must keep.
    ShowWindow("UITextEditWindow", {PopupUI::textEditWindowType::Greeting});
    screen.WaitFor("UITextEditWindow/Input");
    const std::string title = screen.Text("UITextEditWindow/Title");
    // One opening passes no argument at all and the other a single null; the count in the failure
    // message tells them apart.
    for (const Values& arguments : {Values{}, Values{nullptr}}) {
        windows->AllPopupClose();
        screen.Step(30);
        ShowWindow("UITextEditWindow", arguments);
        screen.WaitFor("UITextEditWindow/Input");
        EXPECT_EQ(screen.Text("UITextEditWindow/Input"), "Welcome to the cove") << arguments.Count();
        EXPECT_EQ(screen.Text("UITextEditWindow/Title"), title) << arguments.Count();
    }
}

TEST(SocialRules, AnEntryIsSeenByWhoWroteItAndWhoseBookItIs) {
    using enum eBBSType;
    // The player's uid is 7 in each case. An entry the player wrote is "from me" both at home and
    // away. For writer 9 the place decides between the player's board and another's, and an answer
    // picks the variant with a reply.
    const struct {
        uint32_t writer;
        bool answered, atHome;
        eBBSType type;
    } cases[] = {
        {7, false, true, UIBBSFromMe},
        {7, true, false, UIBBSFromMeAndReply},
        {9, false, true, UIBBSMyBoardFromOther},
        {9, true, true, UIBBSMyBoardFromOtherAndReply},
        {9, false, false, UIBBSOtherBoardFromOther},
        {9, true, false, UIBBSOtherBoardFromOtherAndReply},
    };
    for (const auto& one : cases) EXPECT_EQ(BBSTypeOf(one.writer, one.answered, 7, one.atHome), one.type);
}

}  // namespace
}  // namespace Game
