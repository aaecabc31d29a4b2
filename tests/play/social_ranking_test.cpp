/*
 * Plays one long session in the ranking window against a local server seeded with other reefs. The
 * steps build on each other: the list must page before its lines are compared, the reward is
 * collected before its marks are checked, and each window opened over the ranking must be gone
 * before the next tap. Checks read both the screen and the data behind it, in the client's models
 * and the server's save.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/social/models/ranking_data_model.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/play/social_journey.h"

namespace Testing {
namespace {

using namespace Game;

// Gives a reference into the client's ranking model, so a wait that calls it again sees the lines
// that have arrived since.
const std::vector<Ref<OtherUserRankInfo>>& DecorationLines() {
    return UserDB()->m_cRankingDataModel->m_dicOtherUserRankingInfos[eRankType::Decoration];
}

TEST(PlaySocial, TheRankingPagesOnPaysLastSeasonOnceAndShowsTheBands) {
    // The player starts with no cash, so a balance above 0 after Collect can be put down to the
    // reward.
    Player player(Account().Level(5).TutorialsDone().Cash(0).Decoration(5020, 4, 0, -6));
    // Enough decorated reefs for a second page.
    for (int i = 0; i < 24; ++i) {
        // The first page holds 20 lines, so these 24 reefs alone leave at least 4 for the second.
        player.server().Seed(Account().Name("Reef " + std::to_string(i)).Level(3).Decoration(5001, 2, 0, -4),
                             "reef-" + std::to_string(i));
    }
    player.EnterTheField();
    EXPECT_TRUE(player.IsShown("UIFieldRootPageWindow/Btn_Rank/Dot"));
    player.Tap("UIFieldRootPageWindow/Btn_Rank");
    player.WaitUntil("the first page", [&] { return DecorationLines().size() == 20; });
    player.WaitUntil("the window has opened", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
    // Copied before scrolling, because back() names a different line once the second page is
    // appended.
    const std::string last = DecorationLines().back()->m_strName;
    player.ScrollUntil("UIRankingWindow/DecoList", [&] { return player.Sees(last); });
    player.WaitUntil("the second page", [&] { return DecorationLines().size() > 20; });
    EXPECT_NE(player.Text("UIRankingWindow/MyRank"), "-");
    player.Screenshot("UIRankingWindow-second-page");

    player.Tap("UIRankingWindow/Collect");
    player.WaitFor("UIItemresultWindow");
    EXPECT_GT(UserAccount()->userCash, 0);
    player.Tap("UIItemresultWindow/Next");
    player.WaitUntilGone("UIItemresultWindow");
    // With the reward taken, the button and the tab's dot must both go, and the model must hold
    // the reward as received.
    EXPECT_FALSE(player.IsShown("UIRankingWindow/Collect"));
    EXPECT_FALSE(player.IsShown("UIRankingWindow/DecoTab/Dot"));
    EXPECT_TRUE(UserDB()->m_cRankingDataModel->m_dicMyPrevRankingInfos.Get(eRankType::Decoration)->m_isReward);

    player.Tap("UIRankingWindow/Rewards");
    player.WaitFor("UIRankRewardWindow/Band0");
    EXPECT_TRUE(player.Sees("~ No. 3"));
    EXPECT_TRUE(player.Sees("No. 11 ~"));
    player.Tap("UIRankRewardWindow/CleanTab");
    EXPECT_EQ(player.Text("UIRankRewardWindow/MyLabel"), "My cleaning rank");
    player.Tap("UIRankRewardWindow/Close");
    player.WaitUntilGone("UIRankRewardWindow");

    // A line's picture opens that player's card, from which they become a friend.
    player.WaitUntil("the rankings again", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
    player.ScrollUntil("UIRankingWindow/DecoList", [&] { return player.Sees("Reef 0"); });
    // The loop ends only at a matching name, so it relies on the scroll above having brought Reef
    // 0 into view. Lines not shown are passed over before their text is read.
    for (int i = 0;; ++i) {
        const std::string line = "UIRankingWindow/DecoList/RankLine[" + std::to_string(i) + "]";
        if (player.IsShown(line + "/Name") && player.Text(line + "/Name") == "Reef 0") {
            player.Tap(line + "/Profile");
            break;
        }
    }
    player.WaitFor("UIFriendProfileWindow/AddFriend");
    EXPECT_EQ(player.Text("UIFriendProfileWindow/WorldName"), "Reef 0");
    // Another player's card shows the level alone; the experience gauge is the player's own.
    EXPECT_FALSE(player.IsShown("UIFriendProfileWindow/Pic/ExpGauge"));
    player.Tap("UIFriendProfileWindow/AddFriend");
    player.WaitFor("UIFriendProfileWindow/DeleteFriend");
    // The account was seeded without friends, so exactly 1 in the server's save shows that the tap
    // was recorded there and not just on the card.
    EXPECT_EQ(player.server().Read(player.uid()).social().friends_size(), 1);
    player.Tap("UIFriendProfileWindow/Close");
    player.WaitUntilGone("UIFriendProfileWindow");

    // The player's own line opens the player's own card, with the experience gauge under the picture.
    player.WaitUntil("the rankings again", [&] { return player.CanTap("UIRankingWindow/Mine"); });
    player.Tap("UIRankingWindow/Mine");
    player.WaitFor("UIFriendProfileWindow/Pic/ExpGauge");
    player.Screenshot("the player's own card");
    EXPECT_TRUE(player.Sees(player.Text("UIFriendProfileWindow/Pic/Level/Number")));
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
