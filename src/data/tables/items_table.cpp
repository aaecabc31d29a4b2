/*
 * Builds the item records in two passes and searches them by type. The first pass makes the
 * records from the Item rows, and the second copies resource columns into those same records. The
 * list look-ups scan the whole map and return shared records in row order.
 */
#include "data/tables/items_table.h"

#include "data/rows/item_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

Items_Data MakeItemsData(const Item& row) {
    Items_Data data;
    data.id = row.ID;
    data.nameCode = row.Local_String;
    // The same column also fills Drop_Desc below, so the inherited desc and the item's own field
    // hold equal texts.
    data.desc = row.Drop_Desc;
    data.iconID = row.Resource_Icon_ID;
    data.itemType = row.Item_Type;
    data.Cash_Price_f = row.Cash_Price_New;
    data.refund_Price = row.Refund_Price;
    data.Drop_Desc = row.Drop_Desc;
    data.storageFilterType = row.Storage_Filter_Type;
    data.naviDestinationType = row.Navi_Destination_Type;
    return data;
}

}  // namespace

void Items_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetItems(), &Item::ID, MakeItemsData);
    // Has to follow the line above, because it looks up the new records by id and changes them in
    // place. A resource row whose item does not exist is skipped.
    Build_Items_Resource_Table();
}

// Every resource row of an item is applied in turn, so the last one wins.
void Items_Table::Build_Items_Resource_Table() {
    for (const Item_ResourceInfo& row : DataManager::GetItem_ResourceInfos()) {
        if (const auto item = GetData(row.ID)) item->CopyResources(row);
    }
}

std::vector<Ref<Items_Data>> Items_Table::GetDataListByType(eItemType type) const {
    return AllRecords(dataContainer, [&](const auto& item) { return item.itemType == type; });
}

std::vector<Ref<Items_Data>> Items_Table::GetGoodsDataListByBuildingID(int buildingID) const {
    return MadeBy(eItemType::Goods, buildingID);
}

std::vector<Ref<Items_Data>> Items_Table::Get_Crop_ItemDataList_ByBuildingID(int buildingID) const {
    return MadeBy(eItemType::Crops, buildingID);
}

Ref<Items_Data> Items_Table::GetAdSkipTicketData() const {
    return FirstRecord(dataContainer, [](const auto& item) { return item.itemType == eItemType::ADTicket; });
}

// The build leaves buildingID at 0, so asking for building 0 matches every item of the type that
// still has that default.
std::vector<Ref<Items_Data>> Items_Table::MadeBy(eItemType type, int buildingID) const {
    return AllRecords(dataContainer,
                      [&](const auto& item) { return item.itemType == type && item.buildingID == buildingID; });
}

}  // namespace Game
