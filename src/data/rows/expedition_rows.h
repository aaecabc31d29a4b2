// The zones of the world map and their rewards.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// A zone that a fish can travel to; Expedition_Time is in seconds.
NEROVA_ROW(Expedition_Zone,
    (short, ID)
    (std::string, Name)
    (std::string, Expedition_Zone_Name, kTextKey)
    (short, Ticket_Item_ID, RowOf("Item"))
    (short, Ticket_Item_Count)
    (short, Expedition_Zone_Grade, RowOf("Expedition_Zone_Grade"))
    (short, Expedition_Direction)
    (int, Expedition_Time)
    (std::string, Expedition_Quest_IDs, kIntList, RowOf("Quest"))
    (short, Expedition_Reward_Recipe_Bool)
    (short, Expedition_Reward_RecipeID, RowOf("Expedition_Reward_Recipe"))
    (short, Expedition_Reward_ItemID, RowOf("Expedition_Reward_Item"))
    (short, Expedition_Display_Item_ID, RowOf("Item"))
    (short, Expedition_Reward_MapID, RowOf("Expedition_Reward_Map"))
    (short, Reward_Unlocked_Skin_Theme_ID, RowOf("Skin_Theme"))
    (short, Expedition_Distance)
    (int, Resource_Icon_ID, kIcon)
    (int, Sell_Fish_Family, RowOf("Fish_Collection"))
    (short, Sell_Reward_ID, RowOf("Item"))
    (std::string, Sell_Reward_Counts, kIntList))

// The stars that open a grade of zones.
NEROVA_ROW(Expedition_Zone_Grade,
    (short, Expedition_Zone_Grade_ID)
    (short, Expedition_Required_Star))

// The items that a zone can give.
NEROVA_ROW(Expedition_Reward_Item,
    (short, ID)
    (short, direction)
    (std::string, Reward_Item_IDs, kIntList, RowOf("Item")))

// The maps that a zone can give.
NEROVA_ROW(Expedition_Reward_Map,
    (short, ID)
    (std::string, Reward_Map_IDs, kIntList))

// The recipes that a zone can give.
NEROVA_ROW(Expedition_Reward_Recipe,
    (short, ID)
    (std::string, Reward_Recipe_IDs, kIntList, RowOf("Fish_Recipe")))

// clang-format on

}  // namespace SQLite::Data
