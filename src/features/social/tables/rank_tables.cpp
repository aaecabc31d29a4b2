/*
 * Turns the season rows into records with real dates and finds the season that runs at a given
 * time, the one before it, and the reward bands of a group. Build has to run before the lookups
 * can find anything.
 */
#include "features/social/tables/rank_tables.h"

#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

Rank_Data MakeRankData(const Rank& row) {
    Rank_Data data;
    data.ID = row.ID;
    data.Desc = row.Desc;
    data.RankType = row.RankType;
    data.RankRewardGroupID = row.RankRewardGroupID;
    data.RankCheck_Date_Start = DateOf(row.RankCheck_Date_Start);
    data.RankCheck_Date_End = DateOf(row.RankCheck_Date_End);
    data.Rank_Get_Reward_Period = row.Rank_Get_Reward_Period;
    data.SeasonNum = row.SeasonNum;
    return data;
}

}  // namespace

void Rank_Table::Build() {
    KeyedTable::Build();
    _BuildTable();
}

void Rank_Table::_BuildTable() {
    dataContainer = BuildRecords(DataManager::GetRanks(), &Rank::ID, MakeRankData);
}

Ref<Rank_Data> Rank_Table::GetDataByTime(eRankType type, int64_t tick) const {
    // With the end left out, a tick on the border of two adjoining seasons belongs to the later
    // one alone.
    return FirstRecord(dataContainer, [&](const auto& season) {
        return season.RankType == type && season.RankCheck_Date_Start.Ticks() <= tick &&
               tick < season.RankCheck_Date_End.Ticks();
    });
}

Ref<Rank_Data> Rank_Table::GetPrevSeasonDataByTime(eRankType type, int64_t tick) const {
    const auto running = GetDataByTime(type, tick);
    if (!running) return nullptr;
    Ref<Rank_Data> previous;
    for (const auto& [id, season] : dataContainer) {
        // The strict comparison also rules out the running season itself. If it ends in March and
        // others end in January and February, February's is kept.
        if (season->RankType != type || season->RankCheck_Date_End >= running->RankCheck_Date_End) continue;
        if (!previous || season->RankCheck_Date_End > previous->RankCheck_Date_End) previous = season;
    }
    return previous;
}

void RankReward_Table::Build() {
    _BuildTable();
}

// The row table's own build is the base step, and it makes the records.
void RankReward_Table::_BuildTable() {
    // The qualified name calls the base directly; a plain Build() would come back here without
    // end.
    RowTable::Build();
}

std::vector<Ref<RankReward_Data>> RankReward_Table::GetRankRewardList(int groupID) const {
    return AllRecords(dataContainer, [&](const auto& band) { return band.RankGroup == groupID; });
}

}  // namespace Game
