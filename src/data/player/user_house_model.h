// What the player owns besides currencies and buildings: fish, recipes, stored items and the landmarks' timers.
//
//     const int pearls = UserHouse()->GetStoredProductCount(kPearl);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/player/net_fish_data.h"
#include "data/tables/item_records.h"
#include "features/fish/models/fish_records.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "framework/util/cached_data.h"

namespace CommonLib::Protocol {
class Fish;
}

namespace Game {

class BuildingModel;
class ProductionModel;
struct Items_Data;

class User_HouseModel : public IDataModel {
public:
    static constexpr int64_t kNoLandmarkTime = -1;

    void Initialize() override {}
    void Reset() override;

    // Fish. With enableNewCheck, a species that the player has never had joins the collection and is marked new.
    void AddFish(int fishID, int fishUID, Protocol::Fish_eStatus status, int64_t lastAcqTime, int growthLevel,
                 int growthExp, int64_t growthTime, bool isLock, int size, bool enableNewCheck);
    void AddFish(const Protocol::Fish& fish, bool enableNewCheck);
    void AddConfigFish(int fishID, bool isInclude);
    void RemoveFishData(int fishUID);
    Ref<NetFishData> GetFishData(int fishUID) const;
    bool hasFishDic() const { return !user_FishDataList.empty(); }
    int GetFishDicTotalCount(int fishID) const;
    int GetFishDicWorldCount(int fishID) const;
    int GetFishDicStorageCount(int fishID) const;
    int GetFishDicExpeditionCount(int fishID) const;
    int GetFishCountBySameRecipe(int recipeID) const;

    // The collection. The getters give the id itself, or 0 when it is not listed.
    void SetPossessedFishIDs(int fishID);
    void SetPossessedRewardFamilyIDs(int familyID);
    int GetPossessedFishID(int fishID) const;
    int GetPossessedRewardFamilyID(int familyID) const;
    void Add_FishToFishbook(int fishID, bool rewardFish);
    bool isHavedFish(int fishID) const;

    // Recipes. The count is the new total of pieces.
    void Add_Recipe(int recipeID, int count, bool enableNewCheck);
    Ref<RecipeDataClass> GetRecipe(int recipeID) const;
    int getRecipeCount(int recipeID) const;

    // Storage. Of the ways to change a count, only setting the new total counts for quests. A count that is not the
    // server's total, such as a held reply's change paid on top, is set with fromServer false.
    void Set_Storage_Item_Count(int itemID, int count, bool fromServer = true);
    // How many new totals from the server the item's count has taken; see HeldTotals.
    uint32_t StorageTotalsTaken(int itemID) const {
        const auto found = storageTotalsTaken.find(itemID);
        return found == storageTotalsTaken.end() ? 0 : found->second;
    }
    // For the Item2 list of a reply.
    void SetStorageItemCounts(const auto& items) {
        for (const auto& item : items) Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    bool AddStoredProduct(int itemID, int count);
    // False, without a change, when there are too few.
    bool RemoveStoredProduct(int itemID, int count);
    bool CheckStockCount(int itemID, int count) const;
    int GetStoredProductCount(int itemID) const { return user_Stored_Product_List.Get(itemID); }
    int Get_Storage_Item_TIDCount(int itemID) const { return GetStoredProductCount(itemID); }
    int GetAllStoredCount() const;
    std::vector<Ref<Items_Data>> GetStoreDataByType(eItemType type) const;
    // With ableAdditional, a full storage still takes what fits on a started stack. Item 0 asks whether it is full.
    bool CheckStoreSpace(bool ableAdditional, int itemID, int itemCount) const;
    // The stacks, by filter type and item, full ones first.
    const std::vector<ItemConvertData>& GetConvertStoreData() const { return convert_user_Sotoed_Product_List; }
    void ConvertStoreData();
    void SetStorageLevel(int level) { storageLevel = level; }
    int GetStorageLevel() const { return storageLevel; }
    void SetMaxStorageCount(int capacity) { maxStorageSpace = capacity; }
    int GetMaxStorageCount() const { return maxStorageSpace; }
    // The ETC objects whose pieces are complete, and whether one of them can be had or levelled.
    int GetETCPieceCompleteCount() const;
    bool IsETCPieceNotiOn() const;

    void AddCropStructure(const Ref<BuildingModel>& field);
    void ClearCropStructure() { user_Crop_Production_List.clear(); }

    void SetLandMarkTime(eLandmarkContentsType kind, int64_t tick) { landMarkActiveTime.Set(kind, tick); }
    int64_t GetLandMarkTime(eLandmarkContentsType kind) const;

    void Set_ProfileCachingData(int profileFishID, const std::string& worldName, bool profileIconUse);
    void Set_RewardID(int id) { RewardTID = id; }
    void CheckGlobalPanelNoti() const;

    int maxStorageSpace = 0;  // in stacks
    int storageLevel = 0;
    int maxStorageLevel = 0;
    MapContainer<int, int> user_Stored_Product_List;
    std::vector<ItemConvertData> convert_user_Sotoed_Product_List;
    std::vector<int> m_lstStorageNewItems;  // stored for the first time, and not yet seen
    int ChangedAO = 0;                      // what the bots harvested while the player was away
    std::vector<Ref<NetFishData>> user_FishDataList;
    std::vector<int> user_configFishList;
    std::vector<Ref<RecipeDataClass>> user_FishRecipeList;  // by recipe id
    Ref<NetFishDeliveryData> user_FishDeliveryData = MakeRef<NetFishDeliveryData>();
    std::vector<Ref<BuildingModel>> user_Crop_Production_List;  // fields whose crop is ripe
    std::vector<Ref<ProductionModel>> user_Harvest_Production_List;
    std::vector<Ref<ProductionModel>> user_Second_Production_List;
    std::vector<Ref<ProductionModel>> user_Construction_Production_List;
    int RewardTID = 0;
    Ref<FishbookdataInfo> user_fishbookdataInfo = MakeRef<FishbookdataInfo>();
    Ref<ProfileDataInfo> user_ProfileDataInfo = MakeRef<ProfileDataInfo>();
    MapContainer<eLandmarkContentsType, int64_t> landMarkActiveTime;
    int iceLandmarkStep = 0;
    std::vector<int> user_FishIDs;          // every species ever owned
    std::vector<int> user_RewardFamilyIDs;  // the families whose reward has been taken

private:
    int CountFish(int fishID, Protocol::Fish_eStatus status) const;
    void OnStorageChanged();

    bool m_HasStacks = false;
    std::map<int, uint32_t> storageTotalsTaken;
};

// The house model of the user database.
Ref<User_HouseModel> UserHouse();

}  // namespace Game
