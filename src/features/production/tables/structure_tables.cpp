/*
 * Fills the tables of decorations, special buildings and products from their data rows, keyed by
 * ObjectID. Decorations and special buildings share MakeStructureData for their common columns,
 * and special buildings add their supply, product and quests on top. Products have their own
 * maker, which copies no footprint or shop columns.
 */
#include "features/production/tables/structure_tables.h"

#include "data/rows/production_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

constexpr int kStructureLayer = 2;

// Works for a row type that has these column names, with no common base needed, so a renamed
// column fails to compile here.
template <class Record, class Row>
Record MakeStructureData(const Row& row) {
    Record data;
    data.id = row.ObjectID;
    data.nameCode = row.NameCode;
    data.resName = row.ResName;
    data.positionDefineId = row.Position_DefineID;
    data.objectType = row.ObjectType;
    data.objectWrapType = row.OverWrapType;
    data.buildDuration = row.BuildDuration;
    data.unlockID = row.UnlockID;
    data.buyType = row.BuyType;
    data.buyAmount = row.BuyAmount;
    data.sellAmount = row.SellAmount;
    data.sortIndex = row.SortIndex;
    data.startSoundID = row.StartSoundID;
    data.endSoundID = row.EndSoundID;
    data.defaultQueSlot = row.DefaultQueSlot;
    data.defaultHoldSlot = row.DefaultHoldSlot;
    data.productExpandConditionID = row.ProductExpandConditionID;
    data.productHoldConditionID = row.ProductHoldConditionID;
    data.visibleInEditModeUI = row.VisibleInEditModeUI;
    data.tileSize = IntList(row.Size);
    // Size must list at least two numbers, width then height, or at() throws: 3 and 2 give a width
    // of 3 and a height of 2.
    data.objWidth = data.tileSize.at(0);
    data.objHeight = data.tileSize.at(1);
    data.defaultlayer = kStructureLayer;
    return data;
}

ShopSpecialData MakeShopSpecialData(const Building_Special& row) {
    auto data = MakeStructureData<ShopSpecialData>(row);
    data.supplyType = row.SupplyType;
    data.productID = row.ProductId;
    data.questIDList = IntList(row.QuestIDs);
    return data;
}

ProductionObjectData MakeProductionObjectData(const ProductObject& row) {
    // Starts from the structure defaults, so tileSize stays empty and buyAmount 0 for a product.
    ProductionObjectData data;
    data.id = row.ObjectID;
    data.nameCode = row.NameCode;
    data.resName = row.ResName;
    data.iconID = row.IconID;
    data.materialIds = IntList(row.MatrialID);
    data.materialAmounts = IntList(row.MatrialAmount);
    data.productDuration = row.ProductDuration;
    data.ProductAmount = row.ProductAmount;
    data.productPrice = row.ProductPrice;
    data.productionProductType = row.ProductionProductType;
    return data;
}

}  // namespace

void ShopDecoTable::Build() {
    dataContainer = BuildRecords(DataManager::GetBuilding_Decos(), &Building_Deco::ObjectID,
                                 MakeStructureData<ShopDecoData, Building_Deco>);
}

void ShopSpecialTable::Build() {
    dataContainer = BuildRecords(DataManager::GetBuilding_Specials(), &Building_Special::ObjectID, MakeShopSpecialData);
}

void ProductionObjectTable::Build() {
    dataContainer = BuildRecords(DataManager::GetProductObjects(), &ProductObject::ObjectID, MakeProductionObjectData);
}

Ref<ProductionObjectData> ProductionObjectTable::GetDataByResname(const std::string& name) const {
    // Tries the records one after another, as the name is not the key; if two products share a
    // name, the first found is returned.
    return FirstRecord(dataContainer, [&](const auto& product) { return product.resName == name; });
}

}  // namespace Game
