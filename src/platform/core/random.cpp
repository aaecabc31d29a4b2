/*
 * Draws its numbers from one shared Mersenne Twister, which starts from the system's entropy until
 * Seed replaces its state; UniqueKey alone bypasses it. Each draw advances the shared state, so an
 * added or removed call shifts all results after it.
 */
#include "platform/core/random.h"

#include <fmt/format.h>

#include <random>

namespace Platform {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

float Signed() {
    return Random::Range(-1.0f, 1.0f);
}

}  // namespace

void Random::Seed(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // Also keeps the modulo below from dividing by zero.
    if (span == 0) return min;
    const auto steps = static_cast<int64_t>(Generator()() % static_cast<uint64_t>(std::abs(span)));
    // A reversed range counts down from `min`: for Range(5, 2) the span is -3 and steps is 0 to 2,
    // giving 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds every integer of 24 bits exactly, so the quotient reaches both 0 and 1.
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Generator()() & kSteps) / kSteps;
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Signed(), Signed()};
        if (SqrMagnitude(point) <= 1) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Signed(), Signed(), Signed()};
        if (SqrMagnitude(point) <= 1) return point;
    }
}

std::string Random::UniqueKey() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace Platform
