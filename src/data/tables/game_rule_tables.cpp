/*
 * Builds the constants table and the rules table from database rows. Constants, building kinds and
 * shop menus become keyed maps of shared records, while the global rules become an array of
 * optional texts indexed by rule type. HasSlot guards that array both when it is filled and when
 * it is read. Look-ups such as GameConstant rely on the Build of their table having run.
 */
#include "data/tables/game_rule_tables.h"

#include <algorithm>

#include "data/rows/building_rows.h"
#include "data/rows/rule_rows.h"
#include "data/rows/shop_rows.h"
#include "data/tables/table_building.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

using namespace SQLite::Data;

GameRule_ConstantData MakeGameRuleConstantData(const Constant& row) {
    GameRule_ConstantData data;
    data.constantType = row.Constant_Type;
    data.val = row.Value;
    return data;
}

Building_type_Data MakeBuildingtypeData(const Rule_Building_Type& row) {
    Building_type_Data data;
    data.id = row.ID;
    data.destroyable = row.Destroyable;
    data.Changeable = row.Changeable;
    data.Keepable = row.Keepable;
    data.Moveable = row.Moveable;
    data.Refundable = row.Refundable;
    return data;
}

Rule_Shop_Menu_Data MakeRuleShopMenuData(const Rule_Shop_Menu& row) {
    Rule_Shop_Menu_Data data;
    data.id = row.ID;
    data.order = row.Sort;
    data.nameCode = row.Name_Code;
    return data;
}

// None itself passes and MaxCount does not, since the array ends one slot before MaxCount.
bool HasSlot(eGlobalRuleType type) {
    return type >= eGlobalRuleType::None && type < eGlobalRuleType::MaxCount;
}

// Unlike in the keyed tables, the last row of a rule wins.
GameDefineData BuildGlobalRules() {
    GameDefineData rules;
    for (const Rule_Global& row : DataManager::GetRule_Globals()) {
        // A row whose type lies outside the array is skipped, because the index below is used
        // without a check of its own.
        if (HasSlot(row.GlobalRule)) rules.defineContainer[ToInt(row.GlobalRule)] = row.RuleValue;
    }
    return rules;
}

}  // namespace

void GameRule_ConstantTable::Build() {
    _Build_Data();
}

void GameRule_ConstantTable::_Build_Data() {
    constantDataContainer =
        BuildRecords(DataManager::GetConstants(), &Constant::Constant_Type, MakeGameRuleConstantData);
}

int GameConstant(eConstantType type) {
    return Framework::GetTable<GameRule_ConstantTable>()->GetConstantData(type)->val;
}

std::optional<std::string> GameDefineData::Get(eGlobalRuleType type) const {
    // A type out of range reads the same as a rule without a row: both give nullopt.
    return HasSlot(type) ? defineContainer[ToInt(type)] : std::nullopt;
}

// Makes new records on each call, so a caller outside GameRuleTable shares none of the records
// that the table holds.
RecordMap<Building_type_Data, eBuildingType> BuildBuildingTypeRules() {
    return BuildRecords(DataManager::GetRule_Building_Types(), &Rule_Building_Type::ID, MakeBuildingtypeData);
}

void GameRuleTable::Build() {
    Build_GameGlobalRule();
    Build_Rule_Building_Type();
    Build_Rule_Shop_Menu();
}

void GameRuleTable::Build_GameGlobalRule() {
    // Replaces the whole array, so a rule that is gone from the rows does not survive a rebuild.
    gameDefineData = BuildGlobalRules();
}

void GameRuleTable::Build_Rule_Building_Type() {
    dataContainer = BuildBuildingTypeRules();
}

void GameRuleTable::Build_Rule_Shop_Menu() {
    ShopMenudataContainer = BuildRecords(DataManager::GetRule_Shop_Menus(), &Rule_Shop_Menu::ID, MakeRuleShopMenuData);
}

std::vector<Ref<Rule_Shop_Menu_Data>> GameRuleTable::GetRule_Shop_Menu_SortedList() const {
    // A list of its own, so sorting it leaves the container in row order. The records in it are
    // still the shared ones.
    auto menus = ShopMenudataContainer.Values();
    // Stable, so menus of equal order keep their row order: rows A, B, C with orders 2, 1, 2 come
    // out as B, A, C.
    std::ranges::stable_sort(menus, {}, [](const auto& menu) { return menu->order; });
    return menus;
}

}  // namespace Game
