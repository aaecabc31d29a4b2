#include <gmock/gmock.h>

#include "tests/support/player.h"

namespace Testing {
namespace {

TEST(PlayMainscreen, AfterTheIntroTheButtonsComeAndTheLocksWork) {
    Player player(Account().Level(5).TutorialsDone());
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/IntroDim"));
    player.Tap("UIFieldRootPageWindow/Btn_Touchlock");
    EXPECT_TRUE(player.Sees("Decorations can no longer be tapped."));
    player.Tap("UIFieldRootPageWindow/Btn_Touchlock");
    EXPECT_TRUE(player.Sees("Decorations can be tapped again."));
}

}  // namespace
}  // namespace Testing
