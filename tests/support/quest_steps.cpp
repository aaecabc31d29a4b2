/*
 * Taps through quest windows, waiting for each control before using it.
 */
#include "tests/support/quest_steps.h"

#include "tests/support/field_steps.h"

namespace Testing {

void ReadTheDialogue(Player& player) {
    player.WaitFor("UIQuestDialog/TapArea", 30s);
    player.Wait(1s);
    // At most 30 taps, so a dialogue that stays open ends in the wait below, not in an endless
    // loop.
    for (int tap = 0; tap < 30 && player.IsShown("UIQuestDialog/TapArea"); ++tap) {
        player.Tap("UIQuestDialog/TapArea");
        player.Wait(0.5s);
    }
    player.WaitUntilGone("UIQuestDialog/TapArea");
}

void ClaimOnTheField(Player& player) {
    player.WaitFor(kQuestClaim, 60s);
    player.Tap(kQuestClaim);
    TakeTheRewards(player);
}

}  // namespace Testing
