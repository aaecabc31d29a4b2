#include "features/fish/models/fish_model.h"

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
    SetKind(eEntityType::Stone);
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
