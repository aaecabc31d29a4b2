/*
 * Finds what a pair of fish yields by scanning the breeding rules for the first one that names
 * both fish in the given order.
 */
#include "features/fish/tables/breed_tables.h"

#include "framework/core/logger.h"

namespace Game {

int BreedingTable::GetBreedingRuleFromFishIds(int ownFishID, int visitingFishID) const {
    for (const auto& [id, rule] : BreedingRule_DataContainer) {
        if (rule->fishAID == ownFishID && rule->fishBID == visitingFishID) return rule->resultFishID;
    }
    Logger::Error("No BreedingRuleData !!!!!!!!!!!!!");
    return 0;
}

}  // namespace Game
