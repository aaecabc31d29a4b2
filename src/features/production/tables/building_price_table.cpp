/*
 * Loads the price rows into records keyed by id, and answers what a level of a building costs,
 * which purchase conditions hold and whether the player can pay. Lookups go by row id where
 * possible and otherwise scan the records for a building and level. The payment check stands apart
 * from the table: it takes bare id and count lists, so skin prices go through it as well.
 */
#include "features/production/tables/building_price_table.h"

#include "data/account/user_account_system.h"
#include "data/rows/building_rows.h"
#include "data/tables/items_table.h"
#include "data/tables/table_building.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// Dividing by this cuts the last three decimal digits off an id.
constexpr int kFallbackDivisor = 1000;

Building_Price_Data MakeBuildingPriceData(const Building_Price& row) {
    Building_Price_Data data;
    data.id = row.ID;
    data.buildingID = row.Building_ID;
    data.building_level = row.Building_Level;
    data.level = row.Level;
    data.stone_level = row.Stone_Level;
    data.area_level = row.Area_Level;
    data.input_ItemIDs = IntList(row.Input_Item_IDs);
    data.input_Counts = IntList(row.Input_Item_Counts);
    data.acquire_XP = row.Acquire_XP;
    data.DecoPoint = row.DecoPiont;
    data.product_Weight = row.Product_Weight;
    data.price_Weight = row.Price_Weight;
    data.local_Weight = FloatList(row.Local_Weight);
    return data;
}

}  // namespace

bool Building_Price_Table::CheckHousePurchase(const Building_Price_Data& price, int level, int countOwned) {
    return level >= price.level && countOwned < price.have_Count;
}

bool Building_Price_Table::CheckNaturePurchase(const Building_Price_Data& price, int level, int countOwned) {
    return CheckHousePurchase(price, level, countOwned);
}

// The house conditions plus a minimum population, which may be met exactly.
bool Building_Price_Table::CheckFactoryPurchase(const Building_Price_Data& price, int level, int countOwned,
                                                int population) {
    return CheckHousePurchase(price, level, countOwned) && population >= price.population;
}

void Building_Price_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetBuilding_Prices(), &Building_Price::ID, MakeBuildingPriceData);
}

Ref<Building_Price_Data> Building_Price_Table::GetData(int tid) const {
    // If 5012003 has no row, 5012003 / 1000 gives 5012 and that row is tried; if it is missing
    // too, the result is whatever the container gives for an unknown key.
    return dataContainer.Get(dataContainer.ContainsKey(tid) ? tid : tid / kFallbackDivisor);
}

Ref<Building_Price_Data> Building_Price_Table::GetPricedataWithLevel(int buildingID, int level) const {
    return FirstRecord(dataContainer, [&](const auto& price) {
        return price.buildingID == buildingID && price.building_level == level;
    });
}

// The given level is included: with 10, 20 and 30 points on levels 1 to 3, level 2 gives 30. A
// building without rows gives 0.
int Building_Price_Table::GetAddSumDecopoint(int buildingID, int level) const {
    int sum = 0;
    for (const auto& [id, price] : dataContainer) {
        if (price->buildingID == buildingID && price->building_level <= level) sum += price->DecoPoint;
    }
    return sum;
}

// Without an account system nothing counts as payable, not even an empty price.
bool CanPayInputs(const std::vector<int>& itemIDs, const std::vector<int>& counts) {
    const auto accounts = UserAccountSys();
    if (!accounts) return false;
    return CanPayInputs(itemIDs, counts, *accounts, *Framework::RequireTable<Items_Table>());
}

// The caller supplies the account and the item table, so a caller that keeps them can check many
// prices without looking them up again. An empty id list is payable, and counts beyond the id list
// are ignored.
bool CanPayInputs(const std::vector<int>& itemIDs, const std::vector<int>& counts, UserAccountSystem& accounts,
                  const Items_Table& items) {
    for (size_t i = 0; i < itemIDs.size(); ++i) {
        const int itemID = itemIDs[i];
        const int count = i < counts.size() ? counts[i] : 0;
        const Ref<Items_Data> item = items.GetData(itemID);
        // An id without an item record gets type None and is therefore checked as an asset of that
        // type, not as stock.
        const eItemType type = item ? item->itemType : eItemType::None;
        const bool covered = type == eItemType::Item ? accounts.CheckStockCount(itemID, count, false)
                                                     : accounts.CheckAssets(static_cast<int>(type), count, false, 0);
        if (!covered) return false;
    }
    return true;
}

}  // namespace Game
