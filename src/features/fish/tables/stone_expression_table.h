// The stone's expressions: an animation and something to say for each of its moods.
#pragma once

#include "data/rows/fish_rows.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct Stone_Expression_Data {
    // A text key; empty when the expression has nothing to say.
    std::string GetRandomStoneTalk() const;

    SQLite::Data::Stone_Expression tableData;
    std::vector<std::string> stoneTalkList;
};

class Stone_Expression_Table : public KeyedTable<Stone_Expression_Data> {
public:
    void Build() override;

    using KeyedTable::GetData;
    // By priority, the lowest first.
    std::vector<Ref<Stone_Expression_Data>> GetData(eStoneExpressionType type) const;
};

}  // namespace Game
