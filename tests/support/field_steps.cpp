#include "tests/support/field_steps.h"

namespace Testing {
namespace {

constexpr int kDaysInAMonth = 31;

// Takes today's reward from the calendar, if it is still to take, and closes it.
void TakeTodaysReward(Player& player) {
    for (int day = 1; day <= kDaysInAMonth; ++day) {
        const std::string cell = "UICalendarWindow/Day" + std::to_string(day);
        if (!player.IsShown(cell + "/Today")) continue;
        player.Tap(cell);
        TakeTheRewards(player);
        break;
    }
    player.Tap("UICalendarWindow/Close");
    player.WaitUntilGone("UICalendarWindow");
}

}  // namespace

void ComeBackToTheField(Player& player) {
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitUntil(
        "the main buttons",
        [&] {
            if (player.CanTap("UIConfirmWindow/Ad")) player.Tap("UIConfirmWindow/Ad");
            if (player.CanTap("UICalendarWindow/Close") && !player.IsShown("UIConfirmWindow")) {
                player.Wait(1s);
                TakeTodaysReward(player);
            }
            return player.CanTap(kTouchLock);
        },
        60s);
}

void SettleOnTheField(Player& player) {
    player.WaitUntil(
        "the main buttons",
        [&] {
            for (const char* answer :
                 {"UILevelupPopup/Confirm", "UIItemresultWindow/Next", "UIGettingRecipeWindow/Ok",
                  "UIQuestDialog/TapArea", "UITrigerBannerPopup/Close", "UIExpandResultWindow/Close"}) {
                if (player.CanTap(answer)) {
                    player.Tap(answer);
                    player.Wait(0.5s);
                }
            }
            return player.CanTap(kTouchLock);
        },
        60s);
}

void TakeTheRewards(Player& player) {
    player.WaitFor("UIItemresultWindow/Next", 20s);
    for (int page = 0; page < 10 && player.IsShown("UIItemresultWindow/Next"); ++page) {
        player.Tap("UIItemresultWindow/Next");
        player.Wait(1s);
    }
    player.WaitUntilGone("UIItemresultWindow/Next");
}

}  // namespace Testing
