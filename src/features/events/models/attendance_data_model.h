// The player's attendance, as the server last reported it.
#pragma once

#include <cstdint>

#include "framework/core/data_model.h"

namespace Game {

class AttendanceDataModel : public DataModelBase {
public:
    bool m_isCheckYesterday = false;
    bool m_isCheckToday = false;
    bool m_isCheckContinuous = false;  // today has been counted towards the run
    bool m_isGetContinuousReward = false;
    int m_nContinuousOrder = 0;  // the goal of the month; 0 stands for the first
    int m_nContinuousCnt = 0;
    int64_t m_lLastUpdateTicks = 0;
    int64_t m_lLastUpdateTicksContinuous = 0;
};

}  // namespace Game
