/*
 * Turns the raw database rows of the shops into typed records and answers lookups over them. Build
 * reads the rows of each kind, passes them through that kind's maker and keeps the results in a
 * container keyed by ID. The makers are layered: MakeGoods copies the columns shared by all goods,
 * MakeDatedGoods adds the sale dates and product type, and MakeSingleItemGoods adds one reward and
 * one price. The lookups only read the containers, so they depend on Build having run.
 */
#include "features/shop/tables/shop_table.h"

#include <algorithm>

#include "data/tables/table_building.h"
#include "features/shop/purchase/game_purchase_system.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// Record is the type to create and must be named by the caller, while Row is deduced. Any row type
// works as long as it has these columns, so renaming a column in one shop's row breaks that maker
// at compile time.
template <class Record, class Row>
Record MakeGoods(const Row& row) {
    Record data;
    data.ID = row.ID;
    data.name = row.Name;
    data.productName = row.Product_Name;
    data.productDesc = row.Product_Desc;
    data.resourceIcon = row.Resource_Icon;
    data.resourceTag = row.Resource_Tag;
    data.price_Won = row.Price_Won;
    data.showOrder = row.Show_Order;
    // Flag columns are integers, and only exactly 1 counts as true. The ad and ad-free flags
    // further down follow the same rule.
    data.showType = row.Show_Type == 1;
    data.buy_Limit_Period = row.Buy_Limit_Period;
    data.buy_Limit_Count = row.Buy_Limit_Count;
    data.buy_Limit_TimeEnd = row.Buy_Time_End;
    data.sale = row.Sale;
    return data;
}

// All goods but boxes.
template <class Record, class Row>
Record MakeDatedGoods(const Row& row) {
    auto data = MakeGoods<Record>(row);
    data.buy_Date_Start = DateOf(row.Buy_Date_Start);
    data.buy_Date_End = DateOf(row.Buy_Date_End);
    data.productType = row.Product_Type;
    return data;
}

// For rows whose reward is a single set of columns. The values become lists of one element, so the
// reward fields have the same shape as those of a package, with index 0 matching across all three
// lists.
template <class Record, class Row>
Record MakeSingleItemGoods(const Row& row) {
    auto data = MakeDatedGoods<Record>(row);
    data.rewardItemIDs = {row.Reward_Item_ID};
    data.rewardItemCounts = {row.Reward_Item_Count};
    data.count_Calculate_Times = {row.Count_Calculate_Time};
    data.price_item_ID = row.Price_Item_ID;
    data.price_item_Count = row.Price_Item_Count;
    return data;
}

ShopMaterialData MakeShopMaterialData(const Shop_Material& row) {
    auto data = MakeSingleItemGoods<ShopMaterialData>(row);
    data.priceAd = row.Price_Ad == 1;
    return data;
}

ShopFunctionData MakeShopFunctionData(const Shop_Function& row) {
    auto data = MakeSingleItemGoods<ShopFunctionData>(row);
    data.function = row.Function;
    data.adFree = row.AdFree == 1;
    data.buffIDs = IntList(row.Buff_IDs);
    return data;
}

// A package's rewards come as text lists, so MakeSingleItemGoods does not fit and the price
// columns are copied here. The three reward lists are parsed separately, and nothing here checks
// that their lengths agree.
ShopPackageData MakeShopPackageData(const Shop_Package& row) {
    auto data = MakeDatedGoods<ShopPackageData>(row);
    data.rewardItemIDs = IntList(row.Reward_Item_IDs);
    data.rewardItemCounts = IntList(row.Reward_Item_Counts);
    data.count_Calculate_Times = IntList(row.Count_Calculate_Times);
    data.priceItemID = row.Price_Item_ID;
    data.priceItemCount = row.Price_Item_Count;
    data.function = row.Function;
    data.adFree = row.AdFree == 1;
    data.buffIDs = IntList(row.Buff_IDs);
    data.packageGroup = row.Package_Group;
    data.subscriptionPeriod = row.Subscription_Period;
    data.resource_Banner_Url = row.Resoruce_Banner_Url;
    data.show_Location = row.Show_Location;
    return data;
}

// Boxes start from MakeGoods, so their sale dates and productType keep their defaults, as do the
// inherited reward lists. What a box gives is described by its counts, tiers and rates instead.
ShopBoxData MakeShopBoxData(const Shop_Box& row) {
    auto data = MakeGoods<ShopBoxData>(row);
    data.boxType = row.BoxType;
    data.price_NerovaCash = row.Price_NerovaCash;
    data.priceAd = row.Price_Ad == 1;
    data.price_Item_ID = row.Price_Item_ID;
    data.price_Item_Count = row.Price_Item_Count;
    data.timelineObjName = row.TimelineObjName;
    data.rewardCounts = IntList(row.Reward_Counts);
    data.rewardCountsRatio = IntList(row.Reward_Counts_Ratio);
    data.rewardTiers = IntList(row.Reward_Tiers);
    data.rewardRates = IntList(row.Reward_Rates);
    // Tiers and rates pair up by position: tiers 1, 2 with rates 9000, 1000 give 1 to 9000 and 2
    // to 1000. A rate list shorter than the tier list makes at() throw, while surplus rates are
    // left out of the map.
    for (size_t i = 0; i < data.rewardTiers.size(); ++i)
        data.rewardRateDic.Add(data.rewardTiers[i], data.rewardRates.at(i));
    return data;
}

