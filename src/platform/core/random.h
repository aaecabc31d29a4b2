// The client's one source of random numbers, so that a seed repeats a whole run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace Platform {

class Random {
public:
    static void Seed(uint32_t seed);

    // From `min` up to but not including `max`; `min` when they are equal.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // From 0 to 1.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();

    // 128 bits from the system's entropy as 32 hexadecimal digits. Never from the seed: no two runs may share one.
    static std::string UniqueKey();
};

}  // namespace Platform
