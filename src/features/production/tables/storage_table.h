// The levels of the storage: how many stacks each holds and what reaching it costs.
#pragma once

#include "data/tables/keyed_table.h"
#include "features/production/tables/building_data.h"

namespace Game {

class Storage_Table : public KeyedTable<Storage_Data> {
public:
    void Build() override;
    // One level per storage row.
    void _BuildStorageTable();

    Ref<Storage_Data> GetStorageData(int level) const { return GetData(level); }
    Ref<Storage_Data> GetStorageDataByIndex(int index) const { return GetDataByIndex(index); }
};

}  // namespace Game
