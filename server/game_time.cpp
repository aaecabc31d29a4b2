/*
 * Converts clock times, day numbers and date texts by counting from the first day of year 1, and
 * tests date ranges.
 */
#include "server/game_time.h"

#include <cstdio>

namespace Server {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year(1) / January / 1;

}  // namespace

Ticks TicksOf(system_clock::time_point time) {
    return (time_point_cast<duration<Ticks, std::ratio<1, kSecond>>>(time) - kFirstDay).count();
}

year_month_day DateOfDay(int day) {
    return kFirstDay + days(day);
}

Ticks ParseDate(const std::string& text) {
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &m, &d, &hour, &minute, &second) < 3) return 0;
    const days day = sys_days(year(y) / m / d) - kFirstDay;
    return day.count() * kDay + hour * kHour + minute * kMinute + second * kSecond;
}

bool IsBetween(Ticks now, const std::string& start, const std::string& end) {
    // An end without a time means midnight as that day begins, so "2030-12-31" already excludes
    // 00:00:01 of the 31st. An empty start parses to 0 and has long begun.
    const Ticks last = ParseDate(end);
    return now >= ParseDate(start) && (last == 0 || now <= last);
}

}  // namespace Server
