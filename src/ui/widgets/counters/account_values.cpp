/*
 * Reads the player's totals from the account and house models at each call. Nothing is cached
 * here, so a counter has to ask again to notice a change.
 */
#include "ui/widgets/counters/account_values.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"

namespace Game {

std::optional<int64_t> AccountValue(eLocalCategory category) {
    using enum eLocalCategory;
    switch (category) {
        case Exp:
            return UserAccount()->userExp;
        case NerovaCash:
            return UserAccount()->userCash;
        case Life:
            return UserAccount()->userLife;
        case AO:
            return UserAccount()->userNerovaOrganic;
        case Coral:
            return UserAccount()->userCoral;
        case Seaweeds:
            return UserAccount()->userSeaweeds;
        case fishAir:
            return UserAccount()->fishAir;
        case usableAir:
            return UserAccount()->userEnableAirCount();
        case Clean:
            return UserAccount()->userClean();
        case DecoPoint:
            return UserAccount()->userDecoPoint;
        // No value is different from a total of 0: UIScoreObject falls back to its own target,
        // while UIMoneyBar shows 0.
        default:
            return std::nullopt;
    }
}

int64_t LevelUpExp() {
    return UserAccount()->userLevelupExp;
}

// Counts by item id in the house's storage, apart from the totals that the account keeps.
int64_t StoredCount(int itemID) {
    return UserHouse()->Get_Storage_Item_TIDCount(itemID);
}

}  // namespace Game
