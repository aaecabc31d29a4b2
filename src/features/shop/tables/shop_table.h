// The shop catalogue: everything that the shops offer, by product id.
#pragma once

#include "data/tables/keyed_table.h"
#include "features/shop/tables/shop_data.h"

namespace Game {

class Shop_Table : public TableDataBase {
public:
    void Build() override;

    Ref<ShopPackageData> GetShopPackageData(int id) const { return shopPackageDataContainer.Get(id); }
    Ref<ShopMaterialData> GetShopMaterialData(int id) const { return shopMaterialDataContainer.Get(id); }
    Ref<ShopBoxData> GetShopBoxData(int id) const { return shopBoxDataContainer.Get(id); }
    Ref<ShopFunctionData> GetShopFunctionData(int id) const { return shopFunctionDataContainer.Get(id); }
    Ref<ShopPackageListData> GetShopPackageListData(int id) const { return shopPackageListDataContainer.Get(id); }
    Ref<ShopResetCostData> GetShopResetCostData(int id) const { return shopResetCostDataContainer.Get(id); }
    Ref<ShopItemListData> GetShopItemListData(int id) const { return shopItemListDataContainer.Get(id); }

    // Among the packages, then the materials, the function goods and the boxes.
    Ref<ShopGoodsData> GetItemFromAllTable(int id) const;
    std::vector<Ref<ShopPackageListData>> GetShopPackasgeListDataByGroupID(int groupID) const;
    // A piece is listed once for each time that its tier is.
    std::vector<Ref<BoxListData>> GetBoxListDataByTier(const std::vector<int>& tiers) const;

    RecordMap<ShopPackageData> shopPackageDataContainer;
    RecordMap<ShopMaterialData> shopMaterialDataContainer;
    RecordMap<ShopBoxData> shopBoxDataContainer;
    RecordMap<ShopFunctionData> shopFunctionDataContainer;
    RecordMap<ShopPackageListData> shopPackageListDataContainer;
    RecordMap<ShopResetCostData> shopResetCostDataContainer;
    RecordMap<ShopItemListData> shopItemListDataContainer;
    RecordMap<BoxListData> boxListDataContainder;
    MapContainer<int, int> boxTierCount;
};

}  // namespace Game
