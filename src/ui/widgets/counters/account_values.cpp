#include "ui/widgets/counters/account_values.h"

#include "data/player/user_database.h"

namespace Game {

std::optional<int64_t> AccountValue(eLocalCategory category) {
    // TODO(data): the account model's userExp, userCash, userLife, userNerovaOrganic, userCoral, userSeaweeds, fishAir,
    // userEnableAirCount, userClean or userDecoPoint.
    return std::nullopt;
}

int64_t LevelUpExp() {
    // TODO(data): the account model's level-up experience.
    return 0;
}

int64_t StoredCount(int itemID) {
    // TODO(data): User_HouseModel's Get_Storage_Item_TIDCount(itemID).
    return 0;
}

}  // namespace Game
