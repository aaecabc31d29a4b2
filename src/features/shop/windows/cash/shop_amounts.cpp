/*
 * Works out how much a goods row grants when the amount follows the player's production, and what
 * a price was before its discount. ProductionScaledAmount asks ProductionPerMinute for a rate,
 * which the item's type leads to the fish, the farmlands or the stone. Those sums add the Deco
 * buff to the base count before PerMinute rounds. No result is kept, so each call reads the
 * player's present state.
 */
#include "features/shop/windows/cash/shop_amounts.h"

#include <cmath>

#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_table.h"
#include "features/shop/tables/shop_data.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "framework/core/framework.h"
#include "protocol/messages/Fish2.pb.h"

namespace Game {
namespace {

// Rounded up, from a single-precision rate per minute, as the server reckons it too.
int PerMinute(int amount, int seconds) {
    // A time under one second counts as no production, which also keeps the division from a zero.
    // Rounding happens for each producer, not for the sum: 3 per 120 seconds is 1.5 and becomes 2,
    // so two such producers make 4, not 3.
    if (seconds < 1) return 0;
    return static_cast<int>(std::ceil(static_cast<float>(amount) / static_cast<float>(seconds) * 60.0f));
}

int FishRate() {
    const auto fishTable = Framework::RequireTable<FishTable>();
    const Ref<AccountModel> account = UserAccount();
    int rate = 0;
    for (const Ref<NetFishData>& fish : UserHouse()->user_FishDataList) {
        if (!fish || fish->eStatus == Protocol::Fish_eStatus_SHELTER) continue;
        const auto row = fishTable->GetData(fish->TID);
        if (!row) continue;
        // Growth levels count from 1 and the lists from 0, so level 3 reads index 2; a level below
        // 1 reads the first entry.
        const size_t g = fish->GrowthLevel < 1 ? 0 : static_cast<size_t>(fish->GrowthLevel - 1);
        // Growth_Product_Times only decides whether this stage produces at all; the rate below
        // divides by Growth_Product_Max_Times. The lists may differ in length, so the index is
        // checked against all three.
        if (g >= row->Growth_Product_Times.size() || row->Growth_Product_Times[g] < 1) continue;
        if (g >= row->Growth_Product_Counts.size() || g >= row->Growth_Product_Max_Times.size()) continue;
        const int count = row->Growth_Product_Counts[g];
        rate +=
            PerMinute(count + account->GetAOProductBuff(count, eLifeBuffType::Deco), row->Growth_Product_Max_Times[g]);
    }
    return rate;
}

int CropRate(int itemID, eItemType kind) {
    const auto world = HomeWorld();
    if (!world) return 0;
    const Ref<AccountModel> account = UserAccount();
    int rate = 0;
    for (const Ref<BuildingModel>& model : world->structureModelList) {
        const auto field = model.As<FarmlandModel>();
        const auto row = field ? field->FarmlandRow() : nullptr;
        if (!row || row->buildingType != eBuildingType::Farmland) continue;
        // The item ID must match exactly; kind merely selects the buff, so a farmland growing
        // another item of that kind adds nothing.
        if (row->output_item_ID != itemID || row->output_item_count == 0) continue;
        const int count = row->output_item_count;
        rate += PerMinute(count + account->GetFarmlandProductBuff(count, kind, eLifeBuffType::Deco), row->time);
    }
    return rate;
}

int LifeRate() {
    const auto buildings = Framework::RequireTable<Building_Table>();
    const auto first = buildings->GetStoneData();
    // The first stone row supplies the type ID, and the player's stone level then picks the row
    // that counts.
    const auto stone = first ? buildings->GetStoneData(first->typeID, UserAccount()->stoneLevel) : nullptr;
    if (!stone) return 0;
    const int count = stone->product_Item_Count;
    return PerMinute(count + UserAccount()->GetLifeProductBuff(count, eLifeBuffType::Deco), stone->product_Time);
}

}  // namespace

int ProductionPerMinute(int itemID) {
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    if (!item) return 0;
    switch (item->itemType) {
        case eItemType::AO:
            // The fish and stone rates take no item ID: they cover the whole type, whereas crops
            // are matched by item.
            return FishRate();
        case eItemType::Coral:
            return CropRate(itemID, eItemType::Coral);
        case eItemType::Seaweed:
            return CropRate(itemID, eItemType::Seaweed);
        case eItemType::Life:
            return LifeRate();
        default:
            return 0;
    }
}

ShopAmount ProductionScaledAmount(const ShopGoodsData& goods, size_t entry) {
    const int fixed = entry < goods.rewardItemCounts.size() ? goods.rewardItemCounts[entry] : 0;
    // No calculation time, or a time of 0, means a plain fixed count; hours then stays empty.
    if (entry >= goods.count_Calculate_Times.size() || goods.count_Calculate_Times[entry] == 0) return {fixed};
    const int itemID = entry < goods.rewardItemIDs.size() ? goods.rewardItemIDs[entry] : 0;
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    if (!item) return {fixed};
    switch (item->itemType) {
        case eItemType::AO:
        case eItemType::Coral:
        case eItemType::Seaweed:
        case eItemType::Life:
            break;
        default:
            return {fixed};
    }
    const int minutes = goods.count_Calculate_Times[entry];
    // The fixed count is the floor. With 100 fixed, 7 a minute and 120 minutes, the result is 840
    // and 2 hours; at no production it stays 100. The hours are cut to whole ones, so 90 minutes
    // give 1.
    return {std::max(fixed, ProductionPerMinute(itemID) * minutes), minutes / 60};
}

int PriceBeforeSale(int sale, int count) {
    // The share is added on top of the count: 500 and 1000 give 1500. With 500 and 3 the value is
    // 4.5, which rounds to 4.
    const float value = static_cast<float>(sale) * 0.001f * static_cast<float>(count) + static_cast<float>(count);
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace Game
