#include "features/fish/tables/fish_collection_table.h"

#include "data/tables/table_building.h"

namespace Game {

void FishCollection_Table::Build() {
    dataContainer = WrapRows<FishCollection_Data>(&SQLite::Data::Fish_Collection::Family_ID);
}

Ref<FishCollection_Data> FishCollection_Table::GetDataByFamilyOrder(int order) const {
    return FirstRecord(dataContainer, [&](const auto& family) { return family.Family_Order == order; });
}

Ref<FishCollection_Data> FishCollection_Table::GetDataByFamilyOrder_Event(int order) const {
    return FirstRecord(dataContainer, [&](const auto& family) {
        return family.Family_ID >= kFirstEventFamily && family.Family_Order == order;
    });
}

}  // namespace Game
