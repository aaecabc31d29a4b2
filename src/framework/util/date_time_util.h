// Conversions between ticks, dates and Unix times, and the localised texts of every timer label.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/object.h"
#include "platform/core/routine.h"
#include "platform/text/date_time.h"

namespace NN::DateTimeUtil {

inline const Wait waitForSecOne = Seconds(1.0f);
inline const Wait waitForSecondhalf = Seconds(0.5f);
inline const Wait waitForSecPointOne = Seconds(0.1f);

double ticksToSec(int64_t ticks);
DateTime ConvertTickToDateTime(int64_t ticks);
// "March 09, 2024"
std::string convertTIcksToTime(int64_t ticks);
int ConvertTimeToUnixTime(DateTime time);
int ConvertAddTimeToUnixTime(DateTime time, int seconds);

// Every unit that is not zero, from days to seconds. With isSecHour the hours take their short form and, unless
// isDisplaySec is set, displace the seconds.
std::string ConvertSecToRemainingTime(double seconds, bool isSecHour = false, bool isDisplaySec = false);
// The leading one, two or three units of a span.
std::string ConvertSecToRemainingTime2(int64_t ticks, int unitCount);
// The same units as bare two-digit numbers, for labels that look like a clock.
std::vector<std::string> ConvertSecToRemainingTime_Format(int64_t ticks, int unitCount);
std::string ConvertSecToRemainingTimeDD(int64_t seconds);

// The largest of days, hours and minutes.
std::string ConvertPassedTimeString(int64_t seconds);
// How long ago a guest-book post was written.
std::string ConvertBBSPassedTimeString(int64_t seconds);
// The end date of a booster; empty for zero.
std::string ConvertTicToShopTime(int64_t ticks);

// Compares nothing: always false.
bool CompareDate(const std::string& first, const std::string& second);

}  // namespace NN::DateTimeUtil
