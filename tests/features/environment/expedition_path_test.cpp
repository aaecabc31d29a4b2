/*
 * Checks the route a fish is drawn along during an expedition. ElapsePct turns the time left of a
 * trip into a fraction from 0 to 1, and PointByPct and NextPointByPct turn such a fraction into a
 * place and the point to face. The first half of the fraction is the way out, the second the way
 * back.
 */
#include "features/environment/expedition/world_map/expedition_path.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Game {
namespace {

constexpr int64_t kSecond = ExpeditionFishObject::kTicksPerSecond;

// Four equal segments along x, from 0 to 4.
struct StraightPath {
    // distances[i] is the length from points[i] to points[i + 1], so there is one fewer of them
    // than points, and total is their sum.
    std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    std::vector<float> distances = {1, 1, 1, 1};
    float total = 4;

    Vector3 At(float fraction) const { return ExpeditionPath::PointByPct(points, distances, total, fraction); }
    Vector3 Facing(float fraction) const { return ExpeditionPath::NextPointByPct(points, distances, total, fraction); }
};

// Sorted as text, Point_10 would come before Point_2.
TEST(ExpeditionPath, PointsAreOrderedByTheNumberInTheirNameWithTheEndpointLast) {
    std::vector<std::string> names = {"Point_Endpoint", "Point_10", "Point_2", "Point_1"};
    std::ranges::stable_sort(names, {}, &ExpeditionPath::OrderKey);
    EXPECT_EQ(names, (std::vector<std::string>{"Point_1", "Point_2", "Point_10", "Point_Endpoint"}));
}

TEST(ExpeditionPath, TheFishFollowsTheRouteOutAndBackAsItAlwaysHas) {
    const StraightPath path;
    // Each half covers the whole length of 4: 0.1 is 0.2 of the way out, at 0.8. At 0.49 the 3.92
    // covered is held at 3, and at 0.75 two units of the way back lead from 3 to 1.
    struct Case {
        float fraction;
        float x;
        float facing;
    };
    // The legs interpolate towards the previous point, and both halves stop short of the end point: the drawn
    // route has always looked like this.
    for (const auto& [fraction, x, facing] :
         std::vector<Case>{{0, 0, 1}, {0.1f, 0.8f, 1}, {0.49f, 3, 4}, {0.5f, 3, 2}, {0.75f, 1, 0}, {1, 0, 0}}) {
        SCOPED_TRACE(fraction);
        EXPECT_NEAR(path.At(fraction).x, x, 1e-4f);
        EXPECT_NEAR(path.Facing(fraction).x, facing, 1e-4f);
    }
}

TEST(ExpeditionFishObject, ATripGoesOutWaitsTwoSecondsAndComesBack) {
    // Without the two seconds of waiting each leg has 30, so 15 seconds left are half the way
    // back, 0.75. The wait is held at 0.49 and not 0.5, which keeps the fish on the outward half,
    // facing the end point.
    const int64_t total = 62 * kSecond;
    struct Case {
        int64_t remaining;
        float fraction;
    };
    for (const auto& [remaining, fraction] : std::vector<Case>{{62 * kSecond, 0},
                                                               {32 * kSecond + 1, 0.5f},
                                                               {31 * kSecond, 0.49f},
                                                               {30 * kSecond, 0.49f},
                                                               {15 * kSecond, 0.75f},
                                                               {0, 1}}) {
        SCOPED_TRACE(remaining);
        EXPECT_NEAR(ExpeditionFishObject::ElapsePct(total, remaining), fraction, 1e-3f);
    }
}

}  // namespace
}  // namespace Game
