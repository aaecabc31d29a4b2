// The structures of the object shop, with their footprints and prices, and the products that structures make.
#pragma once

#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"

namespace Game {

// What a shop structure has in common with the others. Products derive from it too, but their
// maker fills none of the fields declared here.
struct StructureBaseData : ActorData {
    eSubObjectType objectType = eSubObjectType::None;
    eOverWrapType objectWrapType = eOverWrapType::None;
    float buildDuration = 0;
    int unlockID = 0;
    eItemType buyType = eItemType::None;
    int buyAmount = 0;
    int sellAmount = 0;
    int sortIndex = 0;
    int startSoundID = 0;
    int endSoundID = 0;
    int defaultQueSlot = 0;
    int defaultHoldSlot = 0;
    int productExpandConditionID = 0;
    int productHoldConditionID = 0;
    bool visibleInEditModeUI = false;
    // The footprint is held twice, as the list and as width and height; change them together.
    std::vector<int> tileSize;
    int objWidth = 0;
    int objHeight = 0;
    int defaultlayer = 0;
    // This and the next two are filled for special buildings; decorations keep the defaults.
    eSupplyType supplyType = eSupplyType::None;
    int productID = 0;
    std::vector<int> questIDList;

    // No column fills these.
    int produceAnimLevel = 0;
    int unlockCondition = 0;
    int startFxID = 0;
};

// These add no fields, but a type of its own keeps one table's records from being mixed up with
// another's.
struct ShopDecoData : StructureBaseData {};
struct ShopSpecialData : StructureBaseData {};
struct ShopFactoryData : StructureBaseData {};

struct ShopFarmData : StructureBaseData {
    int productAnimLevel = 0;
};

struct ProductionObjectData : StructureBaseData {
    std::vector<int> materialIds;
    std::vector<int> materialAmounts;
    int productDuration = 0;
    int ProductAmount = 0;
    int productPrice = 0;
    eProductionType productionProductType = eProductionType::None;
};

// The key type comes first here and second in KeyedTable, so the arguments are swapped.
template <class TKey, class TValue>
using StructureBaseTable = KeyedTable<TValue, TKey>;

class ShopDecoTable : public StructureBaseTable<int, ShopDecoData> {
public:
    void Build() override;
};

class ShopSpecialTable : public StructureBaseTable<int, ShopSpecialData> {
public:
    void Build() override;
};

// The game data has no factories, so this table stays empty.
class ShopFactoryTable : public StructureBaseTable<int, ShopFactoryData> {};

class ProductionObjectTable : public KeyedTable<ProductionObjectData> {
public:
    void Build() override;

    // Searches by resName, not by the ObjectID that keys the table.
    Ref<ProductionObjectData> GetDataByResname(const std::string& name) const;
};

}  // namespace Game
