// Everything that can stand on the field, by kind. A building with levels has a record per level, under its level id
// (STD::ConvertTIDbyLevel); the base map holds its first level under the building id.
#pragma once

#include "data/tables/keyed_table.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/etc_data.h"

namespace Game {

struct Stone_UpgradeData;

// One container per kind, and a getter that takes a single id hands it unchanged to its container.
// For a kind with levels that id must already be the level's own, while the getters with a
// separate level argument take the building's typeID. Mixing the two up asks for a different key.
class Building_Table : public TableDataBase {
public:
    void Build() override;
    // Turns the rows of the building tables into the records of every kind.
    void Build_Building_Table();

    // Gives the part that the kinds share. A caller that needs a kind's own fields asks that
    // kind's getter or casts the record with As.
    Ref<Building_BaseData> GetBaseBuildingData(int tid) const { return buildingBaseDataContainer.Get(tid); }
    // The index is a position in the container, not an id, so it means nothing outside a walk over
    // this container.
    Ref<Building_BaseData> GetBaseBuildingDataByIndex(int index) const {
        return RecordAt(buildingBaseDataContainer, index);
    }
    // A reference to the table's own container, not a copy, so it must not outlive the table.
    const auto& GetBaseBuildingContainer() const { return buildingBaseDataContainer; }

    // Takes whatever stone record stands first in the container and returns it as its base type;
    // the overload with a tid looks up by key instead.
    Ref<Building_BaseData> GetStoneData() const { return GetStoneDatabyIndex(0); }
    Ref<Stone_Data> GetStoneData(int tid) const { return stoneDataContainer.Get(tid); }
    // Pass the typeID and a level: the upgrade window asks for the next stone with typeID and
    // building_level + 1.
    Ref<Stone_Data> GetStoneData(int tid, int level) const;
    Ref<Stone_Data> GetStoneDatabyIndex(int index) const { return RecordAt(stoneDataContainer, index); }
    // 0 when no level grants the recipe.
    int StoneLevelWhenGetRecipe(int recipeID) const;

    Ref<FarmlandData> GetFarmlandData(int tid) const { return farmlandDataContainer.Get(tid); }
    Ref<FarmlandData> GetFarmlandData(int tid, int level) const;
    // Names no field, so with several kinds of field the level alone does not say whose record is
    // meant.
    Ref<FarmlandData> GetFarmlandDatabyLevel(int level) const;
    Ref<FarmlandData> GetFarmlandDataByIndex(int index) const { return RecordAt(farmlandDataContainer, index); }
    const auto& GetFarmlandContainer() const { return farmlandDataContainer; }

    // Nature records have a text key, because id and level do not tell two skins of one object
    // apart.
    Ref<NatureBuilding_Data> GetNatureData(const std::string& joinID) const {
        return natureBuilding_DataContainer.Get(joinID);
    }
    Ref<NatureBuilding_Data> GetNatureData(int tid, int level, int skinID) const;
    Ref<NatureBuilding_Data> GetNatureDataByIndex(int index) const {
        return RecordAt(natureBuilding_DataContainer, index);
    }
    std::vector<Ref<NatureBuilding_Data>> GetNatureSkinList(int tid, int level) const;
    const auto& GetNatureContainer() const { return natureBuilding_DataContainer; }

    Ref<DecoData> GetDecoData(int tid) const { return decoDataContainer.Get(tid); }
    const auto& GetDecoContainer() const { return decoDataContainer; }

    Ref<ETCData> GetETCData(int tid) const { return etcDataContainer.Get(tid); }
    std::vector<Ref<ETCData>> GetBotList() const;
    const auto& GetETCContainer() const { return etcDataContainer; }

    Ref<LandmarkData> GetLandmarkData(int tid) const { return landmarkDatacontainer.Get(tid); }
    const auto& GetLandmarkContainer() const { return landmarkDatacontainer; }

    Ref<Storage_Data> GetStorageData(int tid) const { return Storage_DataContainer.Get(tid); }

    Ref<FactoryData> GetFactoryData(int tid) const { return factoryDataContainer.Get(tid); }
    Ref<FactoryData> GetFactoryDataByIndex(int index) const { return RecordAt(factoryDataContainer, index); }
    const auto& GetFactoryContainer() const { return factoryDataContainer; }

    Ref<FarmData> GetFarmData(int tid) const { return farmDataContainer.Get(tid); }
    Ref<FarmData> GetFarmDataByIndex(int index) const { return RecordAt(farmDataContainer, index); }
    const auto& GetFarmContainer() const { return farmDataContainer; }

    Ref<HouseData> GetHouseData(int tid) const { return houseDataContainer.Get(tid); }
    Ref<HouseData> GetHouseDataByIndex(int index) const { return RecordAt(houseDataContainer, index); }
    const auto& GetHouseContainer() const { return houseDataContainer; }

    RecordMap<Building_BaseData> buildingBaseDataContainer;
    RecordMap<Stone_Data> stoneDataContainer;
    RecordMap<FarmlandData> farmlandDataContainer;
    RecordMap<NatureBuilding_Data, std::string> natureBuilding_DataContainer;
    RecordMap<DecoData> decoDataContainer;
    RecordMap<ETCData> etcDataContainer;
    RecordMap<LandmarkData> landmarkDatacontainer;
    RecordMap<Storage_Data> Storage_DataContainer;

    // The game data has no rows for these.
    RecordMap<Stone_UpgradeData> stoneUpgradeContainer;
    // The getters above still work on these, so a caller must expect to find no record.
    RecordMap<FactoryData> factoryDataContainer;
    RecordMap<FarmData> farmDataContainer;
    RecordMap<HouseData> houseDataContainer;
};

}  // namespace Game
