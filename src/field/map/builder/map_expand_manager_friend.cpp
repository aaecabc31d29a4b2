// A friend's field on the same map, and the way back to the player's own.
#include "data/player/account_model.h"
#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/player/user_production_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/models/production_building_models.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "protocol/messages/Production.pb.h"
#include "ui/fx/particles/effect_system.h"

#include "features/social/community/community_system.h"
namespace Game {

void MapExpandManager::GenerateObjectFriend(bool init, const Ref<DEZGameModeModel>& mode) {
    if (const auto core = FieldCore()) core->SetFriendMode(mode);
    FieldEntities()->EntityAllActiveChange(false);
    // TODO(social): FriendEntitySystem::Reset().
    if (const auto effects = Effects()) effects->RemoveAllEffect();
    StartBuild(RunGenerateFriend(init, mode));
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetNormalMode(false);
}

Routine MapExpandManager::RunGenerateFriend(bool init, Ref<DEZGameModeModel> mode) {
    if (const auto community = CommunitySystem::Get(); !community || community->IsMyField()) co_return;
    co_await EndOfFrame();
    gameSystemDB = Framework::GetGameDatabase<GameSystemDatabase>();
    modeModel = gameSystemDB ? gameSystemDB->friendGameModeModel.As<DEZGameModeModel>() : nullptr;
    // TODO(social): the build's area is Friend.OpenArea of CommunitySystem's visit reply; UpdateExpandMapAnim(it).
    co_await EndOfFrame();
    for (const auto& [structID, node] : nodeObjDic) {
        if (node) node->SetOverlapBuilding(false);
    }
    // TODO(social): for each active cached Normal node above terrain 0, the friend's structure from
    // CommunitySystem::GetBuildingDataByTID (else level 0, uid 0, default skin), its level row as at home, a model from
    // FriendEntitySystem::MakeUUID and the entity from FriendEntitySystem (stone, landmark on its node, or structure),
    // crop fields in FarmLandIdle above level 0 or FarmLandNotopen, landmarks of opened areas with Building_Landmark_On
    // in LandmarkIdle (the ice crystal in the state of GetIceLandmarkStatus), and the level object shown or -1.
    // TODO(social): then the friend's decorations and ETC objects placed in the World, the school zones at their slots
    // of group 0 of the mode's map info, and its fish at random places of their zones; counted and yielded as at home.
    co_await EndOfFrame();
    // TODO(social): SendFriendCleanInfo(shown game uid, an action that calls RequestCreateFriendClean({})).
}

void MapExpandManager::GenerateObjectMyHome() {
    StopBuild();
    gameSystemDB = Framework::GetGameDatabase<GameSystemDatabase>();
    modeModel = gameSystemDB ? gameSystemDB->gameModeModel.As<DEZGameModeModel>() : nullptr;
    // TODO(social): FriendEntitySystem::Reset().
    if (const auto effects = Effects()) effects->RemoveAllEffect();
    const Handle<GameEntitySystem> entities = FieldEntities();
    entities->EntityAllActiveChange(true);
    const Ref<UserDatabase> user = UserDB();
    const int area = user->account->openArea;
    UpdateExpandMapAnim(area);

    for (const Handle<StructureEntity>& stone : entities->EntitiesOf<StructureEntity>(eEntityType::Stone)) {
        if (stone) stone->ShowLevelObject(user->account->stoneLevel);
    }
    const auto areaTable = Framework::GetTable<World_Area_Table>();
    for (const auto& [buildingID, landmark] : entities->landMarkList) {
        if (!landmark) continue;
        const Ref<BuildingModel> present = landmark->GetModel<BuildingModel>();
        if (modeModel && present && present->buildingData) {
            for (const Ref<BuildingModel>& model : modeModel->structureModelList) {
                if (model && model->buildingData && model->buildingData->id == present->buildingData->id) {
                    landmark->InitializeRecycle(model);
                    break;
                }
            }
        }
        const Ref<BuildingModel> model = landmark->GetModel<BuildingModel>();
        const auto row = model ? areaTable->GetData(model->terrainID) : nullptr;
        const bool awake = model && area >= model->terrainID && row && row->Building_Landmark_On == 1;
        landmark->SetActiveBehaviourState(awake ? Actor::eState::LandmarkIdle : Actor::eState::Idle);
    }
    if (const auto stone = entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>()) {
        stone->SetActiveBehaviourState(Actor::eState::Idle);
    }

    const auto structures = entities->EntitiesOf<StructureEntity>(eEntityType::Building);
    for (const auto& [structID, node] : nodeObjDic) {
        if (!node || node->TerrainID() > area) continue;
        for (const Handle<StructureEntity>& structure : structures) {
            const Ref<BuildingModel> model = structure ? structure->GetModel<BuildingModel>() : nullptr;
            if (!model || !model->buildingData || model->buildingData->typeID != node->structID) continue;
            const auto farmland = model.As<FarmlandModel>();
            for (const Protocol::Farmland& crop : user->user_ProductionModel->farmlandProductinList) {
                if (crop.buildinguid() != model->net_Uid) continue;
                if (farmland) farmland->net_FarmlandProduct = MakeRef<Protocol::Farmland>(crop);
                entities->Set_SelctedCropObject_NotBuilding(structure->Uid(), false);
            }
            break;
        }
    }
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetNormalMode(true);
}

}  // namespace Game
