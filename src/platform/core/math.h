// Vectors, rotations, colours and shapes. Space is left-handed: x right, y up, z forward. Angles are in degrees.
// Vectors start as zero and rotations as the identity.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
// Functions here take and return degrees, while the standard library and glm work in radians.
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

// Unlike std::clamp, defined for `min` above `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    // With `min` at 10 and `max` at 0, a value of 5 gives 10 and a value of 12 gives 0. NaN fails
    // both comparisons and passes through.
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// Goes past the ends when `t` leaves 0 to 1: from 10 to 20 at 1.5 is 25. T is deduced from `from`
// alone, so `to` may be of a type that converts to it.
template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
// Serves vectors and Color, which bring their own +, - and *. Plain numbers are left to the float
// overload below, so that integer arguments convert instead of failing to match.
template <class T>
    requires std::is_class_v<T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. A falling range works too: from 10 to 0, the value 2.5
    // gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    // 2.5 gives 2 and 3.5 gives 4, under the default rounding mode.
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    // Differs from a plain cast below zero: -0.5 gives -1, not 0.
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
// 1 for zero.
inline float Sign(float value) {
    // The Lerp of rotations depends on this: at a dot product of 0, a sign of 0 would drop `to`
    // from the blend.
    return value < 0 ? -1.0f : 1.0f;
}
bool Approximately(float a, float b);
// Wraps a value into the range from 0 to `length`, which must be positive.
float Repeat(float value, float length);
// Eases in and out, with `t` held to 0 to 1: from 0 to 10, a `t` of 0.25 gives about 1.56 rather
// than 2.5.
float SmoothStep(float from, float to, float t);
// The shortest turn from one angle to the other, between -180 and 180.
float DeltaAngle(float from, float to);
// Lands exactly on `to` once it is within reach, so callers may test for arrival with ==. A
// negative step moves away from it.
float MoveTowards(float from, float to, float maxStep);
// One step of a critically damped approach; `velocity` carries over from call to call.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

// Saves the square root where only a comparison is needed; compare it with a squared limit, as
// ClampMagnitude does.
template <glm::length_t N>
float SqrMagnitude(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}
template <glm::length_t N>
float Magnitude(const glm::vec<N, float>& vector) {
    return std::sqrt(SqrMagnitude(vector));
}
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return Magnitude(a - b);
}
// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = Magnitude(vector);
    // The cutoff avoids dividing by almost nothing. AngleAxis and LookRotation compare the result
    // with exact zero to detect a missing direction.
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
// Shortens (3, 4) to (1.5, 2) for a limit of 2.5. The limit must not be negative: its square would
// hide the sign and the vector would be reversed.
template <glm::length_t N>
glm::vec<N, float> ClampMagnitude(const glm::vec<N, float>& vector, float longest) {
    return SqrMagnitude(vector) > longest * longest ? Normalized(vector) * longest : vector;
}
template <glm::length_t N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float maxStep) {
    // The difference is normalised only when it is longer than the step, so the result can't
    // overshoot.
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}
// Between 0 and 180.
template <glm::length_t N>
float Angle(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    const float lengths = Magnitude(a) * Magnitude(b);
    // Rounding can push the quotient of parallel vectors slightly beyond 1, where acos yields NaN,
    // hence the clamp. A zero vector gives 0 instead of a division by zero.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRad2Deg;
}
// The sign tells the side of the turn as seen along `axis`: from kForward to kRight about kUp is
// 90, and the way back is -90.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 SmoothDamp(const Vector3& from, const Vector3& to, Vector3& velocity, float smoothTime, float deltaTime);

// Turns about z, then x, then y.
Quaternion Euler(const Vector3& angles);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
// Each angle from 0 up to 360.
Vector3 ToEuler(const Quaternion& rotation);
// The axis may have any length, as it is normalised first; one too short for that gives the
// default rotation.
Quaternion AngleAxis(float angle, const Vector3& axis);
// The identity when `forward` is zero.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
// Cheaper than Slerp, but doesn't turn at an even speed. As it isn't a template, overload
// resolution prefers it to the generic Lerp, which would neither flip signs nor normalise.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
float Angle(const Quaternion& a, const Quaternion& b);

// Channels run from 0 to 1 but nothing enforces it: sums and products may leave that range. The
// default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Tints channel by channel, alpha included, so multiplying by White() changes nothing.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: White() * 0.5f is a half transparent grey. WithAlpha fades without
    // darkening.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

// Given by its bottom left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // `min` must not exceed `max`; a negative size would make a rectangle that contains no point.
    static Rect FromCorners(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The left and bottom edges belong to the rectangle, the right and top ones don't, so of two
    // neighbours that meet at x = 10 only the right one contains that x.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that merely touch don't overlap.
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    // `distance` counts lengths of `direction`, which isn't normalised: with a direction of length
    // 2, a distance of 3 lies 6 units away.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A box along the axes.
struct Bounds {
    Vector3 center;
    // The full size, not the half: corners at 2 and 6 on an axis give a center of 4 and a size of
    // 4.
    Vector3 size;

    static Bounds FromCorners(const Vector3& min, const Vector3& max) { return {(min + max) / 2.0f, max - min}; }
    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    // Clamping leaves a point within the box unchanged. Unlike in Rect, all the faces count as
    // inside.
    bool Contains(const Vector3& point) const { return ClosestPoint(point) == point; }
    Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }
};

}  // namespace Platform
