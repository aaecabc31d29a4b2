// What a player does with the quests' windows: the chapters' dialogues, the rewards and the field's quest menu.
#pragma once

#include "tests/support/field_steps.h"
#include "tests/support/player.h"

namespace Testing {

inline constexpr const char* kMainQuestButton = "UIFieldRootPageWindow/Btn_MainQuest/MainQuestBg/Bg";
inline constexpr const char* kQuestClaim = "UIFieldRootPageWindow/SideInfo/Buttons/Claim";
inline constexpr const char* kQuestGoTo = "UIFieldRootPageWindow/SideInfo/Buttons/GoTo";

// Taps through a chapter's dialogue, each tap finishing a page or moving on, until it closes.
void ReadTheDialogue(Player& player);
// Claims the quest on the field and pages through its rewards.
void ClaimOnTheField(Player& player);

}  // namespace Testing
