// What a player does on the field between the windows: coming back to it, and finding and tapping what stands on it.
#pragma once

#include "tests/support/player.h"

namespace Testing {

inline constexpr const char* kTouchLock = "UIFieldRootPageWindow/Btn_Touchlock";

// Touches the returning player's start and answers what the day brings first, as the calendar's question (a video
// counts the day) and today's reward, until the main screen's buttons can be used.
void ComeBackToTheField(Player& player);
// Answers the windows that come by themselves, such as a level's notice, rewards, new recipes, a chapter's dialogue
// and an offer, until the main screen's buttons can be used.
void SettleOnTheField(Player& player);
// Pages through the reward window until it has gone.
void TakeTheRewards(Player& player);

}  // namespace Testing
