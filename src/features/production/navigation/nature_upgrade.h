// Sends the player to the nature building most worth upgrading, for the windows that ask for more life or air: the
// camera flies there and the building window opens on it.
#pragma once

#include <vector>

#include "features/production/models/building_model.h"
#include "platform/core/action.h"

namespace Game {

// Among the nature buildings in opened areas that may be upgraded, those priced in life come first, and among
// equals the cheapest next level wins; the earlier of two equal prices is kept. Nothing when none qualifies.
Ref<BuildingModel> PickNatureToUpgrade(const std::vector<Ref<BuildingModel>>& structures, int openArea);

// Picks from the home world; with no target it tells the player so and leaves the caller open. Otherwise the caller
// is closed first, then the camera follows the building and its window opens on arrival.
void NavigateToNatureUpgrade(const Action<>& closeCaller);

}  // namespace Game
