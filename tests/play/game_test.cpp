#include <gmock/gmock.h>

#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/field_steps.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "tests/support/quest_steps.h"

namespace Testing {
namespace {

// The chapter of main quests that the server holds as open.
int OpenChapter(Player& player) {
    return player.server().Read(player.uid()).main_quests().id();
}

// Claims every quest that the field's menu offers, then the chapter's total, whose claim opens the next chapter.
void ClaimTheChapter(Player& player) {
    const int chapter = OpenChapter(player);
    for (int claim = 0; claim < 6; ++claim) {
        SettleOnTheField(player);
        if (OpenChapter(player) != chapter) break;
        ClaimOnTheField(player);
    }
    EXPECT_GT(OpenChapter(player), chapter);
}

// A new guest plays from the title to the last area, only through the screen: the server grants nothing, and the
// clock is jumped where a person would wait.
TEST(PlayGame, ANewGuestPlaysFromTheTitleToTheLastArea) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    MoveTheCamera(player);
    OpenTheFirstChapter(player);
    // Half-way through the tutorial the game starts again, at the chapter that it had reached.
    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
    RaiseTheFirstFish(player);
    player.WaitUntil("the main screen's buttons", [&] { return player.CanTap(kMainQuestButton); }, 20s);
    player.ExpectInStep();

    // The prologue's fish quests were done in the tutorial.
    player.Restart();
    ComeBackToTheField(player);
    ClaimTheChapter(player);
    EXPECT_TRUE(player.Sees("Chapter 1: The Reef Wakes"));
}

}  // namespace
}  // namespace Testing
