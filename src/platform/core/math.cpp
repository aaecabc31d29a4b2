/*
 * Implements the easing, angle, rotation and colour parsing helpers that the header only declares.
 * Angles come in and go out in degrees and are radians only around the trigonometric calls.
 * Blending and comparing rotations count a quaternion and its negative as one rotation, while
 * building them relies on Normalized returning exactly zero for a vector without a direction.
 */
#include "platform/core/math.h"

#include <charconv>

namespace Platform {
namespace {

// Any direction at a right angle to the given one.
Vector3 Perpendicular(const Vector3& direction) {
    // Crossing kUp with an almost vertical direction would give nearly zero, so such a direction
    // is crossed with -kForward; straight up yields kRight.
    return Normalized(glm::cross(std::abs(direction.y) < 0.99f ? kUp : -kForward, direction));
}

float PositiveAngle(float radians) {
    // Noise just below zero becomes 0 instead of almost 360, while -90 becomes 270.
    constexpr float kRoundingNoise = 1e-4f;
    const float angle = radians * kRad2Deg;
    return angle < -kRoundingNoise ? angle + 360 : std::max(angle, 0.0f);
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: 1000 and 1000.0005 match, but 0 and 1e-9 don't.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

float Repeat(float value, float length) {
    // Flooring wraps negative values upwards: -30 with a length of 360 gives 330. Rounding can
    // still yield `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    // This is the exact solution of the damped spring, not an estimate, so with a fixed target two
    // half steps end where one whole step does, up to rounding. `drift` needs the old velocity and
    // must be computed before the next line replaces it.
    const float drift = (velocity + stiffness * (from - to)) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (from - to + drift) * decay;
}

Vector3 SmoothDamp(const Vector3& from, const Vector3& to, Vector3& velocity, float smoothTime, float deltaTime) {
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis) {
        result[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
    }
    return result;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quaternion Euler(const Vector3& angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Pitch stays within 90 degrees of level, so Euler(100, 0, 0) reads back as (80, 180, 180),
    // which is the same rotation.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, turning and rolling are one motion; it counts as turning.
    if (level < 1e-4f) return {PositiveAngle(pitch), PositiveAngle(std::atan2(-right.z, right.x)), 0};
    return {PositiveAngle(pitch), PositiveAngle(std::atan2(forward.x, forward.z)),
            PositiveAngle(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(angle * kDeg2Rad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward` the cross product vanishes, and any sideways axis will
    // do.
    if (x == Vector3(0)) x = Perpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    const float share = Clamp01(t);
    // A negative dot product means that `to` is written with the opposite sign; flipping it blends
    // along the shorter way.
    return glm::normalize(from * (1 - share) + to * (Sign(glm::dot(from, to)) * share));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float alignment = std::abs(glm::dot(a, b));
    // Rounding can lift the alignment above 1, where acos has no value. The cutoff also makes
    // turns below about 0.16 degrees count as 0.
    return alignment > 1 - 1e-6f ? 0 : 2 * std::acos(alignment) * kRad2Deg;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() > 4 ? 2 : 1;
    int channels[4] = {255, 255, 255, 255};
    for (size_t channel = 0; channel < text.size() / digits; ++channel) {
        const char* first = text.data() + channel * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Repeats a single digit, as in "#f80": f becomes 255 and 8 becomes 136.
        channels[channel] = static_cast<int>(digits == 1 ? value * 17 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Platform
