// The server's time scale, which is the game's: ticks of 100 nanoseconds from the start of year 1.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Server {

using Ticks = int64_t;

// Called from the server's own threads.
using Clock = std::function<Ticks()>;

constexpr Ticks kSecond = 10'000'000;
constexpr Ticks kMinute = 60 * kSecond;
constexpr Ticks kHour = 60 * kMinute;
constexpr Ticks kDay = 24 * kHour;
constexpr Ticks kNever = 3'652'000 * kDay;  // In year 9999, so that the client can still show it as a date.

Ticks TicksOf(std::chrono::system_clock::time_point time);

// A day is counted from the start of year 1.
std::chrono::year_month_day DateOfDay(int day);

// "2030-12-31" or "2030-12-31 23:59:59"; 0 for anything else.
Ticks ParseDate(const std::string& text);

// An end that is left out never comes.
bool IsBetween(Ticks now, const std::string& start, const std::string& end);

}  // namespace Server
