/*
 * Holds the table row of the running game mode and, for the DEZ mode, the lists of models on the
 * field with their lookups and removals. Startup and Reset both run the base step first and then
 * empty the lists, so no model passes from one mode to the next. Lookups are linear scans that
 * return the first match, or null when there is none.
 */
#include "field/entities/models/game_mode_model.h"

#include "features/environment/pollution/pollution_entity.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/models/fish_model.h"
#include "field/map/area/area_entity.h"
#include "field/map/models/game_mode_map_info_model.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

// Wraps the plain int in an EntityUID to compare it with each model's uid. Entries are
// dereferenced unchecked, so the lists passed in must hold no null models.
template <class T>
Ref<T> FirstWithUid(const std::vector<Ref<T>>& list, int uid) {
    for (const auto& model : list) {
        if (model->uid == EntityUID(uid)) return model;
    }
    return nullptr;
}

}  // namespace

void GameModeModel::Startup(int modeTID) {
    gameModeData = Framework::GetTable<GameModeTable>()->GetData(modeTID);
}

void GameModeModel::Reset() {
    DataModelBase::Reset();
    gameModeData = nullptr;
}

// Safe to call again for another mode: the lists are emptied and the map info model is replaced by
// a new one, so a reference taken earlier still points to the old one.
void DEZGameModeModel::Startup(int modeTID) {
    GameModeModel::Startup(modeTID);
    ClearLists();
    mapInfoModel = MakeRef<DEZGameModeMapInfoModel>();
    mapInfoModel->Initialize();
}

// mapInfoModel is left in place; only the next Startup replaces it.
void DEZGameModeModel::Reset() {
    GameModeModel::Reset();
    ClearLists();
}

void DEZGameModeModel::ClearLists() {
    stoneModelList.clear();
    fishModelList.clear();
    cinematicModelList.clear();
    fishSchoolZoneModelList01.clear();
    fishBotModelList.clear();
    structureModelList.clear();
    areaModelList.clear();
    pollutionModelList.clear();
}

// Matches by uid rather than by reference, so another model object with the same uid is removed
// too. At most one entry goes, while the overload that takes a uid erases every match.
void DEZGameModeModel::RemoveFish(const Ref<FishModel>& model) {
    const auto found = std::ranges::find_if(fishModelList, [&](const auto& fish) { return fish->uid == model->uid; });
    if (found != fishModelList.end()) fishModelList.erase(found);
}

void DEZGameModeModel::RemoveFish(EntityUID uid) {
    std::erase_if(fishModelList, [&](const auto& fish) { return fish->uid == uid; });
}

void DEZGameModeModel::RemoveFishBot(EntityUID uid) {
    std::erase_if(fishBotModelList, [&](const auto& bot) { return bot->uid == uid; });
}

Ref<PollutionModel> DEZGameModeModel::GetPollutionModel(int uid) const {
    return FirstWithUid(pollutionModelList, uid);
}

Ref<StoneModel> DEZGameModeModel::GetStoneModel(int uid) const {
    return FirstWithUid(stoneModelList, uid);
}

Ref<BuildingModel> DEZGameModeModel::GetStructureModel(int uid) const {
    return FirstWithUid(structureModelList, uid);
}

// Searches by net_Uid, a separate key from the uid that GetStructureModel compares, so the two
// numbers must not be swapped.
Ref<BuildingModel> DEZGameModeModel::GetStructureModelByNetUid(int netUID) const {
    for (const auto& model : structureModelList) {
        if (model->net_Uid == netUID) return model;
    }
    return nullptr;
}

std::vector<Ref<BuildingModel>> DEZGameModeModel::GetStructureModelByType(eBuildingType type) const {
    std::vector<Ref<BuildingModel>> found;
    for (const auto& model : structureModelList) {
        // Buildings without table data are passed over before their type is asked for. When
        // nothing matches, the result is an empty list.
        if (model->BuildingData() && model->BuildingType() == type) found.push_back(model);
    }
    return found;
}

// Compares fishuID, not the uid that RemoveFish goes by.
bool DEZGameModeModel::isfishModelExist(int fishUID) const {
    return std::ranges::any_of(fishModelList, [&](const auto& fish) { return fish->fishuID == fishUID; });
}

void DEZGameModeModel::ResetAreaLoadFlag() {
    for (const auto& area : areaModelList) {
        // Only the flag is cleared; the areas stay in the list. Null entries are allowed here and
        // skipped.
        if (area) area->entityLoaded = false;
    }
}

Ref<GameModeLoadingUserModel> GameModeLoadingUserGroupModel::FindUserModel(int64_t userOID) const {
    for (const auto& user : userList) {
        if (user->userOID == userOID) return user;
    }
    return nullptr;
}

}  // namespace Game
