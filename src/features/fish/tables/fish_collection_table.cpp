/*
 * Builds the fish book's families from their data rows, keyed by family id, and finds them by
 * their place in the book through a scan of the container.
 */
#include "features/fish/tables/fish_collection_table.h"

#include "data/rows/fish_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using SQLite::Data::Fish_Collection;

FishCollection_Data MakeFamily(const Fish_Collection& row) {
    return {.Family_ID = row.Family_ID,
            .Local_String = row.Local_String,
            .Item_ID = row.Item_ID,
            .Item_Count = row.Item_Count,
            .Family_Fish_Count = row.Family_Fish_Count,
            .Family_Order = row.Family_Order};
}

}  // namespace

void FishCollection_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetFish_Collections(), &Fish_Collection::Family_ID, MakeFamily);
}

Ref<FishCollection_Data> FishCollection_Table::GetDataByFamilyOrder(int order) const {
    return FirstRecord(dataContainer, [&](const auto& family) { return family.Family_Order == order; });
}

Ref<FishCollection_Data> FishCollection_Table::GetDataByFamilyOrder_Event(int order) const {
    // The order alone is ambiguous, since a normal and an event family can both have order 3. The
    // id test settles it: 1000 passes, 999 does not.
    return FirstRecord(dataContainer, [&](const auto& family) {
        return family.Family_ID >= kFirstEventFamily && family.Family_Order == order;
    });
}

}  // namespace Game
