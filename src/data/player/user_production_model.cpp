/*
 * Keeps one record per building uid by linear search; the passed Ref itself is stored, so later
 * edits through it show in the list.
 */
#include "data/player/user_production_model.h"

#include <algorithm>

namespace Game {

void UserProductionModel::ChangeNAdd_netProductionData(const Ref<Protocol::Farmland>& farmland) {
    const auto known = std::ranges::find_if(farmlandProductinList, [&](const Ref<Protocol::Farmland>& held) {
        return held->buildinguid() == farmland->buildinguid();
    });
    if (known == farmlandProductinList.end()) {
        farmlandProductinList.push_back(farmland);
    } else {
        *known = farmland;
    }
}

}  // namespace Game
