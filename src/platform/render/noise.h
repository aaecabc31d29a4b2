// Repeatable irregularity for art. It leaves the game's random numbers alone, so decoration never changes a run.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace Platform {

inline constexpr float kFullTurn = 6.2831853f;

// The same seed always gives the same sequence.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : m_State(seed) {}

    // From 0 up to 1.
    float Next();
    float Between(float low, float high) { return low + (high - low) * Next(); }
    // Each coordinate from -1 up to 1.
    Vector3 InCube();
    Vector3 OnSphere();

private:
    std::uint32_t m_State;
};

// From -1 to 1, with hills about one unit apart.
float SmoothNoise(const Vector3& point);

}  // namespace Platform
