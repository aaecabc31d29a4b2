// What a player does on the field between the windows: coming back to it, and finding and tapping what stands on it.
#pragma once

#include <string>

#include "tests/support/player.h"

namespace Testing {

inline constexpr const char* kTouchLock = "UIFieldRootPageWindow/Btn_Touchlock";

// Brings the field object into view and taps a point of it that the field's own pick finds, such as a pollutant's or
// a gift box's body beside a larger neighbour.
void TapTheFieldObject(Player& player, const Handle<Node>& node);
// Every widget over a field object that the screen draws, its icon, a call to life and the words under it, stands
// clear of the main screen's buttons, panels and captions that are drawn over the field.
void ExpectTheFieldsWidgetsInSight(Player& player, const std::string& when);
// Touches the returning player's start and answers what the day brings first, as the calendar's question (a video
// counts the day) and today's reward, until the main screen's buttons can be used.
void ComeBackToTheField(Player& player);
// Plays the lesson that starts, and answers the windows that come by themselves, such as a level's notice, rewards, new
// recipes, a chapter's dialogue an offer and the world map that a lesson left open, until the main screen's buttons can
// be used.
void SettleOnTheField(Player& player);
// The object shop's cell of the decoration with that name among those shown, or the first shown for an empty name;
// empty if there is none.
Handle<Node> ShopCellNamed(Player& player, const std::string& name = {});
// Drags the cell up out of the object shop, as a decoration is taken to the field.
void DragOutOfTheShop(Player& player, const Handle<Node>& cell);
// Closes the edit panel that a decoration from the shop leaves open, and the shop that it goes back to.
void LeaveTheShop(Player& player);
// Pages through the reward window until it has gone.
void TakeTheRewards(Player& player);
// Pages through any rewards that come first until the level-up popup can be confirmed.
void WaitForTheLevelUp(Player& player, Player::Duration most);
// From an open zone's panel, sends the first fish of the list and waits until the server has the voyage.
void SendTheFirstFishOfThePanel(Player& player);
// Where the player sees the first fish that swims on the field; throws when none swims there.
Platform::Vector2 FishOnScreen();

}  // namespace Testing
