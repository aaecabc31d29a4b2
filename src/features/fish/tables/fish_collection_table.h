// The families of the fish book, by family id, with the reward for completing each.
#pragma once

#include "data/rows/fish_rows.h"
#include "data/tables/row_table.h"

namespace Game {

struct FishCollection_Data : SQLite::Data::Fish_Collection {};

class FishCollection_Table : public RowTable<SQLite::Data::Fish_Collection, FishCollection_Data> {
public:
    // Event families start here, and have a family order of their own.
    static constexpr int kFirstEventFamily = 1000;

    Ref<FishCollection_Data> GetDataByFamilyOrder(int order) const;
    Ref<FishCollection_Data> GetDataByFamilyOrder_Event(int order) const;
    bool IsExistFamilyOrder(int order) const { return GetDataByFamilyOrder(order) != nullptr; }
};

}  // namespace Game
