/*
 * Sets up the model of a building or a crop, and answers whether it can be upgraded or, for a
 * decoration, is active. A _Startup call stores the row, then Initialize picks the layer from it
 * and resets the crop state; a decoration goes on to compare its products with the account's.
 */
#include "features/production/models/building_model.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/production/tables/building_price_table.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

constexpr int kLayerOfBuilding = 2;
constexpr int kLayerOfCrop = 3;

}  // namespace

void BuildingModel::_Startup(EntityUID entityUID, Ref<Building_BaseData> building) {
    buildingData = building;
    ActorModel::Startup(entityUID, building);
    isFriendField = false;
    if (building->buildingType == eBuildingType::Landmark) {
        const auto landmark = building.As<LandmarkData>();
        const auto kind = landmark ? landmark->contentsType : eLandmarkContentsType::None;
        crop_LeftTime = kind == eLandmarkContentsType::None ? 0 : UserHouse()->GetLandMarkTime(kind);
    }
}

void BuildingModel::_Startup(EntityUID entityUID, Ref<Items_Data> item) {
    items_Data = item;
    crop_LeftTime = 0;
    ActorModel::Startup(entityUID, item);
    isFriendField = false;
}

void BuildingModel::Initialize() {
    // Must precede the layer choice below, which takes a missing buildingData to mean a crop.
    if (!buildingData && !items_Data) {
        buildingData = GetData<Building_BaseData>();
        items_Data = GetData<Items_Data>();
    }
    ActorModel::Initialize();
    SetKind(eEntityType::Building);
    defaultLayer = buildingData ? kLayerOfBuilding : kLayerOfCrop;
    currentCropID = 0;
    canHarvest = false;
}

bool BuildingModel::IsLandmark() const {
    return buildingData && buildingData->buildingType == eBuildingType::Landmark;
}

bool BuildingModel::IsCrop() const {
    if (!items_Data) return false;
    const eItemType type = items_Data->itemType;
    return type == eItemType::Crops || type == eItemType::Coral || type == eItemType::Seaweed;
}

bool BuildingModel::CheckUpgradeCondition() const {
    // Stays 0 for a building that is neither a nature object nor a crop field. If the table has no
    // row for the ID, the answer is false before stone level and costs are looked at.
    int priceID = 0;
    if (const auto nature = buildingData.As<NatureBuilding_Data>()) priceID = nature->GetNextPriceID();
    if (const auto field = buildingData.As<FarmlandData>()) priceID = field->GetNextPriceID();
    const Ref<Building_Price_Data> price = Framework::GetTable<Building_Price_Table>()->GetData(priceID);
    if (!price) return false;

    return UserAccount()->stoneLevel >= price->stone_level && CanPayInputs(price->input_ItemIDs, price->input_Counts);
}

void DecoModel::Initialize() {
    // The base call comes first because it can fill in buildingData, which RefleshActiveState
    // reads.
    BuildingModel::Initialize();
    isActive = false;
    RefleshActiveState();
}

void DecoModel::RefleshActiveState() {
    const auto deco = buildingData.As<DecoData>();
    if (!deco) return;
    const Ref<AccountModel> account = UserAccount();
    // The first owned product in list order decides, and later ones are not looked at. Unless its
    // package has show_Location 1, the reward time is INT64_MIN, which lies before any server
    // time, so the decoration is active at once. With no owned product both fields keep their
    // values.
    for (const int productID : deco->Production_IDs) {
        if (!account->netShopDataDic.ContainsKey(productID)) continue;
        activeProductID = productID;
        const auto shop = Framework::RequireTable<Shop_Table>();
        const auto package = shop->GetShopPackageData(productID);
        const int64_t rewardTime = package && package->show_Location == 1 ? account->deruvRewardTime : INT64_MIN;
        isActive = rewardTime < ServerNow();
        return;
    }
}

}  // namespace Game
