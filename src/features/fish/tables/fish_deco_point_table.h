// How many fish of a recipe the player may own, which decoration points raise step by step.
#pragma once

#include "data/rows/fish_rows.h"
#include "data/tables/row_table.h"

namespace Game {

struct FishDecoPoint_Data : SQLite::Data::Fish_DecoPoint {};

class FishDecoPoint_Table
    : public RowTable<SQLite::Data::Fish_DecoPoint, FishDecoPoint_Data, &DataManager::GetFish_DecoPoints> {
public:
    int GetFishPermitCount(int recipeID, int decoPoints) const;
    // The points of the step that permits one more fish, or of the last step when none does.
    int GetNextDecoPoint(int recipeID, int fishCount) const;
};

}  // namespace Game
