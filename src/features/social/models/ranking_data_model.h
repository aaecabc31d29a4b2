// The player's results in the running and the previous season, and the lines of the ranking lists fetched so far.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/rows/enums.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "framework/core/object.h"

namespace Game {

inline constexpr int kNoRank = std::numeric_limits<int>::max();

struct MyRankInfo {
    void Set(eRankType type, int rank, int score, bool isReward) { *this = {type, rank, score, isReward}; }

    eRankType m_eRankType = eRankType::None;
    int m_nRankNo = kNoRank;
    int m_nScore = 0;
    bool m_isReward = false;  // the season's reward has been collected
};

struct OtherUserRankInfo {
    eRankType m_eRankType = eRankType::None;
    uint32_t m_nUID = 0;
    int m_nLv = 0;
    int m_nProfileID = 0;
    int m_nFrameID = 0;
    int m_nRankNo = kNoRank;
    int m_nScore = 0;
    int m_nGender = 0;
    int m_nAge = 0;
    int64_t m_lLastLoginTimeTick = 0;
    std::string m_strName;
    std::string m_strGreeting;
    std::string m_strComment;
    bool m_isTogether = false;
};

class RankingDataModel : public DataModelBase {
public:
    RankingDataModel();

    // The rule of the red dots: the previous season has a result whose reward is still waiting and has not lapsed.
    bool IsPrevRewardCollectable(eRankType type) const;

    MapContainer<eRankType, Ref<MyRankInfo>> m_dicMyPrevRankingInfos;
    MapContainer<eRankType, Ref<MyRankInfo>> m_dicMyCurRankingInfos;
    MapContainer<eRankType, std::vector<Ref<OtherUserRankInfo>>> m_dicOtherUserRankingInfos;
    // When each list was last requested, and how soon it may be again, in seconds of running time.
    MapContainer<eRankType, float> m_dicOtherUserRankingInfoLastUpdateTime;
    float IntervalRequestOtherUserRaning = 60;
};

}  // namespace Game
