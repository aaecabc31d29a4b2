#include "bench/reference_frame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace Bench {
namespace {

using Platform::Vector3;

constexpr float kDeltaTime = 1.0f / 30;
constexpr float kSpeed = 2;
constexpr float kTurnPerSecond = 6;
constexpr float kArrival = 1;
constexpr float kReach = 14;

// A waypoint that only depends on the swimmer and how often it has arrived, so that every run steers the same way and
// the game's own random draws stay untouched.
Vector3 WaypointOf(unsigned swimmer, unsigned arrivals) {
    unsigned hash = swimmer * 2654435761u ^ arrivals * 40503u;
    hash ^= hash >> 15;
    hash *= 2246822519u;
    hash ^= hash >> 13;
    const auto part = [&](int shift) { return static_cast<float>((hash >> shift) & 0xff) / 255 * 2 - 1; };
    return {part(0) * kReach, 2 + part(8) * 1.5f, part(16) * kReach};
}

}  // namespace

ReferenceFrame::ReferenceFrame(int swimmers, int objects) {
    for (int i = 0; i < swimmers; ++i) {
        const auto index = static_cast<unsigned>(i);
        m_Swimmers.push_back({WaypointOf(index, ~0u), Platform::Quaternion(1, 0, 0, 0), WaypointOf(index, 0)});
    }
    for (int i = 0; i < objects; ++i) {
        const Vector3 rest(static_cast<float>(i % 50), 0, static_cast<float>(i / 50));
        m_Objects.push_back({rest, rest});
    }
}

double ReferenceFrame::Time() {
    const auto start = std::chrono::steady_clock::now();
    Step();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void ReferenceFrame::Step() {
    for (unsigned i = 0; i < m_Swimmers.size(); ++i) Steer(m_Swimmers[i], i);
    const float time = static_cast<float>(++m_Frame) * kDeltaTime;
    for (auto& object : m_Objects) {
        object.position = object.rest + Platform::kUp * std::sin(time + object.rest.x) * 0.1f;
    }
    benchmark::DoNotOptimize(m_Swimmers.data());
    benchmark::DoNotOptimize(m_Objects.data());
}

// Turns toward the waypoint at a bounded rate, swims ahead, and takes the next waypoint on arrival.
void ReferenceFrame::Steer(Swimmer& swimmer, unsigned index) const {
    const Vector3 toWaypoint = swimmer.waypoint - swimmer.position;
    if (Platform::SqrMagnitude(toWaypoint) < kArrival * kArrival) {
        swimmer.waypoint = WaypointOf(index, ++swimmer.arrivals);
        return;
    }
    const Platform::Quaternion facing = Platform::LookRotation(Platform::Normalized(toWaypoint));
    swimmer.rotation = Platform::Slerp(swimmer.rotation, facing, kTurnPerSecond * kDeltaTime);
    swimmer.position += swimmer.rotation * Platform::kForward * (kSpeed * kDeltaTime);
}

}  // namespace Bench
