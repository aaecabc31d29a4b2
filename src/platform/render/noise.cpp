/*
 * Makes repeatable random values by hashing: Scatter hashes a counter that moves on with each
 * draw, and SmoothNoise blends the hashed values of the eight lattice corners around a point.
 */
#include "platform/render/noise.h"

#include <cmath>

namespace Platform {
namespace {

float Hash(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352dU;
    value = (value ^ (value >> 15)) * 0x846ca68bU;
    // Keeps 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((value ^ (value >> 16)) >> 8) / static_cast<float>(1 << 24);
}

float LatticeValue(int x, int y, int z) {
    const auto spread = [](int cell, std::uint32_t prime) { return static_cast<std::uint32_t>(cell) * prime; };
    return Hash(spread(x, 73856093) ^ spread(y, 19349663) ^ spread(z, 83492791)) * 2 - 1;
}

}  // namespace

float Scatter::Next() {
    m_State += 0x9e3779b9U;
    return Hash(m_State);
}

Vector3 Scatter::InCube() {
    // The braces fix the order of the three draws from left to right; parentheses would leave it
    // to the compiler.
    return Vector3{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
}

Vector3 Scatter::OnSphere() {
    const float y = Between(-1, 1);
    const float angle = Between(0, kFullTurn);
    // An evenly drawn height with its matching radius covers the sphere evenly, without crowding
    // at the poles.
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float SmoothNoise(const Vector3& point) {
    const glm::ivec3 cell(glm::floor(point));
    const Vector3 weight = glm::smoothstep(0.0f, 1.0f, point - Vector3(cell));
    const auto alongX = [&](int y, int z) {
        return std::lerp(LatticeValue(cell.x, y, z), LatticeValue(cell.x + 1, y, z), weight.x);
    };
    const auto alongY = [&](int z) { return std::lerp(alongX(cell.y, z), alongX(cell.y + 1, z), weight.y); };
    return std::lerp(alongY(cell.z), alongY(cell.z + 1), weight.z);
}

}  // namespace Platform
