// The records of the shop catalogue.
#pragma once

#include <string>
#include <vector>

#include "data/rows/shop_rows.h"
#include "framework/core/map_container.h"
#include "framework/core/object.h"
#include "platform/text/date_time.h"

namespace Game {

struct ShopData {
    // Products are looked up across the kinds and cast back.
    virtual ~ShopData() = default;

    int ID = 0;
    std::string name;
    // The store's own price text in the player's currency; no store gives one here, so it stays empty.
    std::string localizePrice;
    std::vector<int> rewardItemIDs;
    std::vector<int> rewardItemCounts;
};

struct ShopGoodsData : ShopData {
    std::string productName;
    std::string productDesc;
    int resourceIcon = 0;
    int resourceTag = 0;
    // The base price in the store's money, for goods that only the store sells. Kept, though the catalogue takes no
    // other price columns, because the trigger banner's offer shows it when the store gives no price text of its own.
    int price_Won = 0;
    int showOrder = 0;
    bool showType = false;
    // A period or a count of 0 is no limit.
    int buy_Limit_Period = 0;
    int buy_Limit_Count = 0;
    int buy_Limit_TimeEnd = 0;
    // The discount, in thousandths.
    int sale = 0;
    DateTime buy_Date_Start;
    DateTime buy_Date_End;
    eProductType productType = eProductType::None;
    // For each reward: 0 for a fixed amount, otherwise the minutes of the player's production that it is worth.
    std::vector<int> count_Calculate_Times;
};

struct ShopMaterialData : ShopGoodsData {
    int price_item_ID = 0;
    int price_item_Count = 0;
    bool priceAd = false;
};

struct ShopFunctionData : ShopGoodsData {
    int price_item_ID = 0;
    int price_item_Count = 0;
    eFunctionType function = eFunctionType::None;
    bool adFree = false;
    std::vector<int> buffIDs;
};

struct ShopPackageData : ShopGoodsData {
    int priceItemID = 0;
    int priceItemCount = 0;
    eFunctionType function = eFunctionType::None;
    bool adFree = false;
    std::vector<int> buffIDs;
    int packageGroup = 0;
    int subscriptionPeriod = 0;
    std::string resource_Banner_Url;
    // 0 is the package tab of the cash shop; other values name other places.
    int show_Location = 0;
};

struct ShopBoxData : ShopGoodsData {
    eBoxType boxType = eBoxType::None;
    int price_NerovaCash = 0;
    bool priceAd = false;
    int price_Item_ID = 0;
    int price_Item_Count = 0;
    std::string timelineObjName;
    std::vector<int> rewardCounts;
    std::vector<int> rewardCountsRatio;
    std::vector<int> rewardTiers;
    std::vector<int> rewardRates;
    MapContainer<int, int> rewardRateDic;  // by tier, in ten-thousandths
};

// One day of a subscription.
struct ShopPackageListData : ShopData {
    int day = 0;
    int packageGroup = 0;
};

// An entry of the random shop. An offer picks one of its prices and one of its counts.
struct ShopItemListData : ShopData {
    eItemType Item_Type = eItemType::None;
    int Reward_Item_ID = 0;
    std::vector<int> Price_IDs;
    std::vector<int> Price_Costs;
    std::vector<int> Price_Ratios;
    int List_Group_ID = 0;
    int Item_Rate = 0;
    std::vector<int> Sell_Counts;
    std::vector<int> Sell_Count_Ratios;
    int Resource_Icon = 0;
    std::string Product_Name;
};

struct ShopResetCostData : SQLite::Data::Reset_Cost {};

struct BoxListData {
    SQLite::Data::Box_List boxList;
};

}  // namespace Game
