// What finishing a timer at once costs in NerovaCash, and how much of it an advert skips. It adds to the framework's
// Util_GameMath, which cannot see the tables.
#pragma once

#include <cstdint>

#include "data/rows/enums.h"
#include "framework/util/game_math.h"

namespace NN::Util_GameMath {

// The cash-value table has a row for every so many minutes of a timer's length.
inline constexpr int CASH_VALUE_TABLE_INCREASE_ID_VALUE = 30;

// The price by the game constants: so much for every whole unit of time left, and for one more.
int CalculateSkipCashByTicks(int64_t remainingTicks, Game::eConstantType timeConstant);
// The same for a value that counts as seconds up to 1,000,000 and as ticks above. A caller that holds ticks uses the
// form above, or its last tenth of a second would be priced as days.
int CalculateSkipCash(int64_t remaining, Game::eConstantType timeConstant);

// The price by the cash-value row of the timer's length: free near the end, else so much for each started minute.
int CalculateSkipCash(int64_t remainingTicks, int64_t totalSeconds);

// The key of that row: the length in minutes, rounded up to whole half hours.
int CaculateCashValueTableID(int64_t seconds);

// 0 when the length has no row.
int CalculateAdsSkipMinute(int64_t totalSeconds);
int CalculateAdsSkipSecond(int64_t totalSeconds);
int CalculateCleanAdsSkipMinute(int64_t totalSeconds);

// How far the next advert has recharged, where 1 is fully. It is not clamped.
float CalculateAdChargeGauge();

}  // namespace NN::Util_GameMath
