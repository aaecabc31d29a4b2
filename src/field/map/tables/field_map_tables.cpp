/*
 * Turns the rows of the field maps and of the world nodes into records, held by MapIndex and by
 * ID. Each Build assigns its container anew from the rows, with one small function per table
 * copying the columns across.
 */
#include "field/map/tables/field_map_tables.h"

#include "data/rows/world_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

FieldMapData MakeFieldMapData(const FieldMap& row) {
    FieldMapData data;
    data.id = row.MapIndex;
    data.sceneName = row.MapName;
    return data;
}

World_Node_Data MakeWorldNodeData(const World_Node& row) {
    World_Node_Data data;
    data.ID = row.ID;
    data.area_ID = row.Area_ID;
    return data;
}

}  // namespace

void FieldMapTable::Build() {
    fieldDataContainer = BuildRecords(DataManager::GetFieldMaps(), &FieldMap::MapIndex, MakeFieldMapData);
}

void World_Node_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetWorld_Nodes(), &World_Node::ID, MakeWorldNodeData);
}

}  // namespace Game
