/*
 * Starts a stone from its level record and tells what stands in the way of its next level. The
 * condition check takes the row after the current one in the price table, then tests the opened
 * area and last the items, so one return value names the first obstacle.
 */
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/fish/models/fish_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_price_table.h"
#include "framework/core/framework.h"

namespace Game {

// A record of another kind leaves buildingData null, while the actor still starts with the record
// it was given.
void StoneModel::_Startup(EntityUID entityUID, Ref<Building_BaseData> building) {
    buildingData = building.As<Stone_Data>();
    ActorModel::Startup(entityUID, building);
    stoneType = eStoneType::Normal;
}

int StoneModel::GetStoneUpgradeCondition() const {
    const Ref<Building_BaseData> row = BuildingData();
    const Ref<Building_Price_Table> prices = Framework::RequireTable<Building_Price_Table>();
    // The next level is the row whose id is one higher: a stone at row 101 asks for row 102, so
    // the ids of the levels must follow each other without gaps.
    const Ref<Building_Price_Data> next = row ? prices->GetData(row->id + 1) : nullptr;
    if (!next) return kNoNextLevel;
    const Ref<AccountModel> account = UserAccount();
    if (account->openArea < next->area_level) return 0;
    const Ref<Items_Table> items = Framework::RequireTable<Items_Table>();
    // Ids and counts are read in pairs up to the shorter list. With needs of 10 and 3 and holdings
    // of 12 and 1, the second item's id is returned.
    for (size_t i = 0; i < next->input_ItemIDs.size() && i < next->input_Counts.size(); ++i) {
        const int itemID = next->input_ItemIDs[i];
        const int count = next->input_Counts[i];
        const Ref<Items_Data> item = items->GetData(itemID);
        const eItemType kind = item ? item->itemType : eItemType::None;
        const auto accounts = UserAccountSys();
        const bool hasIt = !accounts ? (kind == eItemType::Item ? UserHouse()->GetStoredProductCount(itemID) >= count
                                                                : account->GetAssetCount(kind) >= count)
                           : kind == eItemType::Item ? accounts->CheckStockCount(itemID, count, false)
                                                     : accounts->CheckAssets(kind, count, false, 0);
        if (!hasIt) return itemID;
    }
    return kAllMet;
}

}  // namespace Game
