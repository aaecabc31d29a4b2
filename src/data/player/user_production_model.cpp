#include "data/player/user_production_model.h"

#include <algorithm>

namespace Game {

void UserProductionModel::ChangeNAdd_netProductionData(const Protocol::Farmland& farmland) {
    const auto known =
        std::ranges::find(farmlandProductinList, farmland.buildinguid(), &Protocol::Farmland::buildinguid);
    if (known == farmlandProductinList.end()) {
        farmlandProductinList.push_back(farmland);
    } else {
        *known = farmland;
    }
}

}  // namespace Game
