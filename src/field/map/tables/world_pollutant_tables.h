// The pollutants, and the places of the map where they appear.
#pragma once

#include <optional>

#include "data/rows/item_rows.h"
#include "data/rows/world_rows.h"
#include "data/tables/items_table.h"

namespace Game {

// Of the inherited fields only resName and positionDefineId are filled; the id is tableData.ID.
struct World_PollutantData : Items_Resources_Data {
    SQLite::Data::World_Pollutant tableData;
    std::optional<SQLite::Data::Item_ResourceInfo> itemResource;
    std::vector<int> costItemIDList;
    std::vector<int> costItemCountList;
};

class World_PollutantTable : public KeyedTable<World_PollutantData> {
public:
    void Build() override;

    // The gift box, of kind RegenerationStone.
    Ref<World_PollutantData> FixedPollutantData;
};

struct World_Pollutant_NodeData {
    SQLite::Data::World_Pollutant_Node tableData;
    std::vector<int> pollutantIDList;
};

class World_Pollutant_NodeTable : public KeyedTable<World_Pollutant_NodeData> {
public:
    void Build() override;

    // The clean value that the one-time pollutants of an area stand for.
    int GetSumOneshotAreaTypePollution(int areaID) const;

    // The node of the gift boxes.
    Ref<World_Pollutant_NodeData> FixedPollutionNodeData;
};

}  // namespace Game
