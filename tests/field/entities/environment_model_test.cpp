/*
 * Checks how the server clock runs on from the login tick and how it rounds spans to seconds.
 */
#include <gtest/gtest.h>

#include "field/entities/models/environment_model.h"
#include "platform/core/time.h"
#include "platform/text/date_time.h"

namespace Game {

TEST(ServerClock, RunsOnTheGapAndRoundsTowardsWaiting) {
    EnvironmentModel clock;
    const int64_t login = DateTime::Now().Ticks() + kTicksPerHour;
    clock.Set_SserverData(login, "en-US");
    Time::SkipVirtualClock(kTicksPerSecond - 1);
    const int64_t now = login + kTicksPerSecond - 1;

    EXPECT_EQ(clock.Get_CurrTick(), now);
    EXPECT_EQ(clock.Get_RemainSeconds(login), 0);
    // Waiting rounds up: a single tick ahead is already 1 second.
    EXPECT_EQ(clock.Get_RemainSeconds(now + 1), 1);
    EXPECT_EQ(clock.Get_RemainSeconds(now + kTicksPerSecond), 1);
    EXPECT_EQ(clock.Get_PassedTime(login), 0);
    // Passed time rounds down: login is one tick short of a second ago.
    EXPECT_EQ(clock.Get_PassedTime(login - 1), 1);
    EXPECT_EQ(clock.Get_PassedTime(0), 0);
}

}  // namespace Game
