// The game's tuning: its integer constants, and the rules for building kinds, shop menus and the application.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct GameRule_ConstantData {
    eConstantType constantType = eConstantType::None;
    int val = 0;
};

class GameRule_ConstantTable : public TableDataBase {
public:
    void Build() override;

    Ref<GameRule_ConstantData> GetConstantData(eConstantType type) const { return constantDataContainer.Get(type); }

    // Keyed by the type of the constant. If several rows name one type, the first of them stays.
    RecordMap<GameRule_ConstantData, eConstantType> constantDataContainer;

private:
    void _Build_Data();
};

// The value of a constant in the registered table. Throws when the game data lacks it.
int GameConstant(eConstantType type);

// The global rules as text, with one slot for each rule type below MaxCount.
struct GameDefineData {
    std::optional<std::string> Get(eGlobalRuleType type) const;

    // A slot without a value means that no row gave the rule, which is not the same as a rule
    // whose text is empty.
    std::array<std::optional<std::string>, ToInt(eGlobalRuleType::MaxCount)> defineContainer;
};

// Flags copied from the rule row of one building kind. Each is false until a row sets it.
struct Building_type_Data {
    eBuildingType id = eBuildingType::None;
    bool destroyable = false;
    bool Changeable = false;
    bool Keepable = false;
    bool Moveable = false;
    bool Refundable = false;
};

RecordMap<Building_type_Data, eBuildingType> BuildBuildingTypeRules();

struct Rule_Shop_Menu_Data {
    eUIMenuType id = eUIMenuType::None;
    // The sort key of GetRule_Shop_Menu_SortedList. It need not be unique, as ties fall back to
    // row order.
    int order = 0;
    std::string nameCode;
};

// Holds three sets of rules that are built together but do not depend on each other. Building and
// menu records are handed out as shared references, so a change made through one is seen by every
// holder.
class GameRuleTable : public TableDataBase {
public:
    void Build() override;

    // Returns a copy of the text as it is stored; turning it into a number or a flag is left to
    // the caller.
    std::optional<std::string> GetGlobalRuleData(eGlobalRuleType type) const { return gameDefineData.Get(type); }

    Ref<Building_type_Data> Get_BuildingTypeData(eBuildingType type) const { return dataContainer.Get(type); }
    // The index is a position in row order from 0, not an eBuildingType value. RecordAt walks the
    // map to reach it, and a negative or too large index gives an empty reference.
    Ref<Building_type_Data> Get_BuildingTypeDataByIndex(int index) const { return RecordAt(dataContainer, index); }
    const auto& Get_BuildingTypeDataContainer() const { return dataContainer; }

    Ref<Rule_Shop_Menu_Data> Get_ShopMenuData(eUIMenuType menu) const { return ShopMenudataContainer.Get(menu); }
    // Counts in row order too, so index 0 need not be the first entry of the sorted list.
    Ref<Rule_Shop_Menu_Data> Get_ShopMenuDataByIndex(int index) const { return RecordAt(ShopMenudataContainer, index); }
    const auto& Get_ShopMenudataContainer() const { return ShopMenudataContainer; }
    std::vector<Ref<Rule_Shop_Menu_Data>> GetRule_Shop_Menu_SortedList() const;

    GameDefineData gameDefineData;
    RecordMap<Building_type_Data, eBuildingType> dataContainer;
    RecordMap<Rule_Shop_Menu_Data, eUIMenuType> ShopMenudataContainer;

private:
    void Build_GameGlobalRule();
    void Build_Rule_Building_Type();
    void Build_Rule_Shop_Menu();
};

}  // namespace Game
