// Measures how long a piece of work takes, on the machine's steady clock. The frame clock cannot: it stands still
// until the next frame, and in tests it moves only when the test moves it.
#pragma once

#include <chrono>

namespace Platform {

class Stopwatch {
public:
    Stopwatch() : m_Start(Clock::now()) {}

    // Seconds since the stopwatch was made.
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_Start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start;
};

}  // namespace Platform
