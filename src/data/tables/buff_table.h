// The buffs, by id.
#pragma once

#include "data/rows/item_rows.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct BuffData {
    SQLite::Data::Buff tableData;
};

class BuffTable : public KeyedTable<BuffData> {
public:
    void Build() override;
};

}  // namespace Game
