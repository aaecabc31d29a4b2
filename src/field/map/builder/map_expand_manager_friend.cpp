// A friend's field on the same map, and the way back to the player's own.
#include "data/player/account_model.h"
#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/player/user_production_model.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/school/school_zone.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_level_data.h"
#include "features/production/models/building_model.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/models/game_mode_map_info_model.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "protocol/messages/Production.pb.h"
#include "ui/fx/particles/effect_system.h"

namespace Game {

namespace {

// Switches the map between a friend's field and the player's own. GenerateObjectFriend resets the
// friend registry, deactivates the home entities and starts RunGenerateFriend, a routine that
// spreads buildings, decorations, school zones and fish over several frames and then asks for the
// friend's pollution. GenerateObjectMyHome stops that build, resets the friend registry again and
// reactivates the home entities, so home is refreshed rather than built anew. Both directions work
// on the same nodeObjDic and regions, and both point gameSystemDB and modeModel at the field being
// shown.
constexpr int kZoneGroup = 0;

// The pointer leads into the response held by the community system, so it should be read at once
// and not kept across frames. RunGenerateFriend copies the opened area out of it before its next
// wait. Null means that there is no visit response.
const CommonLib::Protocol::Friend* VisitedAccount() {
    const auto community = CommunitySystem::Get();
    return community && community->netFriendVisitResponse ? &community->netFriendVisitResponse->account() : nullptr;
}

}  // namespace

void MapExpandManager::GenerateObjectFriend(bool init, const Ref<DEZGameModeModel>& mode) {
    // The friend field goes before the friend mode is set up: setting it up gives the friend factory a new core, and
    // only the core that made the last friend's school zones can take them back, as a removal leaves a zone in place.
    // The other way round, a visit straight from another friend's reef kept that reef's zones under this one.
    if (const auto friends = FriendEntitySystem::Get()) friends->Reset();
    if (const auto core = FieldCore()) core->SetFriendMode(mode);
    // Home entities are only deactivated and stay in their registry; GenerateObjectMyHome relies
    // on this when it activates them again.
    FieldEntities()->EntityAllActiveChange(false);
    if (const auto effects = Effects()) effects->RemoveAllEffect();
    StartBuild(RunGenerateFriend(init, mode));
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetNormalMode(false);
}

// The mode is taken by value because the routine goes on over later frames, when a reference to
// the caller's handle might no longer be valid.
Routine MapExpandManager::RunGenerateFriend(bool init, Ref<DEZGameModeModel> mode) {
    const auto community = CommunitySystem::Get();
    if (!community || community->IsMyField()) co_return;
    co_await EndOfFrame();
    gameSystemDB = Framework::GetGameDatabase<GameSystemDatabase>();
    modeModel = gameSystemDB ? gameSystemDB->friendGameModeModel.As<DEZGameModeModel>() : nullptr;
    const auto* visited = VisitedAccount();
    // Without a visit response the area is 0. As nodes need a terrain above 0 to be built, each of
    // them then counts as unopened.
    const int area = visited ? visited->openarea() : 0;
    UpdateExpandMapAnim(area);
    co_await EndOfFrame();
    // The nodes are shared with the home field, so overlap marks left on them are cleared before
    // the friend's buildings are placed.
    for (const auto& [structID, node] : nodeObjDic) {
        if (node) node->SetOverlapBuilding(false);
    }
    if (modeModel) {
        modeModel->stoneModelList.clear();
        modeModel->structureModelList.clear();
    }
    const Handle<FriendEntitySystem> entities = FriendEntitySystem::Get();
    if (!entities || !modeModel) co_return;
    BuildCounter counter{init};
    // The friend's models take the ids of the friend's field. They also carry the friend-field mark, which the home
    // maker leaves false: the structure builder leaves out the HUD only for a structure so marked, and a visitor would
    // otherwise see the friend's hints, timers and activation icons.
    const auto makeModel = [&](const Ref<Building_BaseData>& row, const Vector3& pos, float rotation) {
        const Ref<BuildingModel> model = CreateStructureModel(row, pos, rotation);
        if (model) {
            model->uid = FriendEntitySystem::MakeUUID();
            model->isFriendField = true;
        }
        return model;
    };

    for (const auto& [structID, node] : nodeObjDic) {
        if (!node || node->type != NodeType::Normal || !node->GetNode()->IsActiveSelf() || node->TerrainID() <= 0)
            continue;
        // A node gets a structure even if the friend has no record for it: it then uses level 0,
        // net_Uid 0 and the default skin of its structID. Only a missing table row or a failed
        // model leaves the node empty.
        const Ref<BuildingLevelData> record = community->GetBuildingDataByTID(structID);
        const int level = record ? record->level : 0;
        const int netUID = record ? record->uid : 0;
        const int skin = record ? record->GetSelectedSkinID() : buildingSkinTable->GetDefaultSkin(structID);
        const Ref<Building_BaseData> row = NodeRow(structID, level, skin);
        if (!row) continue;
        const Handle<Node> place = node->GetNode();
        const Ref<BuildingModel> model = makeModel(row, place->LocalPosition(), place->LocalRotation().y);
        if (!model) continue;
        model->net_Uid = netUID;
        model->terrainID = node->TerrainID();

        Handle<StructureEntity> structure;
        if (row->buildingType == eBuildingType::Stone) {
            structure = entities->CreateStone(model.As<StoneModel>(), place->Position());
        } else if (row->buildingType == eBuildingType::Landmark) {
            structure = PlaceLandmark(entities, node, model);
        } else {
            structure = entities->CreateStructure(model, place->Position(), 0, true);
        }
        if (!structure) continue;
        if (row->buildingType == eBuildingType::Farmland) {
            // Level 0 is farmland that has not been opened, so it enters FarmLandNotopen; level 1
            // and up enters FarmLandIdle.
            structure->SetActiveBehaviourState(level > 0 ? Actor::eState::FarmLandIdle
                                                         : Actor::eState::FarmLandNotopen);
        } else if (row->buildingType == eBuildingType::Landmark) {
            // A sleeping landmark yields no state here and keeps the one it was created with.
            if (const auto state = LandmarkState(node->TerrainID(), area)) structure->SetActiveBehaviourState(*state);
        }
        // Level 0 is a valid level, so unopened terrain is marked with -1 instead. With the
        // friend's area at 3, a level 2 building on terrain 3 passes 2 and any building on terrain
        // 5 passes -1.
        structure->ShowLevelObject(area >= node->TerrainID() ? level : -1);
        // The counter carries on through the decorations and fish below. In an initial build, four
        // node buildings followed by two decorations make six, so a frame passes after the second
        // decoration. Nodes skipped above do not count.
        if (counter.Count()) co_await EndOfFrame();
    }

    // The friend's decorations and ETC objects in the world; bots stay at home with their owner.
    for (const auto& [uid, record] : community->buildings_Dic) {
        // Only records whose status is WORLD have a place on the field. RecordRow gives nothing
        // for the kinds that stand on nodes, so buildings placed by the loop above are not created
        // a second time.
        if (!record || record->eStatus != Protocol::Building2_eStatus_WORLD) continue;
        const Ref<Building_BaseData> row = RecordRow(record->tid);
        if (!row || row->buildingType == eBuildingType::Bot) continue;
        const Ref<BuildingModel> model = makeModel(row, record->pos, record->rot);
        if (!model) continue;
        model->net_Uid = record->uid;
        entities->CreateStructure(model, model->pos, 0, true);
        if (counter.Count()) co_await EndOfFrame();
    }
    co_await EndOfFrame();

    for (const auto& zone : mode->fishSchoolZoneModelList01) {
        // The zone's mapSlotID selects both position and rotation within group 0. The position is
        // written to startPos before the entity is created from the model.
        const Vector3 pos = mode->mapInfoModel->GetGroupPos(kZoneGroup, zone->mapSlotID);
        zone->startPos = pos;
        const auto entity = entities->CreateFishSchoolZone(zone, pos);
        if (!entity) continue;
        entity->GetNode()->SetName(zone->name);
        entity->GetNode()->Rotate(Vector3(0, mode->mapInfoModel->GetGroupRotation(kZoneGroup, zone->mapSlotID), 0));
    }
    const auto zones = Framework::GetGameSystem<FriendSchoolZoneChangeSystem>();
    // Loops over a copy of the list, because the routine can wait in the middle of the loop and a
    // change to fishModelList during that time would invalidate the iterators.
    for (const auto& fish : std::vector(mode->fishModelList)) {
        // The zone is added under the fish's tId before it is looked up by the same tId. If there
        // is still no zone, the fish starts at the origin.
        if (zones) zones->AddSchoolZone(fish->tId());
        const auto zone = zones ? zones->GetSchoolZone(fish->tId()) : nullptr;
        const Vector3 pos = zone ? zone->GetRandomStartPosition() : Vector3(0);
        fish->startPos = pos;
        if (const auto entity = entities->CreateFish(fish, pos)) {
            entity->GetNode()->SetName(fish->name);
            entity->GetNode()->Rotate(Vector3(0, mode->mapInfoModel->GetGroupRotation(kZoneGroup, fish->mapSlotID), 0));
        }
        if (counter.Count()) co_await EndOfFrame();
    }
    // Asked again because frames have passed since the check at the top, and the player's own
    // field may be the current one by now. The two pollution steps are chained:
    // RequestCreateFriendClean runs from the callback of SendFriendCleanInfo.
    if (CommunitySystem::Get() && !CommunitySystem::Get()->IsMyField()) {
        SendFriendCleanInfo(static_cast<unsigned>(CommunitySystem::Get()->currWorldGameUID),
                            {this, [this] { RequestCreateFriendClean({}); }});
    }
}

void MapExpandManager::GenerateObjectMyHome() {
    // Has to come before the reset: a friend build still waiting for its next frame would
    // otherwise go on placing entities in the registry that is emptied below.
    StopBuild();
    gameSystemDB = Framework::GetGameDatabase<GameSystemDatabase>();
    // From here on modeModel is the home mode again. The landmark loop below depends on this,
    // since it takes its models from structureModelList.
    modeModel = gameSystemDB ? gameSystemDB->gameModeModel.As<DEZGameModeModel>() : nullptr;
    if (const auto friends = FriendEntitySystem::Get()) friends->Reset();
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
            // Finds the home model with the same building row id and sets the landmark up with it
            // again. If none matches, the landmark keeps the model it has.
            for (const Ref<BuildingModel>& model : modeModel->structureModelList) {
                if (model && model->buildingData && model->buildingData->id == present->buildingData->id) {
                    landmark->InitializeRecycle(model);
                    break;
                }
            }
        }
        // Fetched again instead of reusing present, because InitializeRecycle may just have given
        // the landmark another model, and the state must follow the current one.
        const Ref<BuildingModel> model = landmark->GetModel<BuildingModel>();
        const auto row = model ? areaTable->GetData(model->terrainID) : nullptr;
        // With the area at 3, a landmark on terrain 3 whose row has Building_Landmark_On at 1
        // enters LandmarkIdle. One on terrain 4, or one without an area row or model, enters Idle.
        const bool awake = model && area >= model->terrainID && row && row->Building_Landmark_On == 1;
        landmark->SetActiveBehaviourState(awake ? Actor::eState::LandmarkIdle : Actor::eState::Idle);
    }
    if (const auto stone = entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>()) {
        stone->SetActiveBehaviourState(Actor::eState::Idle);
    }

    const auto structures = entities->EntitiesOf<StructureEntity>(eEntityType::Building);
    for (const auto& [structID, node] : nodeObjDic) {
        // Nodes beyond the opened area are skipped. For the others, the first building whose
        // typeID equals the node's structID is used and ends the search, so a node is taken to
        // have one building of its type.
        if (!node || node->TerrainID() > area) continue;
        for (const Handle<StructureEntity>& structure : structures) {
            const Ref<BuildingModel> model = structure ? structure->GetModel<BuildingModel>() : nullptr;
            if (!model || !model->buildingData || model->buildingData->typeID != node->structID) continue;
            const auto farmland = model.As<FarmlandModel>();
            for (const Ref<Protocol::Farmland>& crop : user->user_ProductionModel->farmlandProductinList) {
                // Crops belong to a building by its server id, not by its type. A building without
                // a matching crop keeps its current product and gets no crop object call.
                if (crop->buildinguid() != model->net_Uid) continue;
                // The same record, as the home field's build gives it, so that a harvest reaches the player's state.
                if (farmland) farmland->net_FarmlandProduct = crop;
                entities->Set_SelctedCropObject_NotBuilding(structure->uid(), false);
            }
            break;
        }
    }
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetNormalMode(true);
}

}  // namespace Game
