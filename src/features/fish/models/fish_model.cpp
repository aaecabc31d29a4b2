#include "features/fish/models/fish_model.h"

#include "features/production/tables/building_data.h"

namespace Game {

void FishModel::Initialize() {
    ActorModel::Initialize();
    SetKind(eEntityType::Fish);
}

void FishModel::checkExploration() {
    const auto data = fishData();
    IsExpl = data && GrowthLevel >= std::ssize(data->Growth_Product_Times);
}

void StoneModel::Initialize() {
    BuildingModel::Initialize();
    // The building model falls back on the actor data, which may be another kind's record; only a stone level counts.
    buildingData = buildingData.As<Stone_Data>();
    SetKind(eEntityType::Stone);
    defaultLayer = kStoneLayer;
}

void FishSchoolZoneModel01::Initialize() {
    ActorModel::Initialize();
    SetKind(eEntityType::FishSchoolZone);
}

void FishSchoolZoneModel::Initialize() {
    ActorModel::Initialize();
    SetKind(eEntityType::FishSchoolZone);
}

}  // namespace Game
