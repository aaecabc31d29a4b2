// How many fish of a recipe the player may own, which decoration points raise step by step.
#pragma once

#include "data/rows/fish_rows.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct FishDecoPoint_Data : SQLite::Data::Fish_DecoPoint {};

class FishDecoPoint_Table : public KeyedTable<FishDecoPoint_Data> {
public:
    void Build() override;

    int GetFishPermitCount(int recipeID, int decoPoints) const;
    // The points of the step that permits one more fish, or of the last step when none does.
    int GetNextDecoPoint(int recipeID, int fishCount) const;
};

}  // namespace Game
