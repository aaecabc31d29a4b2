// The player's totals as counters and tooltips show them.
#pragma once

#include <cstdint>
#include <optional>

#include "data/local_category.h"

namespace Game {

// Nothing for a category of which the account keeps no total.
std::optional<int64_t> AccountValue(eLocalCategory category);
// The experience that completes the present level.
int64_t LevelUpExp();
int64_t StoredCount(int itemID);

}  // namespace Game
