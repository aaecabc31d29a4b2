/*
 * Builds the level table with the Level column as key, so GetExpLevelData takes the player's level
 * itself.
 */
#include "data/tables/exp_level_table.h"

#include "data/rows/item_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// Friend_Num becomes maxFriendNum, the level's limit on friends; the other columns keep their
// meaning under similar names.
ExpLevelData MakeExpLevelData(const EXP_Level& row) {
    ExpLevelData data;
    data.level = row.Level;
    data.exp = row.XP;
    data.rewardCash = row.Reward_Cash;
    data.rewardLife = row.Reward_Life;
    data.maxFriendNum = row.Friend_Num;
    return data;
}

}  // namespace

void ExpLevelTable::Build() {
    _BuildExpLevelTable();
}

void ExpLevelTable::_BuildExpLevelTable() {
    dataContainer = BuildRecords(DataManager::GetEXP_Levels(), &EXP_Level::Level, MakeExpLevelData);
}

}  // namespace Game
