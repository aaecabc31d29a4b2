#include <gmock/gmock.h>

#include "features/social/community/community_system.h"
#include "tests/play/social_journey.h"
#include "tests/support/state_comparison.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;

constexpr const char* kHomeButton = "UIFieldRootPageWindow/VisitButtons/Btn_MyHome";

bool Visiting(unsigned reef) {
    return CommunitySystem::Get()->currWorldGameUID == reef;
}

// From the box's pages to its summary.
void TurnThePages(Player& player) {
    player.WaitFor("UIETCSummonWindow/Next", 20s);
    while (!player.CanTap("UIETCSummonResultWindow/OK")) {
        player.Tap("UIETCSummonWindow/Next");
        player.WaitUntil("the next page or the summary", [&] {
            return player.CanTap("UIETCSummonResultWindow/OK") || player.CanTap("UIETCSummonWindow/Next");
        });
    }
}

// On a visit to Kelp Hollow the player opens the daily box from the shop and, on its summary, opens it once more.
// Just before that box's cut-scene ends the player taps the visited reef's guest book, which opens on its reply over
// the box's pages. From the book the player opens the card of one who wrote in it and visits that reef, which closes
// every window, the pages among them. The player is not left on the box's close-up with a deaf back key: the back key
// asks whether to leave, the way home is there and the own buttons come back.
TEST(PlaySocial, ABoxsPagesClosedByAVisitFromTheGuestBookLeaveTheBackKeyAndTheWayHome) {
    Player player(Account().Level(5).TutorialsDone().Cash(100).Friend(kKelpHollow));
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitFor("UICommunityWindow/ListPage/FriendCell/Visit");
    player.Tap("UICommunityWindow/ListPage/FriendCell/Visit");
    player.WaitUntil("Kelp Hollow", [] { return Visiting(kKelpHollow); });
    player.WaitUntilGone("UIFriendLoadingWindow");

    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_ETC");
    player.Tap("UICashShopWindow/Tap_ETC");
    player.TapText("Daily box");
    TurnThePages(player);
    player.Tap("UIETCSummonResultWindow/Retry/Button");
    player.WaitUntilGone("UIETCSummonResultWindow");
    player.Wait(2.7s);
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_GuestBook");
    player.WaitFor("UIAccountProfileWindow/Entry0/Main/Other/Pic/button");
    ASSERT_TRUE(GlobalPopupManager::Inst()->GetPopup("UIETCSummonWindow")) << "the pages lie under the book";
    player.Tap("UIAccountProfileWindow/Entry0/Main/Other/Pic/button");
    player.WaitFor("UIFriendProfileWindow/Visit");
    player.Tap("UIFriendProfileWindow/Visit");
    player.WaitUntil("Marina Bay", [] { return Visiting(kMarinaBay); });
    player.WaitUntilGone("UIFriendLoadingWindow", 20s);
    player.Wait(1s);
    player.Screenshot("on Marina Bay after the box");

    EXPECT_FALSE(Timelines()->isBoxTimeLine);
    player.Back();
    player.WaitUntil("the back key's question", [&] { return player.Sees("Leave the sea?"); });
    player.TapText("Keep playing");
    player.WaitFor(kHomeButton);
    player.Tap(kHomeButton);
    player.WaitUntil("home", [] { return CommunitySystem::Get()->IsMyField(); });
    player.WaitUntil("the own buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Profile"); }, 20s);
    for (const Divergence& divergence : CompareWithServer(player.server(), player.uid())) {
        ADD_FAILURE() << divergence.Text();
    }
}

}  // namespace
}  // namespace Testing
