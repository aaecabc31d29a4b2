/*
 * Checks the way back from a friend's field when the guest book request fails.
 */
#include "bootstrap/account/social_handler.h"
#include "data/player/user_database.h"
#include "features/social/community/community_system.h"
#include "features/social/visit/ui_friend_global_panel.h"
#include "tests/support/network_fixture.h"

namespace Game {
namespace {

class WayHome : public NetworkFixture {
protected:
    WayHome() { AddDatabase<UserDatabase>(); }
};

TEST_F(WayHome, AFailedGuestBookStillBringsTheOwnFieldBackOnceThePopupLetsTheGameGoOn) {
    const auto community = AddGameSystem<CommunitySystem>();
    // One more than the player's own uid is sure to be somebody else's field.
    community->currWorldGameUID = SocialHandler::CurrentGameUID() + 1;
    peer.Refuse(eNetworkResult::GUESTBOOK_GET_FAIL);
    int switched = 0;
    ReturnHome({this, [&] { ++switched; }});
    // The field is the player's again at once, before an answer has come.
    EXPECT_TRUE(community->IsMyField());
    Settle();
    Step();
    ASSERT_FALSE(network->popups.empty());
    // The refusal has raised a popup, and the switch waits until that is closed.
    EXPECT_EQ(switched, 0);
    network->closePopup.RunOnce();
    Settle();
    EXPECT_EQ(switched, 1);
}

}  // namespace
}  // namespace Game
