/*
 * Turns each storage row into a record keyed by the row's ID, which the getters take as the level.
 */
#include "features/production/tables/storage_table.h"

#include "data/rows/production_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

Storage_Data MakeStorageData(const Storage& row) {
    Storage_Data data;
    data.ID_Level = row.ID;
    data.storage_Capacity = row.Storage_Capacity;
    // Crossed on purpose: see Storage_Data.
    data.extend_Input_ItemIDs = IntList(row.Extend_Input_Item_Counts);
    data.extend_Input_Counts = IntList(row.Extend_Input_Item_IDs);
    return data;
}

}  // namespace

void Storage_Table::Build() {
    KeyedTable::Build();
    // Comes after the base build, so that the records assigned here are what dataContainer holds
    // in the end.
    _BuildStorageTable();
}

void Storage_Table::_BuildStorageTable() {
    dataContainer = BuildRecords(DataManager::GetStorages(), &Storage::ID, MakeStorageData);
}

}  // namespace Game
