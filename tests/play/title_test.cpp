#include <gmock/gmock.h>

#include "tests/support/player.h"

namespace Testing {
namespace {

TEST(PlayTitle, ANewGuestPassesTheTitleIntoTheMainScene) {
    Player player(Player::FreshDevice{});
    player.WaitFor("UITitlePopupWindow", 60s);
    EXPECT_TRUE(player.Sees("Download it now?"));
    player.EnterTheGame();
    EXPECT_NE(player.uid(), 0u);
}

}  // namespace
}  // namespace Testing
