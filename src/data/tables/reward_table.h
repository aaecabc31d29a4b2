// Bundles of rewards. The game data has no such table, so this one stays empty.
#pragma once

#include "data/tables/keyed_table.h"

namespace Game {

enum class eRewardType { None, NerovaCash, Exp, Life, Item, MaxCount };

// The three lists pair up by position.
struct Reward_Data {
    int rewardID = 0;
    std::vector<eRewardType> RewardTypes;
    std::vector<int> RewardCount;
    std::vector<int> IconIds;
};

class Reward_Table : public KeyedTable<Reward_Data> {};

}  // namespace Game
