// Every item of the game, currencies included, by item id.
#pragma once

#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"

namespace Game {

// The item ids of the currencies, which are not the values of their eItemType.
namespace ItemId {
inline constexpr int kLife = 1;
inline constexpr int kNerovaCash = 2;
inline constexpr int kExp = 3;
inline constexpr int kAO = 4;
inline constexpr int kCoral = 5;
inline constexpr int kSeaweed = 6;
}  // namespace ItemId

struct Items_Resources_Data : EffectActorData {};

struct Items_Data : Items_Resources_Data {
    eItemType itemType = eItemType::None;
    float Cash_Price_f = 0;
    int refund_Price = 0;
    std::string Drop_Desc;
    eStorageFilterType storageFilterType = eStorageFilterType::None;
    eNaviDestinationType naviDestinationType = eNaviDestinationType::None;

    // No column fills these. A crop field writes its growing time into the record of its crop.
    int buildingID = 0;
    int unlock_Level = 0;
    int product_Time = 0;
    int product_Count = 0;
};

class Items_Table : public KeyedTable<Items_Data> {
public:
    void Build() override;

    std::vector<Ref<Items_Data>> GetDataListByType(eItemType type) const;
    std::vector<Ref<Items_Data>> GetGoodsDataListByBuildingID(int buildingID) const;
    std::vector<Ref<Items_Data>> Get_Crop_ItemDataList_ByBuildingID(int buildingID) const;
    Ref<Items_Data> GetAdSkipTicketData() const;

private:
    void Build_Items_Resource_Table();
    std::vector<Ref<Items_Data>> MadeBy(eItemType type, int buildingID) const;
};

}  // namespace Game
