/*
 * Advances the game's clocks once per BeginFrame and hands out fixed steps until they catch up
 * with scaled time. The frame clocks live in per-run state, while wall-clock time comes from the
 * system or, after UseVirtualClock, from atomics that BeginFrame and SkipVirtualClock move.
 * BeginFrame comes first in a frame, then BeginFixedStep is called repeatedly until it returns
 * false.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/per_run.h"

namespace Platform {
namespace {

// After a stall the game takes one long step instead of leaping over everything that it missed.
constexpr float kLongestDeltaTime = 1.0f / 3;
// The share of each new frame's length in the smoothed one.
constexpr float kSmoothing = 0.2f;

struct FrameClock {
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inFixedStep = false;
    int64_t frames = 0;
};

PerRun<FrameClock> g_Frame;
std::atomic<bool> g_IsVirtual;
std::atomic<int64_t> g_VirtualTicks;
std::atomic<int64_t> g_VirtualOffset;

}  // namespace

double Time::PreciseNow() {
    return g_Frame->now;
}
float Time::DeltaTime() {
    return g_Frame->inFixedStep ? FixedDeltaTime() : g_Frame->delta;
}
float Time::SmoothDeltaTime() {
    return g_Frame->smoothDelta;
}
double Time::PreciseUnscaledNow() {
    return g_Frame->unscaledNow;
}
float Time::UnscaledDeltaTime() {
    return g_Frame->unscaledDelta;
}
int64_t Time::FrameCount() {
    return g_Frame->frames;
}
float Time::TimeScale() {
    return g_Frame->scale;
}
void Time::SetTimeScale(float scale) {
    g_Frame->scale = std::max(scale, 0.0f);
}

int64_t Time::UtcNowTicks() {
    if (g_IsVirtual) return g_VirtualTicks;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    return kUnixEpochTicks + duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t Time::LocalOffsetTicks() {
    if (g_IsVirtual) return g_VirtualOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff * kTicksPerSecond;
}

void Time::UseVirtualClock(int64_t utcTicks, int64_t localOffsetTicks) {
    g_VirtualTicks = utcTicks;
    g_VirtualOffset = localOffsetTicks;
    // Set last, so that a reader who sees the flag also sees the values stored before it.
    g_IsVirtual = true;
}

void Time::SkipVirtualClock(int64_t ticks) {
    g_VirtualTicks += ticks;
}

void Time::BeginFrame(float seconds) {
    FrameClock& frame = *g_Frame;
    ++frame.frames;
    frame.unscaledDelta = seconds;
    frame.unscaledNow += seconds;
    // Only the scaled clock is capped: a stall of 0.5 s at scale 1 moves `now` by 1/3 s but
    // `unscaledNow` by the full 0.5 s.
    frame.delta = std::min(seconds, kLongestDeltaTime) * frame.scale;
    // The first frame has no earlier average, and blending with the initial zero would make it far
    // too short.
    frame.smoothDelta =
        frame.frames == 1 ? frame.delta : frame.smoothDelta + (frame.delta - frame.smoothDelta) * kSmoothing;
    frame.now += frame.delta;
    SkipVirtualClock(std::llround(double{seconds} * kTicksPerSecond));
}

bool Time::BeginFixedStep() {
    FrameClock& frame = *g_Frame;
    // The call that returns false also clears the flag, which switches DeltaTime back from the
    // fixed length to the frame's own. Leaving the loop early would keep the fixed length in
    // force.
    frame.inFixedStep = frame.fixedNow + FixedDeltaTime() <= frame.now;
    if (frame.inFixedStep) frame.fixedNow += FixedDeltaTime();
    return frame.inFixedStep;
}

}  // namespace Platform
