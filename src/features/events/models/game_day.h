// Daily contents turn over at the refresh hour of the game's rules, not at midnight: the hours before it belong to
// the day before.
#pragma once

#include <cstdint>

#include "platform/text/date_time.h"

namespace Game {

using Platform::DateTime;

// Midnight of the game day that the moment belongs to.
DateTime GameDate(int64_t ticks, int refreshHour);
// The same with the refresh hour of the rules.
DateTime GameDate(int64_t ticks);

}  // namespace Game
