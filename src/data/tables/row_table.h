// A table whose records are its rows, or hold nothing but their row, under the row's key column. A table of this kind
// that has no look-ups of its own needs no class: its row type names it in MakeGameTables and in every caller,
//
//     Framework::RequireTable<RowTable<SQLite::Data::Tide>>()->GetData(tideID);
//
// and one with look-ups derives from it and adds only those.
#pragma once

#include <type_traits>

#include "data/tables/table_building.h"

namespace Game {

template <class Column>
struct ColumnOf;
template <class Row, class Column>
struct ColumnOf<Column Row::*> {
    using Type = Column;
};

// Read names the table's own reader of every row where DataManager has one.
template <class Row, class Record = Row, auto Read = &DataManager::GetDatas<Row>>
class RowTable
    : public KeyedTable<Record, KeyOfColumn<typename ColumnOf<std::remove_const_t<decltype(Row::KeyColumn)>>::Type>> {
public:
    void Build() override { this->dataContainer = WrapRows<Record>(Read(), Row::KeyColumn); }
};

}  // namespace Game
