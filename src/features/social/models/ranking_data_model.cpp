/*
 * Gives Decoration and Pollutant empty results and an empty list at construction, so a lookup
 * finds an entry before data has arrived, and decides whether last season's reward can still be
 * claimed.
 */
#include "features/social/models/ranking_data_model.h"

#include "features/social/tables/rank_tables.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"

namespace Game {

RankingDataModel::RankingDataModel() {
    for (const eRankType type : {eRankType::Decoration, eRankType::Pollutant}) {
        m_dicMyPrevRankingInfos.Add(type, MakeRef<MyRankInfo>());
        m_dicMyCurRankingInfos.Add(type, MakeRef<MyRankInfo>());
        m_dicOtherUserRankingInfos.Add(type, {});
    }
}

bool RankingDataModel::IsPrevRewardCollectable(eRankType type) const {
    const auto result = m_dicMyPrevRankingInfos.Get(type);
    if (!result || result->m_isReward || result->m_nRankNo == kNoRank) return false;
    const int64_t now = ServerNow();
    const auto season = Framework::GetTable<Rank_Table>()->GetPrevSeasonDataByTime(type, now);
    // The end is exclusive: at that very tick the claim has lapsed.
    return season && now < season->ClaimEndTicks();
}

}  // namespace Game