ShopPackageListData MakeShopPackageListData(const Shop_Package_List& row) {
    ShopPackageListData data;
    data.ID = row.ID;
    data.name = row.Name;
    data.rewardItemIDs = IntList(row.Reward_Item_IDs);
    data.rewardItemCounts = IntList(row.Reward_Item_Counts);
    data.day = row.Day;
    data.packageGroup = row.Package_Group;
    return data;
}

// The display name goes to Product_Name and the reward to Reward_Item_ID; the inherited name and
// reward lists stay empty in these records.
ShopItemListData MakeShopItemListData(const Item_List& row) {
    ShopItemListData data;
    data.ID = row.ID;
    data.Item_Type = row.Item_Type;
    data.Reward_Item_ID = row.Reward_Item_ID;
    data.Price_IDs = IntList(row.Price_IDs);
    data.Price_Costs = IntList(row.Price_Costs);
    data.Price_Ratios = IntList(row.Price_Ratios);
    data.List_Group_ID = row.List_Group_ID;
    data.Item_Rate = row.Item_Rate;
    data.Sell_Counts = IntList(row.Sell_Counts);
    data.Sell_Count_Ratios = IntList(row.Sell_Count_Ratios);
    data.Resource_Icon = row.Resource_Icon;
    data.Product_Name = row.Product_Name;
    return data;
}

}  // namespace

void Shop_Table::Build() {
    shopPackageDataContainer = BuildRecords(DataManager::GetShop_Packages(), &Shop_Package::ID, MakeShopPackageData);
    shopMaterialDataContainer =
        BuildRecords(DataManager::GetShop_Materials(), &Shop_Material::ID, MakeShopMaterialData);
    shopPackageListDataContainer =
        BuildRecords(DataManager::GetShop_Package_Lists(), &Shop_Package_List::ID, MakeShopPackageListData);
    shopFunctionDataContainer =
        BuildRecords(DataManager::GetShop_Functions(), &Shop_Function::ID, MakeShopFunctionData);
    shopResetCostDataContainer = WrapRows<ShopResetCostData>(DataManager::GetReset_Costs(), &Reset_Cost::ID);
    shopItemListDataContainer = BuildRecords(DataManager::GetItem_Lists(), &Item_List::ID, MakeShopItemListData);
    shopBoxDataContainer = BuildRecords(DataManager::GetShop_Boxs(), &Shop_Box::ID, MakeShopBoxData);
    boxListDataContainder = WrapRows<BoxListData>(DataManager::GetBox_Lists(), &Box_List::ID);

    // Cleared first, because the loop adds to what is there and a second Build would count every
    // piece twice. It has to follow the filling of the piece container: pieces of tiers 1, 1 and 2
    // give 2 for tier 1 and 1 for tier 2.
    boxTierCount.Clear();
    for (const auto& [id, piece] : boxListDataContainder) ++boxTierCount[piece->boxList.Tier];

    // The purchase of goods lives as long as the catalogue that it sells from.
    if (const auto purchases = Framework::MakeMonoGameSystem<GamePurchaseSystem>(false)) purchases->Initialize();
}

// If two kinds share an id, the first in this order hides the other. The box lookup comes last and
// its result is returned unchecked, so callers must be ready for an empty reference.
Ref<ShopGoodsData> Shop_Table::GetItemFromAllTable(int id) const {
    if (const auto package = GetShopPackageData(id)) return package;
    if (const auto material = GetShopMaterialData(id)) return material;
    if (const auto function = GetShopFunctionData(id)) return function;
    return GetShopBoxData(id);
}

std::vector<Ref<ShopPackageListData>> Shop_Table::GetShopPackasgeListDataByGroupID(int groupID) const {
    return AllRecords(shopPackageListDataContainer, [&](const auto& day) { return day.packageGroup == groupID; });
}

std::vector<Ref<BoxListData>> Shop_Table::GetBoxListDataByTier(const std::vector<int>& tiers) const {
    std::vector<Ref<BoxListData>> pieces;
    for (const auto& [id, piece] : boxListDataContainder) {
        // Inserts as many copies as the tier occurs in the list, and none for a tier that is
        // absent. With tiers 1, 1, 2 a tier 1 piece appears twice in a row and a tier 2 piece
        // once. The order is that of the container, not of the tiers.
        pieces.insert(pieces.end(), std::ranges::count(tiers, piece->boxList.Tier), piece);
    }
    return pieces;
}

}  // namespace Game
