/*
 * Converts between ticks and calendar fields, and reads and writes moments as text. TicksOf is the
 * way from fields to ticks for both the constructor and TryParse, so the two accept the same
 * dates. In the other direction DayOf gives the whole days, from which std::chrono finds year,
 * month, day and weekday, while the remainder of the division gives the time of day. ToString cuts
 * its pattern into quoted text, escaped characters and runs of one letter, and FieldText turns
 * each run into text.
 */
#include "platform/text/date_time.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/text/parse.h"

namespace Platform {
namespace {

constexpr int kLastYear = 9999;
// The last tick of the year 9999: 3,652,059 days of 864,000,000,000 ticks each, less one.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
// A tick is 100 ns, so seven decimals of a second count single ticks.
constexpr size_t kFractionDigits = 7;
constexpr size_t kShortNameLength = 3;
constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

std::chrono::sys_days DayOf(int64_t ticks) {
    return kFirstDay + std::chrono::days(ticks / kTicksPerDay);
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come before the date is built, because std::chrono's month and day hold only
    // small numbers and a large int would not survive the conversion.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The ranges above let through days that their month lacks, such as 2023-02-29; those end
    // here.
    if (!date.ok()) return std::nullopt;
    const int64_t days = (std::chrono::sys_days(date) - kFirstDay).count();
    return days * kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

std::string Padded(int64_t number, size_t width) {
    return fmt::format("{:0{}}", number, width);
}

// The width picks the form. For March, widths 1 to 4 give "3", "03", "Mar" and "March"; a greater
// width also gives the full name.
std::string NumberOrName(int number, std::string_view name, size_t width) {
    if (width < kShortNameLength) return Padded(number, width);
    return std::string(width == kShortNameLength ? name.substr(0, kShortNameLength) : name);
}

std::string FieldText(const DateTime& moment, char letter, size_t width) {
    switch (letter) {
        case 'y':
            // Up to two letters show the year within its century, so 2024 gives "24"; more letters
            // show the whole year, padded with zeros if it is shorter.
            return Padded(width <= 2 ? moment.Year() % 100 : moment.Year(), width);
        case 'M':
            return NumberOrName(moment.Month(), kMonthNames[moment.Month() - 1], width);
        case 'd':
            return NumberOrName(moment.Day(), kDayNames[static_cast<size_t>(moment.DayOfWeek())], width);
        case 'H':
            return Padded(moment.Hour(), width);
        case 'h':
            // Maps 0 to 12, 12 to 12 and 13 to 1: for 13, (13 + 11) % 12 + 1 = 1.
            return Padded((moment.Hour() + 11) % 12 + 1, width);
        case 'm':
            return Padded(moment.Minute(), width);
        case 's':
            return Padded(moment.Second(), width);
        case 'f':
            // Cut, not rounded: 50 ms is 500,000 ticks, padded to "0500000", so "ff" gives "05". A
            // width above seven still gives seven digits.
            return Padded(moment.Ticks() % kTicksPerSecond, kFractionDigits).substr(0, width);
        case 't':
            return std::string(moment.Hour() < 12 ? "AM" : "PM").substr(0, width);
        default:
            // Any other character stands for itself, as often as it was repeated; this is how
            // separators such as "-" and ":" get through.
            return std::string(width, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kLimit = static_cast<double>(INT64_MAX / kTicksPerMillisecond);
    // Written as a negation so that NaN, which fails every such comparison, is refused too. The
    // limit is in milliseconds, so the multiplication below cannot overflow.
    if (!(std::abs(milliseconds) < kLimit)) throw std::out_of_range("The time span is too long");
    return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

// Scales to milliseconds and leaves rounding and the range check to FromMilliseconds: 0.0126 s
// becomes 12.6, then 13 ms, which is 130,000 ticks.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(seconds * (kTicksPerSecond / kTicksPerMillisecond));
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromMilliseconds(minutes * (kTicksPerMinute / kTicksPerMillisecond));
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromMilliseconds(hours * (kTicksPerHour / kTicksPerMillisecond));
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromMilliseconds(days * (kTicksPerDay / kTicksPerMillisecond));
}

DateTime::DateTime(int64_t ticks) : m_Ticks(ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range(fmt::format("{} ticks is not a date", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
    }
    m_Ticks = *ticks;
}

DateTime DateTime::UtcNow() {
    return DateTime(Time::UtcNowTicks());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kUnixEpochTicks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The time is optional as a whole, and within it the seconds and then their fraction. A "Z"
    // can only follow a time.
    static const RE2 kPattern(R"(\s*(\d{4})[-/.](\d\d?)[-/.](\d\d?))"
                              R"((?:[T ]+(\d\d?):(\d\d?)(?::(\d\d?)(?:\.(\d+))?)?Z?)?\s*)");
    int year = 0, month = 0, day = 0;
    // The optional parts are read as strings, since RE2 fails the whole match when it has to read
    // an int from a group that took no part.
    std::string hour, minute, second, fraction;
    if (!RE2::FullMatch(std::string(text), kPattern, &year, &month, &day, &hour, &minute, &second, &fraction)) {
        return std::nullopt;
    }
    const auto orZero = [](const std::string& digits) { return TryParseInt(digits).value_or(0); };
    const auto ticks = TicksOf(year, month, day, orZero(hour), orZero(minute), orZero(second));
    if (!ticks) return std::nullopt;
    // Seven digits make the fraction a number of ticks: "25" becomes "2500000", a quarter of a
    // second. Further digits are cut off. The result stays below one second, so the sum cannot
    // pass the last valid tick.
    fraction.resize(kFractionDigits, '0');
    return DateTime(*ticks + ParseInt(fraction));
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto moment = TryParse(text)) return *moment;
    throw FormatError(fmt::format("\"{}\" is not a date", text));
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(m_Ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(m_Ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(m_Ticks)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, the order of both the enum and kDayNames.
    return static_cast<Platform::DayOfWeek>(std::chrono::weekday(DayOf(m_Ticks)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
    // Near either end of the range the offset could lead outside it, where the constructor throws;
    // the clamp stops at the first or last tick instead.
    return DateTime(std::clamp<int64_t>(m_Ticks + Time::LocalOffsetTicks(), 0, kMaxTicks));
}

// For 9 March, "d 'of' MMMM" gives "9 of March". Each round uses up at least one character of the
// pattern, so the loop ends.
std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = kDefaultPattern;
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        size_t used = 0;
        if (letter == '\'' || letter == '"') {
            // Only the same kind of quote closes the text, so the other kind, and a backslash, are
            // plain characters inside it.
            const size_t close = pattern.find(letter, 1);
            if (close == std::string_view::npos) throw FormatError("A quote in the date pattern is not closed");
            text += pattern.substr(1, close - 1);
            used = close + 1;
        } else if (letter == '\\' && pattern.size() > 1) {
            text += pattern[1];
            used = 2;
        } else {
            // A run that reaches the end of the pattern finds npos, which the minimum turns into
            // the remaining length.
            used = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += FieldText(*this, letter, used);
        }
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace Platform
