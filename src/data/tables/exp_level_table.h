// The player levels: the experience that completes each, its reward and its limit on friends.
#pragma once

#include "data/tables/keyed_table.h"

namespace Game {

struct ExpLevelData {
    int level = 0;
    int exp = 0;
    int rewardCash = 0;
    int rewardLife = 0;
    int maxFriendNum = 0;
};

class ExpLevelTable : public KeyedTable<ExpLevelData> {
public:
    void Build() override;

    Ref<ExpLevelData> GetExpLevelData(int level) const { return GetData(level); }
    Ref<ExpLevelData> GetExpLevelDataByIndex(int index) const { return GetDataByIndex(index); }

private:
    void _BuildExpLevelTable();
};

}  // namespace Game
