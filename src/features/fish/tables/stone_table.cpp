/*
 * Searches the stone's profiles by the fish that unlocks them, and works out its grade from the
 * player level.
 */
#include "features/fish/tables/stone_table.h"

#include <algorithm>

namespace Game {

Ref<AccountProfile_Data> Stone_Table::Find_Stone_Profile_byFishTID(int fishID) const {
    return FirstRecord(profile_dataContainer, [&](const auto& profile) { return profile.unlockFishID == fishID; });
}

int Stone_Table::GetStoneLevel(int userLevel) const {
    std::vector<int> grades = upgrade_dataContainer.Keys();
    const auto unlockLevel = [this](int grade) { return upgrade_dataContainer.At(grade)->unlockLv; };
    // Sorting lets the last match win: with grades unlocked at 1, 10 and 20, level 15 gives the
    // second.
    std::ranges::stable_sort(grades, {}, unlockLevel);
    int reached = grades.empty() ? 0 : grades.front();
    for (const int grade : grades) {
        if (unlockLevel(grade) <= userLevel) reached = grade;
    }
    return reached;
}

}  // namespace Game
