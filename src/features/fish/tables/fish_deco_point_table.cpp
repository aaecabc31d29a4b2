/*
 * Answers both questions by scanning the steps of all recipes and skipping those of other recipes.
 */
#include "features/fish/tables/fish_deco_point_table.h"

#include <algorithm>

namespace Game {

int FishDecoPoint_Table::GetFishPermitCount(int recipeID, int decoPoints) const {
    int permitted = 0;
    for (const auto& [id, step] : dataContainer) {
        if (step->Recipe_ID != recipeID || step->Require_DecoPoint > decoPoints) continue;
        permitted = std::max<int>(permitted, step->Fish_Permit_Count);
    }
    return permitted;
}

// Relies on a recipe's steps coming in rising order. With permits 1, 2, 3 at 0, 50, 120 points, a
// count of 1 stops at 50.
int FishDecoPoint_Table::GetNextDecoPoint(int recipeID, int fishCount) const {
    int points = 0;
    for (const auto& [id, step] : dataContainer) {
        if (step->Recipe_ID != recipeID) continue;
        points = step->Require_DecoPoint;
        if (step->Fish_Permit_Count > fishCount) break;
    }
    return points;
}

}  // namespace Game
