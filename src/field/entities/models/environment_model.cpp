/*
 * Keeps server time by storing the gap between the server's ticks and the device's, then adding
 * that gap to each fresh device reading. The remaining and passed times all go through
 * Get_CurrTick, so a new gap shifts them together.
 */
#include "field/entities/models/environment_model.h"

#include <algorithm>

#include "data/player/user_database.h"
#include "platform/text/date_time.h"

namespace Game {
namespace {

constexpr double kSecondsPerTick = 1e-7;

}  // namespace

void EnvironmentModel::Reset() {
    serverTimeTicks = 0;
    serverRegionName.clear();
}

void EnvironmentModel::Set_SserverData(int64_t time, const std::string& region) {
    serverTimeTicks = time;
    serverRegionName = region;
    Set_ServerTimeTicks(time);
}

void EnvironmentModel::Set_ServerTimeTicks(int64_t serverTicks) {
    const int64_t deviceTicks = DateTime::Now().Ticks();
    serverTimeSec = serverTicks * kSecondsPerTick;
    // Seconds in a double can lose single ticks of a large count, so the clock uses the whole-tick
    // timeGap2 instead.
    timeGap = serverTimeSec - deviceTicks * kSecondsPerTick;
    // The gap the clock runs on reads the device clock afresh.
    timeGap2 = serverTicks - DateTime::Now().Ticks();
}

int64_t EnvironmentModel::Get_CurrTick() const {
    // If the server sent 1000 while the device read 400, the gap is 600, and a device reading of
    // 450 gives 1050.
    return DateTime::Now().Ticks() + timeGap2;
}

int64_t EnvironmentModel::Get_RemainTicks(int64_t endTime) const {
    const int64_t now = Get_CurrTick();
    return now < endTime ? endTime - now : 0;
}

int64_t EnvironmentModel::Get_RemainSeconds(int64_t endTime) const {
    // Adding one tick less than a second rounds up: 1 tick left gives 1 second, and 0 ticks stay
    // 0.
    return (Get_RemainTicks(endTime) + kTicksPerSecond - 1) / kTicksPerSecond;
}

int64_t EnvironmentModel::Get_PassedTime(int64_t prevTime) const {
    const int64_t now = Get_CurrTick();
    return prevTime != 0 && prevTime < now ? (now - prevTime) / kTicksPerSecond : 0;
}

int64_t ServerNow() {
    return UserDB()->environmentModel->Get_CurrTick();
}

}  // namespace Game
