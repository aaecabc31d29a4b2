// The server's clock: the device's clock plus the gap that was learned at login. Every timer of the game runs on it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/data_model.h"

namespace Game {

class EnvironmentModel : public IDataModel {
public:
    void Initialize() override {}
    // Forgets what the server sent, but keeps the clock running on the gap.
    void Reset() override;

    void Set_SserverData(int64_t time, const std::string& region);
    void Set_ServerTimeTicks(int64_t serverTicks);

    int64_t Get_CurrTick() const;
    // These three are never negative. Remaining seconds are rounded up, passed seconds down.
    int64_t Get_RemainTicks(int64_t endTime) const;
    int64_t Get_RemainSeconds(int64_t endTime) const;
    // A time of 0 stands for "never" and gives 0.
    int64_t Get_PassedTime(int64_t prevTime) const;

    int64_t Get_SserverTIme_Ticks() const { return serverTimeTicks; }
    const std::string& Get_Region() const { return serverRegionName; }
    double Get_ServerSec() const { return serverTimeSec; }

    int64_t serverTimeTicks = 0;
    std::string serverRegionName;
    double serverTimeSec = 0;
    double timeGap = 0;    // seconds
    int64_t timeGap2 = 0;  // ticks
    double syncTime = 0;
};

// Now on the clock of the user database, in ticks.
int64_t ServerNow();

}  // namespace Game
