// The frame clock and the calendar clock. Nothing else in the client asks the system for the time, but the stopwatch
// that measures how long a piece of work takes (stopwatch.h).
#pragma once

#include <cstdint>

namespace Platform {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class Time {
public:
    // Seconds since the start, slowed or stalled by the time scale.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow();
    static float DeltaTime();
    // The frame time evened out over the last frames, so that one slow frame does not jolt what moves by it.
    static float SmoothDeltaTime();
    // The same without the time scale.
    static float UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
    static double PreciseUnscaledNow();
    static float UnscaledDeltaTime();
    static constexpr float FixedDeltaTime() { return 0.02f; }
    static int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    // Ticks of 100 ns since the start of year 1. Safe on any thread.
    static int64_t UtcNowTicks();
    // Local time minus UTC.
    static int64_t LocalOffsetTicks();

    // From here on the calendar moves only with the frames and with SkipVirtualClock. It outlasts the engine.
    static void UseVirtualClock(int64_t utcTicks, int64_t localOffsetTicks = 0);
    static void SkipVirtualClock(int64_t ticks);

private:
    friend class Engine;
    static void BeginFrame(float seconds);
    // True once for every fixed step that the frame owes.
    static bool BeginFixedStep();
};

}  // namespace Platform
