// Icons and texts by the ids of the game data. It adds to the framework's GUI, which cannot see the tables.
#pragma once

#include <string>

#include "data/rows/enums.h"
#include "framework/util/gui.h"

namespace Platform {
class Node;
class ParticleSystem;
}  // namespace Platform

namespace Game {
struct Items_Data;
}

namespace NN::GUI {

// Shown for an icon, item or fish id that has no row.
inline constexpr int kFallbackIconID = 900101;

std::string GetIconResName(int iconID);
Ref<Sprite> GetIconSprite(int iconID);
// The id of an item or, failing that, of a fish.
Ref<Sprite> GetIconSpriteByItemID(int itemID);
// Nothing for an id without a row.
Ref<Sprite> GetButtonIcon(int buttonIconID);
// Always the fallback icon.
Ref<Sprite> GetProfileImage(int profileID);

// A copy of the effect under the parent; nothing when it has no template.
Handle<ParticleSystem> GetUiParticle(const Handle<Node>& parent, int effectID);

// Empty for the kinds of item that have no description.
std::string GetItemDesc(const Ref<Game::Items_Data>& item);

std::string ConvertWhereToGet(Game::eRecipeType recipeType, int recipeID);
Ref<Sprite> ConvertWhereToGetIcon(Game::eRecipeType recipeType);
std::string GetStringWhereGetToFish(int fishID);

// A buff's number: a sum as it is, a percentage in hundredths ("1.5" for 150), and else nothing.
std::string ConvertBuffEffectCount(Game::eCalculateType calculateType, int value);
// The same with a percent sign where that belongs.
std::string ConvertBuffEffectString(Game::eCalculateType calculateType, int value);
// The buff's description with its number filled in.
std::string ConvertBuffEffectString(const std::string& textKey, Game::eCalculateType calculateType, int value);

}  // namespace NN::GUI
