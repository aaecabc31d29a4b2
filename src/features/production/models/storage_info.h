// An entry of the storage window's lists.
#pragma once

#include "data/tables/items_table.h"

namespace Game {

struct StorageInfo {
    StorageInfo() = default;
    StorageInfo(int tid, int count, Ref<Items_Data> item)
        : TID(tid), count(count), data(item), itemType(item->itemType) {}

    int TID = -1;  // an empty slot
    int count = 0;
    Ref<Items_Data> data;
    eItemType itemType = eItemType::None;
};

}  // namespace Game
