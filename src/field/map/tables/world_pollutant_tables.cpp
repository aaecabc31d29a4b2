/*
 * Builds the pollutants and the nodes that list them, and sums the clean value of one-time
 * pollutants over an area. Each pollutant is joined with its resource row while it is built. Both
 * tables also keep a direct reference to their RegenerationStone record. The sum reads both
 * tables, so both must have been built before it is asked for.
 */
#include "field/map/tables/world_pollutant_tables.h"

#include <algorithm>

#include "data/tables/table_building.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

using namespace SQLite::Data;

Ref<World_PollutantData> MakePollutant(const World_Pollutant& row, const std::vector<Item_ResourceInfo>& resources) {
    const auto data = MakeRef<World_PollutantData>();
    data->tableData = row;
    data->costItemIDList = IntList(row.Cost_Item_IDs);
    data->costItemCountList = IntList(row.Cost_Item_Counts);
    // A pollutant without a matching resource is still added; its itemResource stays empty and the
    // two inherited fields keep their defaults.
    const auto resource = std::ranges::find(resources, row.Resource_ID, &Item_ResourceInfo::ID);
    if (resource != resources.end()) {
        data->itemResource = *resource;
        data->resName = resource->Res_Name;
        data->positionDefineId = resource->Position_DefineID;
    }
    return data;
}

}  // namespace

void World_PollutantTable::Build() {
    dataContainer.Clear();
    // Cleared with the container, so that a rebuild without such a row does not leave the old
    // record behind.
    FixedPollutantData = nullptr;
    // Fetched once before the loop, since every pollutant searches the same list.
    const auto resources = DataManager::GetItem_ResourceInfos();
    for (const World_Pollutant& row : DataManager::GetWorld_Pollutants()) {
        const auto data = MakePollutant(row, resources);
        dataContainer.Add(row.ID, data);
        // If several rows have this type, the last one is kept.
        if (row.Pollutant_Type == ePollutantType::RegenerationStone) FixedPollutantData = data;
    }
}

void World_Pollutant_NodeTable::Build() {
    dataContainer.Clear();
    FixedPollutionNodeData = nullptr;
    for (const World_Pollutant_Node& row : DataManager::GetWorld_Pollutant_Nodes()) {
        const auto data = MakeRef<World_Pollutant_NodeData>(row, IntList(row.Pollutant_IDs));
        dataContainer.Add(row.ID, data);
        if (row.Pollutant_Type == ePollutantType::RegenerationStone) FixedPollutionNodeData = data;
    }
}

// The area comes from the node and the value from the pollutant. A pollutant counts once for each
// time it is listed: two nodes of the area that both list one worth 10 add 20.
int World_Pollutant_NodeTable::GetSumOneshotAreaTypePollution(int areaID) const {
    const auto pollutants = Framework::GetTable<World_PollutantTable>();
    int sum = 0;
    for (const auto& [id, node] : dataContainer) {
        if (node->tableData.Area_ID != areaID) continue;
        for (const int pollutantID : node->pollutantIDList) {
            const auto pollutant = pollutants->GetData(pollutantID);
            // IDs without a record are skipped, as are the pollutants of other types.
            if (pollutant && pollutant->tableData.Pollutant_Type == ePollutantType::OneshotArea) {
                sum += pollutant->tableData.Environment_Clean;
            }
        }
    }
    return sum;
}

}  // namespace Game
