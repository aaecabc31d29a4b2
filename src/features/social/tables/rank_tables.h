// The ranking seasons, and the rewards for the bands of ranks.
#pragma once

#include <cstdint>

#include "data/rows/social_rows.h"
#include "data/tables/keyed_table.h"
#include "data/tables/row_table.h"
#include "platform/text/date_time.h"

namespace Game {

struct Rank_Data {
    // Until when the reward of the season can be collected.
    int64_t ClaimEndTicks() const { return RankCheck_Date_End.Ticks() + Rank_Get_Reward_Period * kTicksPerDay; }

    int ID = 0;
    std::string Desc;
    eRankType RankType = eRankType::None;
    int RankRewardGroupID = 0;
    DateTime RankCheck_Date_Start;
    DateTime RankCheck_Date_End;
    int Rank_Get_Reward_Period = 0;
    int SeasonNum = 0;
};

// Both ranking tables keep the base's Initialize, which makes no records: at start the game data may not be there yet,
// or may be an older version, and the title flow builds every table once it has patched the data.
class Rank_Table : public KeyedTable<Rank_Data> {
public:
    void Build() override;

    // A season runs from its start up to, but not including, its end.
    Ref<Rank_Data> GetDataByTime(eRankType type, int64_t tick) const;
    // The season that ends last before the running one does. Between two seasons there is none.
    Ref<Rank_Data> GetPrevSeasonDataByTime(eRankType type, int64_t tick) const;

private:
    void _BuildTable();
};

struct RankReward_Data : SQLite::Data::Rank_Reward {};

class RankReward_Table : public RowTable<SQLite::Data::Rank_Reward, RankReward_Data, &DataManager::GetRank_Rewards> {
public:
    void Build() override;
    std::vector<Ref<RankReward_Data>> GetRankRewardList(int groupID) const;

private:
    void _BuildTable();
};

}  // namespace Game
