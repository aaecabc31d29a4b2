// Moments and durations as ticks of 100 ns. Moments count from the start of the year 1 and carry no time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time.h"

namespace Platform {

inline constexpr int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : m_Ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {
    }

    // Fractions are rounded to whole milliseconds.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return m_Ticks; }

    // The components of a negative span are negative.
    constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    constexpr DateTime() = default;
    // Both throw std::out_of_range for a moment that does not exist or lies outside the years 1 to 9999.
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime UnixEpoch();

    // Reads "2024-03-09", "2024/3/9 18:05" or "2024-03-09T18:05:07.25". A closing "Z" is accepted and not converted.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    constexpr int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Platform::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % kTicksPerDay); }

    DateTime AddTicks(int64_t ticks) const { return DateTime(m_Ticks + ticks); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime ToLocalTime() const;

    // The pattern knows y, M, d, H, h, m, s, f and t, repeated for width or for names (always English), and takes
    // anything else, quoted text and a character after a backslash literally.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

}  // namespace Platform
