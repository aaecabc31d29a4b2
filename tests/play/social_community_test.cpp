/*
 * Plays the friends window through the interface against a local server, then checks what the
 * window shows, what the server holds and what the client's own models hold. A test builds a
 * Player from an Account, writes special state into the Server::User or seeds neighbours, enters
 * the field and opens the window from the field's button. What a tap sets going may finish later,
 * so the tests wait for a text, a tappable node or the server's record before the next step.
 * Seeding and save changes come before the field is entered, so that the client loads them on its
 * way in.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/social/models/community_data_model.h"
#include "features/social/profile/ui_profile_pic.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/image.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/play/social_journey.h"

namespace Testing {
namespace {

using namespace Game;

// Waits until the search tab can be tapped, not merely until the window exists, so the caller's
// next tap can land on it. The field page must be up, because the button belongs to it.
void OpenFriends(Player& player) {
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitUntil("the friends window", [&] { return player.CanTap("UICommunityWindow/Tab_Search"); });
}

// Counts the friends in the server's save, not in the client's list. A wait on this number shows
// that the server has taken an add or a removal; the window may still be behind, so tests wait for
// its cells as well.
int ServerFriends(Player& player) {
    return player.server().Read(player.uid()).social().friends_size();
}

// The friends window opens only once its lists have come; a refusal on the way opens nothing.
TEST(PlaySocial, ARefusedFriendListAsksForNothingMoreAndOpensNoWindow) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    // Set after the field is entered, so the refusal meets the request that the friends button
    // sends.
    player.server().Fail(CommonLib::Protocol::ProtocolType::Friend_List,
                         CommonLib::Protocol::eNetworkResult::FRIEND_LIST_NOT_FOUND_ACCOUNT);
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitUntil("the refusal", [&] { return player.Sees("That did not work. Please try again."); });
    player.TapText("OK");
    // The next two checks are for things that must be absent, and right after the dialog they
    // would pass too early. The pause gives a late window or a further request time to turn up.
    player.Wait(2s);
    EXPECT_FALSE(player.IsShown("UICommunityWindow"));
    // This has to come before the window is opened for good, because a successful opening may ask
    // for the recommended list.
    EXPECT_THAT(player.server().Requests(),
                testing::Not(testing::Contains(CommonLib::Protocol::ProtocolType::Friend_Recommend_List)));
    // Nothing lifts the refusal first: the test counts on Fail being used up by one request, and
    // on the client being able to try again after a refusal.
    OpenFriends(player);
}

// The friends added today are as the server last told them, and a like on the next day tells nothing of them: the
// client's state still agrees with the server's by what each reply brought.
TEST(PlaySocial, AFriendAddedYesterdayAndALikeTodayLeaveTheClientAsTheServerToldIt) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    OpenFriends(player);
    player.Tap("UICommunityWindow/Tab_Search");
    player.Type("UICommunityWindow/SearchInput", "kelp");
    player.Tap("UICommunityWindow/Search");
    player.WaitUntil("the result", [&] { return player.Sees("Kelp Hollow"); });
    player.Tap("UICommunityWindow/AddPage/FriendCell/Add");
    player.WaitUntil("the new friend", [&] { return ServerFriends(player) == 1; });
    player.Tap("UICommunityWindow/Close");
    player.WaitUntilGone("UICommunityWindow");

    // More than 24 hours, so the day changes at whatever hour the test runs: from 23:00 it ends at
    // 01:00 two dates on, from 00:30 at 02:30 on the next.
    player.SkipTime(26h);
    player.Tap("UIFieldRootPageWindow/Btn_Rank");
    player.WaitUntil("the ranking", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
    player.Tap("UIRankingWindow/DecoList/RankLine[0]/Visit");
    player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_Like");
    // The visit buttons can be there while the loading window is still up, so the tap waits for
    // that to go too.
    player.WaitUntilGone("UIFriendLoadingWindow");
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_Like");
    player.WaitFor("UIThumbsWindow/GoodDeco");
    player.Tap("UIThumbsWindow/GoodDeco");
    player.WaitUntil("the like", [&] { return player.Text("UIThumbsWindow/GoodDeco/Count") == "1"; });
    // Still 1 from yesterday's add. A client that cleared the count by its own clock would hold 0
    // here and differ from what the server last told it.
    EXPECT_EQ(UserDB()->communityDataModel->DailyCount(), 1);
    player.ExpectInStep();
}

// The head of the friends window names the player; no picture there may show anybody but the player as chosen.
TEST(PlaySocial, TheFriendsWindowShowsThePlayerAsChosen) {
    constexpr int kStarPicture = 3;
    Player player(Account().Level(5).TutorialsDone().With(
        [](Server::User& user) { user.save.mutable_profile()->set_picture(kStarPicture); }));
    player.EnterTheField();
    OpenFriends(player);
    EXPECT_EQ(player.Text("UICommunityWindow/MyName"), UserAccount()->worldName);
    EXPECT_EQ(player.Text("UICommunityWindow/MyUID"), "#" + std::to_string(player.uid()));
    const Ref<Platform::Sprite> chosen = ProfilePictureSprite(kStarPicture);
    // An assertion, because the loop below reads the name through this pointer.
    ASSERT_TRUE(chosen);
    for (const auto& picture : player.Find("UICommunityWindow")->GetComponentsInChildren<UIProfilePic>(false)) {
        // A picture without an image counts as showing nothing: the pointer stays null, the check
        // fails and the message says "nothing" instead of reading a name through null.
        const Ref<Platform::Sprite> shown = picture->profileImage ? picture->profileImage->GetSprite() : nullptr;
        EXPECT_TRUE(shown && shown->Name() == chosen->Name())
            << picture->GetNode()->Name() << " shows " << (shown ? shown->Name() : "nothing");
    }
    player.ExpectInStep();
}

// Follows one friend from the search to the removal, then buys clean helps. The steps build on
// each other: the memo needs the added friend's cell, and the empty list at the end needs the
// removal.
TEST(PlaySocial, FriendsAreFoundAddedAnnotatedSortedAndRemoved) {
    // One help and 100 cash are the starting points of the last two checks, which expect more than
    // one help and less than 100 cash.
    Player player(Account().Level(5).TutorialsDone().Cash(100).With(
        [](Server::User& user) { user.save.mutable_cleaning()->set_helps(1); }));
    player.EnterTheField();
    OpenFriends(player);
    EXPECT_TRUE(player.IsShown("UICommunityWindow/ListPage/Empty"));

    player.Tap("UICommunityWindow/Tab_Search");
    player.Type("UICommunityWindow/SearchInput", "kelp");
    player.Tap("UICommunityWindow/Search");
    player.WaitUntil("the result", [&] { return player.Sees("Kelp Hollow"); });
    player.Screenshot("UICommunityWindow-search");
    player.Tap("UICommunityWindow/AddPage/FriendCell/Add");
    player.WaitUntil("the new friend", [&] { return ServerFriends(player) == 1; });
    EXPECT_EQ(UserDB()->communityDataModel->DailyCount(), 1);

    player.Tap("UICommunityWindow/Tab_Friends");
    player.WaitFor("UICommunityWindow/ListPage/FriendCell");
    EXPECT_EQ(player.Text("UICommunityWindow/ListPage/FriendCell/Name"), "Kelp Hollow");
    player.Screenshot("UICommunityWindow-friend");
    player.Tap("UICommunityWindow/ListPage/FriendCell/More");
    player.Tap("UICommunityWindow/ListPage/FriendCell/EditMemo");
    player.WaitFor("UITextEditWindow/Input");
    player.Type("UITextEditWindow/Input", "Tall weed!");
    // Ten characters were typed and nine are kept: the field itself drops the exclamation mark,
    // before Confirm is tapped.
    EXPECT_EQ(player.Get<Platform::InputField>("UITextEditWindow/Input")->GetText(), "Tall weed");
    player.Tap("UITextEditWindow/Confirm");
    player.WaitUntilGone("UITextEditWindow");
    player.WaitUntil("the memo",
                     [&] { return player.Text("UICommunityWindow/ListPage/FriendCell/Memo") == "Tall weed"; });

    EXPECT_EQ(player.Text("UICommunityWindow/Sort/Label"), "Mutual first");
    player.Tap("UICommunityWindow/Sort");
    // With a single friend the order of the rows cannot show the change, so the label is what gets
    // checked.
    EXPECT_EQ(player.Text("UICommunityWindow/Sort/Label"), "Highest level first");

    player.Tap("UICommunityWindow/ListPage/FriendCell/More");
    player.Tap("UICommunityWindow/ListPage/FriendCell/Delete");
    player.WaitUntil("the removal", [&] { return ServerFriends(player) == 0; });
    player.WaitFor("UICommunityWindow/ListPage/Empty");

    // Clean helps for friends' fields are bought with cash.
    player.Tap("UICommunityWindow/Charge");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the helps", [&] { return PollutionSystem::Get()->CleanHelpCount() > 1; });
    EXPECT_LT(UserAccount()->userCash, 100);
}

TEST(PlaySocial, TheNewsTellWhoCleanedTheOwnReefAndMakeThemFriends) {
    constexpr int kDriftwood = 2;
    Player player(Account().Level(5).TutorialsDone().With([](Server::User& user) {
        auto& news = *user.save.mutable_cleaning()->add_news();
        news.set_visituid(1);
        // The entry carries ids alone, so the name in the comment checked below has to be found
        // from this uid.
        news.set_frienduid(kKelpHollow);
        news.set_pollutantid(kDriftwood);
    }));
    player.EnterTheField();
    OpenFriends(player);
    player.Tap("UICommunityWindow/Tab_News");
    player.WaitFor("UICommunityWindow/NewsPage/NewsCell");
    EXPECT_THAT(player.Text("UICommunityWindow/NewsPage/NewsCell/Comment"), testing::HasSubstr("Kelp Hollow cleaned"));
    // Add and Visit depend on whether the cleaner is a friend. Visit is hidden for a stranger and
    // must appear in the same cell once the add is done, without the window being reopened.
    EXPECT_FALSE(player.IsShown("UICommunityWindow/NewsPage/NewsCell/Visit"));
    player.Screenshot("UICommunityWindow-news");
    player.Tap("UICommunityWindow/NewsPage/NewsCell/Add");
    player.WaitUntil("the new friend", [&] { return ServerFriends(player) == 1; });
    player.WaitFor("UICommunityWindow/NewsPage/NewsCell/Visit");
}

TEST(PlaySocial, ANewSearchWithFewerResultsShowsItsLastPage) {
    Player player(Account().Level(5).TutorialsDone());
    // Makes "Drift 0" to "Drift 11", twelve matches, which are too many for one page.
    for (int i = 0; i < 12; ++i) {
        player.server().Seed(Account().Name("Drift " + std::to_string(i)).Level(2), "drift-" + std::to_string(i));
    }
    player.EnterTheField();
    OpenFriends(player);
    player.Tap("UICommunityWindow/Tab_Search");
    player.Type("UICommunityWindow/SearchInput", "drift");
    player.Tap("UICommunityWindow/Search");
    player.WaitFor("UICommunityWindow/Page1");
    player.Tap("UICommunityWindow/Page1");
    // Either name will do, because the order is left open: sorted by number the last is "Drift
    // 11", sorted as text "Drift 9" comes after it.
    player.WaitUntil("the second page", [&] { return player.Sees("Drift 11") || player.Sees("Drift 9"); });

    // Once the search may be repeated, a narrower one fits on a single page.
    player.Wait(6s);
    // Matches "Drift 1", "Drift 10" and "Drift 11". The search starts while the second page is
    // showing, so the window has to fall back to the first one; staying on the second would show
    // an empty page.
    player.Type("UICommunityWindow/SearchInput", "drift 1");
    player.Tap("UICommunityWindow/Search");
    player.WaitUntil("the narrower result", [&] { return player.Sees("Drift 10"); });
    EXPECT_TRUE(player.Sees("Drift 11"));
    EXPECT_FALSE(player.IsShown("UICommunityWindow/Page1"));
}

// A friend who has not come back for long shows no picture at all, even in a row that showed another friend's face a
// page before, and the empty picture still opens that friend's own card.
TEST(PlaySocial, ADormantFriendOnTheNextPageShowsNoOtherFriendsPicture) {
    constexpr int kStarPicture = 3;
    Player player(Account().Level(5).TutorialsDone());
    std::vector<uint32_t> friends;
    // Ten friends fill the first page, so the sleeper, the eleventh, lands in row 0 of the second,
    // a row that has just shown a star picture.
    for (int i = 0; i < 10; ++i) {
        friends.push_back(
            player.server().Seed(Account().Name("Awake " + std::to_string(i)).With([](Server::User& user) {
                user.save.mutable_profile()->set_picture(kStarPicture);
            })));
    }
    friends.push_back(player.server().Seed(Account().Name("Sleeper").With([](Server::User& user) {
        // The sleeper has a picture in the save, so an empty one on screen comes from the old
        // login time and not from a missing choice.
        user.save.mutable_profile()->set_picture(2);
        user.save.set_login_time(0);
    })));
    player.server().WithUser(player.uid(), [&](Server::User& user) {
        for (const uint32_t uid : friends) user.save.mutable_social()->add_friends()->set_uid(uid);
    });
    player.EnterTheField();
    OpenFriends(player);
    player.WaitUntil("the first page", [&] { return player.Sees("Awake 0"); });
    player.Tap("UICommunityWindow/Page1");
    player.WaitUntil("the second page", [&] { return player.Sees("Sleeper"); });
    player.Screenshot("DormantFriend");

    EXPECT_EQ(player.Text("UICommunityWindow/ListPage/FriendCell[0]/Level"), "?");
    const auto cell = player.Find("UICommunityWindow/ListPage/FriendCell[0]");
    const auto picture = cell->GetComponentInChildren<UIProfilePic>();
    ASSERT_TRUE(picture && picture->profileImage);
    const Ref<Platform::Sprite> shown = picture->profileImage->GetSprite();
    // The message is built only when the check fails, which is when the pointer is set, so the
    // name is not read through null.
    EXPECT_FALSE(shown) << "shows " << shown->Name();
    player.Tap("UICommunityWindow/ListPage/FriendCell[0]/Pic");
    player.WaitFor("UIFriendProfileWindow");
    // Row 0 of the second page is friend 10 of the list. A card opened by the row number alone
    // would be that of "Awake 0".
    EXPECT_EQ(player.Text("UIFriendProfileWindow/WorldName"), "Sleeper");
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
