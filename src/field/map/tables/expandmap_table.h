// The cells of a map that opens cell by cell, and their prices. The game data has no such map, so it stays empty.
#pragma once

#include "data/tables/keyed_table.h"
#include "features/production/tables/building_data.h"
#include "field/entities/entity_type.h"

namespace Game {

struct ExpandMapAreaData : Building_BaseResource_Info {
    int indexX = 0;
    int indexY = 0;
    int posX = 0;
    int posY = 0;
    bool startOpen = false;
    int stoneOpen = 0;
    eEntityType type{};
};

// The price of the n-th cell.
struct ExpandMapPriceData {
    int id = 0;
    int population = 0;
    int InputLife_Count = 0;
    int Input01_ItemID = 0;
    int Input01_Count = 0;
    int Input02_ItemID = 0;
    int Input02_Count = 0;
    int Input03_ItemID = 0;
    int Input03_Count = 0;
    int AreaExtend_Time = 0;
    int acquireXP = 0;
};

struct Expand_ResourceInfoData : EffectActorData {
    int Fx_IdleID = 0;
    int Fx_RunID = 0;
};

class ExpandmapTable : public TableDataBase {
public:
    // The game data holds no cells and no cell prices, so there is nothing for these to read.
    void Build_ExpandArea() {}
    void Build_ExpandMapPrice() {}
    // Gives a cell the look that all closed cells share.
    void Build_Expand_ResourceInfo(ExpandMapAreaData& cell);

    Ref<ExpandMapAreaData> GetExpandData(int id) const { return dataContainer.Get(id); }
    Ref<ExpandMapAreaData> GetExpandDataByIndex(int index) const { return RecordAt(dataContainer, index); }
    const auto& GetExpandContainer() const { return dataContainer; }

    Ref<Expand_ResourceInfoData> GetExpanResourcedData(int id) const { return resDataContainer.Get(id); }
    Ref<Expand_ResourceInfoData> GetExpandResourceDataByIndex(int index) const {
        return RecordAt(resDataContainer, index);
    }
    const auto& GetExpandResourceContainer() const { return resDataContainer; }

    Ref<ExpandMapPriceData> GetExpanMapPriceData(int acquireCount) const {
        return priceDataContainer.Get(acquireCount);
    }
    const auto& GetpriceDataContainer() const { return priceDataContainer; }

    RecordMap<ExpandMapAreaData> dataContainer;
    RecordMap<Expand_ResourceInfoData> resDataContainer;
    RecordMap<ExpandMapPriceData> priceDataContainer;
};

}  // namespace Game
