/*
 * Builds the stone's expressions, each a copy of its data row plus the talk keys that are filled
 * in. A caller picks the expressions of a mood with GetData, then asks one of them for a random
 * line.
 */
#include "features/fish/tables/stone_expression_table.h"

#include <algorithm>

#include "data/tables/table_building.h"
#include "platform/core/random.h"

namespace Game {
namespace {

using namespace SQLite::Data;

Stone_Expression_Data MakeExpression(const Stone_Expression& row) {
    std::vector<std::string> talks = {row.Localstring_Stonetalk_01, row.Localstring_Stonetalk_02,
                                      row.Localstring_Stonetalk_03, row.Localstring_Stonetalk_04,
                                      row.Localstring_Stonetalk_05, row.Localstring_Stonetalk_06,
                                      row.Localstring_Stonetalk_07, row.Localstring_Stonetalk_08,
                                      row.Localstring_Stonetalk_09, row.Localstring_Stonetalk_10};
    // Blank columns must go, or a random pick could land on one and the stone would say nothing. A
    // row with three of the ten filled leaves a list of three.
    std::erase(talks, "");
    return {row, talks};
}

}  // namespace

std::string Stone_Expression_Data::GetRandomStoneTalk() const {
    if (stoneTalkList.empty()) return "";
    return stoneTalkList[Random::Range(0, static_cast<int>(stoneTalkList.size()))];
}

void Stone_Expression_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetStone_Expressions(), &Stone_Expression::ID, MakeExpression);
}

std::vector<Ref<Stone_Expression_Data>> Stone_Expression_Table::GetData(eStoneExpressionType type) const {
    auto found =
        AllRecords(dataContainer, [&](const auto& data) { return data.tableData.StoneExpression_Type == type; });
    // The sort is stable, so expressions of equal priority stay in container order.
    std::ranges::stable_sort(found, {}, [](const auto& data) { return data->tableData.Priority; });
    return found;
}

}  // namespace Game
