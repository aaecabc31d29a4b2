/*
 * Builds one record for each position row, holding a small map from ePosition to a node name. A
 * look-up by id and position goes first to the record and then to its map, and a miss at either
 * step gives nullopt.
 */
#include "data/tables/position_define_table.h"

#include "data/rows/presentation_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

PositionDefineData MakePositionDefineData(const PositionDefine& row) {
    PositionDefineData data;
    data.id = row.PositionDefineID;
    // Columns are added even when their text is empty, so a position listed here can yield an
    // empty name.
    data.Add(ePosition::Top, row.Top);
    data.Add(ePosition::Center, row.Center);
    data.Add(ePosition::Bottom, row.Bottom);
    data.Add(ePosition::Custom_1, row.Custom_1);
    data.Add(ePosition::Custom_2, row.Custom_2);
    data.Add(ePosition::Custom_3, row.Custom_3);
    data.Add(ePosition::Hit, row.Hit);
    return data;
}

}  // namespace

std::optional<std::string> PositionDefineData::Get(ePosition position) const {
    // Checked first, so that a position that was never added is told apart from one with an empty
    // name.
    if (!container.ContainsKey(position)) return std::nullopt;
    return container.Get(position);
}

void PositionDefineTable::Build() {
    dataContainer =
        BuildRecords(DataManager::GetPositionDefines(), &PositionDefine::PositionDefineID, MakePositionDefineData);
}

std::optional<std::string> PositionDefineTable::GetData(int id, ePosition position) const {
    const auto data = GetData(id);
    return data ? data->Get(position) : std::nullopt;
}

}  // namespace Game
