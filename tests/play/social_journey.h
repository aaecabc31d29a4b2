// What the social journeys share: the neighbours the local server is seeded with.
#pragma once

#include "tests/support/player.h"

namespace Testing {

inline constexpr unsigned kMarinaBay = 1001;
inline constexpr unsigned kKelpHollow = 1002;

}  // namespace Testing
