// What the player may do with each kind of building. The game asks GameRuleTable and does not register this table.
#pragma once

#include "data/tables/game_rule_tables.h"

namespace Game {

class Building_Type_Table : public KeyedTable<Building_type_Data, eBuildingType> {
public:
    void Build() override { dataContainer = BuildBuildingTypeRules(); }
};

}  // namespace Game
