// The price of the player's next fish, by the fish count + 1. The game data has no such table, so this one stays empty.
#pragma once

#include "data/tables/keyed_table.h"
#include "features/fish/tables/enum_lists.h"

namespace Game {

struct Fish_Price_Data {
    int id = 0;
    std::vector<eItemType> input_ItemIDs;
    std::vector<int> input_Counts;
    int refund_Price = 0;
};

class Fish_Price_Table : public KeyedTable<Fish_Price_Data>, public EnumLists {};

}  // namespace Game
