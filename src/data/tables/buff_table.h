// The buffs, by id.
#pragma once

#include "data/rows/item_rows.h"
#include "data/tables/row_table.h"

namespace Game {

struct BuffData {
    // A buff's record needs nothing beyond its row.
    void InitTable() {}

    SQLite::Data::Buff tableData;
};

class BuffTable : public RowTable<SQLite::Data::Buff, BuffData, &DataManager::GetBuffs> {};

}  // namespace Game
