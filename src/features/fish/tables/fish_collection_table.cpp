#include "features/fish/tables/fish_collection_table.h"

namespace Game {

Ref<FishCollection_Data> FishCollection_Table::GetDataByFamilyOrder(int order) const {
    return FirstRecord(dataContainer, [&](const auto& family) { return family.Family_Order == order; });
}

Ref<FishCollection_Data> FishCollection_Table::GetDataByFamilyOrder_Event(int order) const {
    return FirstRecord(dataContainer, [&](const auto& family) {
        return family.Family_ID >= kFirstEventFamily && family.Family_Order == order;
    });
}

}  // namespace Game
