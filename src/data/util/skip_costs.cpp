/*
 * Prices the skipping of a timer in two ways. One goes by game constants, where a time constant
 * gives the length of a unit and its partner gives the price of that unit. The other goes by the
 * cash-value row found from the timer's full length, and the same row supplies the advert skip
 * times. Some functions take ticks and others seconds, so a caller has to match the unit to the
 * function.
 */
#include "data/util/skip_costs.h"

#include <cmath>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/shop/tables/cash_value_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"

namespace NN::Util_GameMath {
namespace {

using namespace Game;

constexpr int kSecondsPerMinute = 60;
constexpr int64_t kMostSeconds = 1'000'000;
constexpr int kDefaultUnitPrice = 4;

// Each time constant has its price constant at the same place in the run before.
int UnitPrice(eConstantType timeConstant) {
    constexpr auto kFirstTime = eConstantType::Immediately_Time_AreaExtend;
    constexpr auto kLastTime = eConstantType::Immediately_Time_BreedDeliveryTime;
    constexpr auto kFirstPrice = eConstantType::Immediately_NerovaCash_AreaExtend;
    if (timeConstant < kFirstTime || timeConstant > kLastTime) return kDefaultUnitPrice;
    // The price is found by offset: the third time constant takes the third price constant. Both
    // runs of the enum must therefore keep the same order, and a value inserted in only one of
    // them would shift the prices.
    return GameConstant(static_cast<eConstantType>(ToInt(kFirstPrice) + ToInt(timeConstant) - ToInt(kFirstTime)));
}

int PriceOfSeconds(int64_t seconds, eConstantType timeConstant) {
    const int unit = GameConstant(timeConstant);
    // A unit of 0 would divide by zero, so it counts as no whole units and the price of one
    // remains. With a unit of 60 seconds at a price of 4, 150 seconds are 2 whole units and cost 4
    // * 3 = 12.
    const int64_t wholeUnits = unit == 0 ? 0 : seconds / unit;
    return static_cast<int>(UnitPrice(timeConstant) * (wholeUnits + 1));
}

Ref<CashValue_Data> CashValueOf(int64_t totalSeconds) {
    return Framework::GetTable<CashValue_Table>()->GetData(CaculateCashValueTableID(totalSeconds));
}

}  // namespace

int CalculateSkipCashByTicks(int64_t remainingTicks, eConstantType timeConstant) {
    return PriceOfSeconds(remainingTicks / kTicksPerSecond, timeConstant);
}

int CalculateSkipCash(int64_t remaining, eConstantType timeConstant) {
    return PriceOfSeconds(remaining <= kMostSeconds ? remaining : remaining / kTicksPerSecond, timeConstant);
}

int CalculateSkipCash(int64_t remainingTicks, int64_t totalSeconds) {
    const int64_t seconds = remainingTicks / kTicksPerSecond;
    if (seconds <= 0) return 0;
    const auto row = CashValueOf(totalSeconds);
    if (!Checker::Assert(row, "There is no cash value for a timer of {0} seconds", totalSeconds)) return 0;
    // The limit itself is still free: with a BonusSkipTime of 5, 300 seconds cost nothing and 301
    // are charged.
    if (seconds <= int64_t{row->BonusSkipTime} * kSecondsPerMinute) return 0;
    // The minutes come from the ticks and are rounded up, so 301 seconds count as 6 minutes, and a
    // PearlWeight of 2 makes that 12.
    const auto startedMinutes = static_cast<float>(std::ceil(TimeSpan(remainingTicks).TotalMinutes()));
    return static_cast<int>(std::lround(startedMinutes * row->PearlWeight));
}

int CaculateCashValueTableID(int64_t seconds) {
    constexpr int kStepSeconds = CASH_VALUE_TABLE_INCREASE_ID_VALUE * kSecondsPerMinute;
    if (seconds < 1) return 0;
    // Adding a step less one second before the division rounds up. With steps of 1800 seconds, 1
    // to 1800 give the key 30 and 1801 gives 60.
    return static_cast<int>((seconds + kStepSeconds - 1) / kStepSeconds * CASH_VALUE_TABLE_INCREASE_ID_VALUE);
}

int CalculateAdsSkipMinute(int64_t totalSeconds) {
    const auto row = CashValueOf(totalSeconds);
    return row ? row->AdSkipTime : 0;
}

int CalculateAdsSkipSecond(int64_t totalSeconds) {
    return CalculateAdsSkipMinute(totalSeconds) * kSecondsPerMinute;
}

int CalculateCleanAdsSkipMinute(int64_t totalSeconds) {
    const auto row = CashValueOf(totalSeconds);
    return row ? row->AdSkipTime_Pollutant : 0;
}

float CalculateAdChargeGauge() {
    if (!Framework::GetGameDatabase<UserDatabase>() || !Framework::GetTable<GameRule_ConstantTable>()) return 0;
    const int64_t lastRecharge = UserDB()->account->adLastUpdateTime;
    const int64_t period = GameConstant(eConstantType::AD_Count_Charge_Time) * kTicksPerSecond;
    // Both sides become float before the division, since whole numbers would give 0 until the
    // period is over. 150 seconds of a 600-second period give 0.25.
    return static_cast<float>(ServerNow() - lastRecharge) / static_cast<float>(period);
}

}  // namespace NN::Util_GameMath
