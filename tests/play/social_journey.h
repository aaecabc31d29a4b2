// What the social journeys share: the way onto the field, and the neighbours the local server is seeded with.
#pragma once

#include "tests/support/player.h"

namespace Testing {

inline constexpr unsigned kMarinaBay = 1001;
inline constexpr unsigned kKelpHollow = 1002;

// Taps the title's start and waits until the main screen's buttons can be used.
inline void EnterTheField(Player& player) {
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
}

}  // namespace Testing
