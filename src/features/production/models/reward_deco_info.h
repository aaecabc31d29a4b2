// A decoration given as a reward, with the player's totals after receiving it.
#pragma once

#include <vector>

#include "protocol/messages/Buff.pb.h"

namespace Game {

struct RewardDecoInfo {
    int m_nTotalBuildingAir = 0;
    int m_nTotalBuildingClean = 0;
    int m_nUID = 0;
    int m_nTID = 0;
    int m_nTotalDecopoint = 0;
    std::vector<CommonLib::Protocol::BuffInfo> m_lstBuffinfo;
};

}  // namespace Game
