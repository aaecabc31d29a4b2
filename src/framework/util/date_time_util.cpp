/*
 * Turns ticks and seconds into dates, Unix times and localised label texts. The label functions
 * split a time into days, hours, minutes and seconds, then fill the pattern that Localised fetches
 * for a key. ConvertSecToRemainingTime drops units that are zero, while the two functions built on
 * LeadingUnits show a fixed number of neighbouring units, zeros included. Check the unit of each
 * argument: some functions take ticks and others seconds, whatever their names say.
 */
#include "framework/util/date_time_util.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/core/hooks.h"
#include "framework/util/std.h"
#include "platform/text/strings.h"

namespace NN::DateTimeUtil {
namespace {

// These spans are in seconds, not ticks; kLongAgo is 1,296,000.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kLongAgo = 15 * kDay;
constexpr int kMostUnits = 3;

constexpr const char* kDaysKey = "UiCommonRemainingTimeDH";
constexpr const char* kLongHoursKey = "UiCommonRemainingTimeHM";
constexpr const char* kHoursKey = "UiCommonRemainingTimeHM2";
constexpr const char* kMinutesKey = "UiCommonRemainingTimeMS";
constexpr const char* kSecondsKey = "UiCommonRemainingTimeS";

struct Unit {
    const char* key;
    int amount;
    const char* pattern;
};

template <class... Args>
std::string Localised(const char* key, const Args&... args) {
    return STD::Format(Hooks::LocalText(key), args...);
}

// That many neighbouring units, starting at the first that is not zero or as late as the count allows.
std::vector<Unit> LeadingUnits(int64_t ticks, int unitCount) {
    const TimeSpan span(ticks);
    const std::array<Unit, 4> units = {{{kDaysKey, span.Days(), ""},
                                        {kHoursKey, span.Hours(), "D2"},
                                        {kMinutesKey, span.Minutes(), "D2"},
                                        {kSecondsKey, span.Seconds(), "D2"}}};
    const int count = std::clamp(unitCount, 1, kMostUnits);
    // The search stops count places before the end, so that count units remain from wherever it
    // lands. For 90 seconds and a count of 2 it passes days and hours and lands on minutes, giving
    // 1 and 30; 5 seconds give minutes 0 and seconds 5. The clamp keeps the range valid for a
    // count of 0 or of 4 and more.
    const auto first = std::find_if(units.begin(), units.end() - count, [](Unit unit) { return unit.amount >= 1; });
    return {first, first + count};
}

}  // namespace

double ticksToSec(int64_t ticks) {
    return TimeSpan(ticks).TotalSeconds();
}

DateTime ConvertTickToDateTime(int64_t ticks) {
    return DateTime(ticks);
}

std::string convertTIcksToTime(int64_t ticks) {
    // The month is named in English on every device rather than in the device's language: the platform's dates carry
    // no names in other languages, and the text stays the same wherever the game runs.
    return DateTime(ticks).ToString("MMMM dd, yyyy");
}

int ConvertTimeToUnixTime(DateTime time) {
    // Ticks are never negative, so dividing them first rounds down on both sides of 1970.
    return static_cast<int>(time.Ticks() / kTicksPerSecond - DateTime::UnixEpoch().Ticks() / kTicksPerSecond);
}

int ConvertAddTimeToUnixTime(DateTime time, int seconds) {
    return ConvertTimeToUnixTime(time.AddSeconds(seconds));
}

std::string ConvertSecToRemainingTime(double seconds, bool isSecHour, bool isDisplaySec) {
    // Written as a negation so that NaN is caught along with zero and negative times.
    if (!(seconds > 0)) return "";
    // The fraction is cut off, so 0.5 seconds leaves no unit to show and the result is empty.
    const auto whole = static_cast<int64_t>(seconds);
    const int64_t hours = whole % kDay / kHour;
    std::vector<std::string> parts;
    const auto add = [&](const char* key, int64_t amount) {
        if (amount >= 1) parts.push_back(Localised(key, amount));
    };
    add(kDaysKey, whole / kDay);
    add(isSecHour ? kHoursKey : kLongHoursKey, hours);
    add(kMinutesKey, whole % kHour / kMinute);
    // The test looks at the hours left after whole days. With isSecHour alone, 3,725 seconds show
    // 1 hour and 2 minutes without the 5 seconds, but one day and 5 seconds still show the
    // seconds, since the hours are 0.
    if (hours == 0 || !isSecHour || isDisplaySec) add(kSecondsKey, whole % kMinute);
    return Strings::Join(" ", parts);
}

// Takes ticks, unlike ConvertSecToRemainingTime.
std::string ConvertSecToRemainingTime2(int64_t ticks, int unitCount) {
    std::vector<std::string> parts;
    for (const Unit& unit : LeadingUnits(ticks, unitCount)) {
        parts.push_back(Localised(unit.key, ToString(unit.amount, unit.pattern)));
    }
    // Under a day, three units are hours, minutes and seconds, and a comma sets off the seconds.
    // The count is clamped to 3 in LeadingUnits, so parts has exactly three entries here.
    if (unitCount >= kMostUnits && TimeSpan(ticks).Days() < 1) {
        return STD::Format("{0} {1}, {2}", parts[0], parts[1], parts[2]);
    }
    return Strings::Join(" ", parts);
}

std::vector<std::string> ConvertSecToRemainingTime_Format(int64_t ticks, int unitCount) {
    std::vector<std::string> numbers;
    // Days are padded here as well: 3 days give "03", where ConvertSecToRemainingTime2 shows "3".
    for (const Unit& unit : LeadingUnits(ticks, unitCount)) numbers.push_back(ToString(unit.amount, "D2"));
    return numbers;
}

std::string ConvertSecToRemainingTimeDD(int64_t seconds) {
    return Localised(kDaysKey, seconds / kDay);
}

std::string ConvertPassedTimeString(int64_t seconds) {
    // Each division drops the remainder: 59 seconds read as 0 minutes and 7,199 seconds as 1 hour.
    if (seconds / kHour == 0) return Localised(kMinutesKey, seconds / kMinute);
    if (seconds / kDay == 0) return Localised(kHoursKey, seconds / kHour);
    return Localised(kDaysKey, seconds / kDay);
}

std::string ConvertBBSPassedTimeString(int64_t seconds) {
    // The limits must be tested from the largest down. At 1,295,999 seconds the text still says 14
    // days; one second more gives the text without a number.
    if (seconds >= kLongAgo) return Hooks::LocalText("UICommonBeforeLongtime");
    if (seconds >= kDay) return Localised("UICommonBeforeDay", seconds / kDay);
    if (seconds >= kHour) return Localised("UICommonBeforeTime", seconds / kHour);
    // A post stamped a little ahead of the clock reads as just written, not as a negative age.
    return Localised("UICommonBeforeMinute", std::max<int64_t>(seconds / kMinute, 0));
}

std::string ConvertTicToShopTime(int64_t ticks) {
    if (ticks == 0) return "";
    const DateTime end(ticks);
    // The parts are passed separately so that the localised pattern can order them. Case matters:
    // "MM" is the month and "mm" the minute.
    return Localised("UiShopBoosterRemainTime", end.ToString("yyyy"), end.ToString("MM"), end.ToString("dd"),
                     end.ToString("HH"), end.ToString("mm"));
}

bool CompareDate(const std::string& first, const std::string& second) {
    return false;
}

}  // namespace NN::DateTimeUtil
