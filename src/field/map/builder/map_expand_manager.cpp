/*
 * Builds the field out of two sources: the node objects standing in the scene and the building
 * records of the player. StartUp caches the nodes and tables, and InitMap waits for that before it
 * asks for a build. A build clears the old entities, then runs as one tracked routine that makes a
 * model and an entity per object, moves the map under the field's root and adds the fish bots
 * last. The routine fills modeModel and reads nodeObjDic, so a new build stops the one before it.
 * Camera saving and area look-ups sit beside this and do not depend on a build.
 */
#include "field/map/builder/map_expand_manager.h"
#include "data/account/user_account_system.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/player/user_production_model.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/events/noti/noti_point_system.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/school/school_bots.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/tables/school_tables.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/field_scene.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/scene/map_region_obj.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_area_table.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Production.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {
constexpr int kIceCrystalArea = 6;

// An initial build lets a frame pass after this many objects and one more.
constexpr int kObjectsPerFrame = 5;
constexpr int kActivationSound = 10001;
constexpr int kActivationIcon = 2008;

}  // namespace

NEROVA_DESCRIBE(MapExpandManager,
                FIELDS(expeditionDisappearPoint, worldCam, worldCamTarget, worldVcam, worldFxGroup, mapRegionObjList),
                METHODS(SyncCamera, FinishTimeline));
NEROVA_COMPONENT(MapExpandManager);

// The manager created last becomes the shared instance.
void MapExpandManager::OnCreate() {
    instance = this;
    // The ratio of a 1080-high layout to the real screen: a height of 2160 gives 0.5 and a height
    // of 720 gives 1.5.
    m_ScaleFactor = 1080.0f / static_cast<float>(Screen::Height());
    for (const Handle<MapRegionObj>& region : mapRegionObjList) {
        if (region) region->GetNode()->SetActive(true);
    }
}

void MapExpandManager::OnDestroy() {
    // A newer manager may have registered itself before this one is destroyed, and its
    // registration must survive, hence the comparison.
    if (instance.Get() == this) instance = nullptr;
}

// Gathers what the builds need. When there is no framework it ends early with m_IsStarted still
// false, so an InitMap that is waiting goes on waiting.
Routine MapExpandManager::StartUp() {
    co_await EndOfFrame();
    if (!Framework::Get()) co_return;
    uitInteractiveSystem = UIBus();
    uiInteractiveSystem = uitInteractiveSystem;
    buildingTable = Framework::GetTable<Building_Table>();
    fishTable = Framework::GetTable<FishTable>();
    schoolZoneTable = Framework::GetTable<SchoolZoneTable>();
    entitySystem = FieldEntities();
    friendEntitySystem = FriendEntitySystem::Get();
    userAccountSystem = UserAccountSys();
    communitySystem = CommunitySystem::Get();
    pollutionSystem = PollutionSystem::Get();
    buildingSkinTable = Framework::GetTable<Building_Skin_Table>();
    pollutantTable = Framework::GetTable<World_PollutantTable>();
    pollutantNodeTable = Framework::GetTable<World_Pollutant_NodeTable>();
    // Emptied first so that a second start does not leave nodes of the earlier one in the cache.
    nodeObjDic.Clear();
    for (const Handle<NodeObject>& node : AllNodes()) {
        // Nodes outside every area, and switched-off ones, take no part in the field.
        if (node && node->GetNode()->IsActiveSelf() && node->TerrainID() > 0) nodeObjDic.Add(node->structID, node);
    }
    // Set last, because InitMap takes this flag as proof that the tables and the node cache are
    // filled.
    m_IsStarted = true;
}

std::vector<Handle<NodeObject>> MapExpandManager::AllNodes() const {
    return GetNode()->GetComponentsInChildren<NodeObject>(true);
}

// Builds.

Routine MapExpandManager::InitMap() {
    // The node cache is filled one end of frame after the scene starts.
    co_await Until([this] { return m_IsStarted; });
    // This only starts the build and returns. The wait that follows makes InitMap last as long as
    // the build does, and since it reads the member afresh each time, it follows a replacement
    // build too.
    GenerateObject(true);
    co_await Until([this] { return !generateCoroutine.IsRunning(); });
}

void MapExpandManager::StopBuild() {
    generateCoroutine.Stop();
    generateCoroutine = nullptr;
}

// Stopping the previous routine first keeps two builds from adding to the same model lists and
// entities in alternate frames.
void MapExpandManager::StartBuild(Routine build) {
    StopBuild();
    generateCoroutine = StartRoutine(std::move(build));
}

// The two systems are looked up separately, so the absence of one does not keep the other from
// being cleared.
void MapExpandManager::ResetEntity() {
    if (const auto entities = FieldEntities()) entities->Reset();
    if (const auto effects = Effects()) effects->RemoveAllEffect();
}

// Clears the field at once, while the build itself begins at the next end of frame. The init flag
// does not change what is built, only whether the work is spread over several frames.
void MapExpandManager::GenerateObject(bool init) {
    ResetEntity();
    StartBuild(RunGenerate(init));
    // A missing community system counts as being on one's own field, the same reading that
    // GenerateFishBot uses.
    const auto community = CommunitySystem::Get();
    if (const auto page = UIFieldRootPageWindow::GetInstance())
        page->SetNormalMode(!community || community->IsMyField());
}

// This overload builds nothing itself: it hands the mode to the core and starts the core's routine
// there. That routine is not kept in generateCoroutine. The mode has to be set before the routine
// starts.
void MapExpandManager::GenerateObject(const Ref<DEZGameModeModel>& mode) {
    const auto core = FieldCore();
    if (!core) return;
    core->SetTargetMode(mode);
    core->StartRoutine(core->TargetBuild_Standards());
}

// Chooses the model class by the row's building type, then registers and fills the model. The row
// must not be null. A type outside the cases gives null before anything is registered, and the
// callers skip such an object.
Ref<BuildingModel> MapExpandManager::CreateStructureModel(const Ref<Building_BaseData>& row, const Vector3& pos,
                                                          float rotation) {
    Ref<BuildingModel> model;
    switch (row->buildingType) {
        case eBuildingType::Stone:
            model = MakeRef<StoneModel>();
            break;
        case eBuildingType::Factory:
            model = MakeRef<FactoryModel>();
            break;
        case eBuildingType::Farmland:
            model = MakeRef<FarmlandModel>();
            break;
        case eBuildingType::Deco:
            model = MakeRef<DecoModel>();
            break;
        case eBuildingType::Farm:
        case eBuildingType::House:
        case eBuildingType::Quest:
        case eBuildingType::Storage:
        case eBuildingType::Nature:
        case eBuildingType::ETC:
        case eBuildingType::Landmark:
        case eBuildingType::Bot:
            model = MakeRef<BuildingModel>();
            break;
        default:
            return nullptr;
    }
    // The order matters: the model gets its UID and row, joins the mode's lists, and only then is
    // initialized. Name, position and rotation are assigned afterwards, so Initialize cannot rely
    // on them.
    model->_Startup(GameEntitySystem::MakeUID(), row);
    if (modeModel) {
        // Stones go to a list of their own. Without a mode model the new model joins no list but
        // is still returned.
        if (const auto stone = model.As<StoneModel>()) {
            modeModel->AddStone(stone);
        } else {
            modeModel->AddStructure(model);
        }
    }
    model->Initialize();
    model->isFriendField = false;
    model->name = row->nameCode;
    model->pos = pos;
    model->rotY = rotation;
    return model;
}

// Puts the activation prompt over a nature object. The structure must not be null, but one without
// a HUD part is left as it is.
void MapExpandManager::SetNatureActivationHud(const Handle<StructureEntity>& structure) {
    const Handle<ActorHudPart> hud = structure->HudPart();
    if (!hud) return;
    // Slot 0 is ensured, given its type and then fetched, so the text and icon go to the widget
    // that belongs to this type.
    hud->EnsureHud(0);
    hud->Set_Structure_HUD_Type(Define_UI::eHudType::ActivatePoint, 0, kActivationSound);
    if (const Handle<Hud_PGUI> widget = hud->Gethud_inhudpart(0)) {
        widget->ActiveTextU->SetText(LocalString::Get("UiPopupBuildingManagerActivation"));
        widget->SetMainIconImage(kActivationIcon);
    }
}

// Tells the build when to let a frame pass. In an initial build calls one to five return false,
// the sixth returns true and resets the count, and the next pause comes at the twelfth. In other
// builds the first test ends the check, so the count never moves.
bool MapExpandManager::BuildCounter::Count() {
    if (!init || ++counter <= kObjectsPerFrame) return false;
    counter = 0;
    return true;
}

// Finds the row for a scene node in two steps: the base row gives the building type, and the type
// decides which table is asked and whether level and skin matter. An unknown structID gives null,
// and types without a case use the base row itself.
Ref<Building_BaseData> MapExpandManager::NodeRow(int structID, int level, int skin) const {
    const Ref<Building_BaseData> base = buildingTable->GetBaseBuildingData(structID);
    if (!base) return nullptr;
    switch (base->buildingType) {
        case eBuildingType::Stone:
            return buildingTable->GetStoneData(structID, level);
        case eBuildingType::Farmland:
            return buildingTable->GetFarmlandData(structID, level);
        case eBuildingType::Nature:
            return buildingTable->GetNatureData(structID, level, skin);
        case eBuildingType::Landmark:
            return buildingTable->GetLandmarkData(structID);
        default:
            return base;
    }
}

// Finds the row for a player's record, but only for decorations, ETC objects and bots. The null
// for other types is what keeps, say, a stone's record from being built a second time after its
// node has been.
Ref<Building_BaseData> MapExpandManager::RecordRow(int tableID) const {
    const Ref<Building_BaseData> base = buildingTable->GetBaseBuildingData(tableID);
    if (!base) return nullptr;
    switch (base->buildingType) {
        case eBuildingType::Deco:
            return buildingTable->GetDecoData(tableID);
        case eBuildingType::ETC:
        case eBuildingType::Bot:
            return buildingTable->GetETCData(tableID);
        default:
            return nullptr;
    }
}

// Gives the landmark a body and an entity. A root made here is stored on the node, so a later
// build that still finds it does not make another. The result can be null, which the caller
// checks.
Handle<StructureEntity> MapExpandManager::PlaceLandmark(const Handle<GameEntitySystem>& entities,
                                                        const Handle<NodeObject>& node,
                                                        const Ref<BuildingModel>& model) const {
    const Handle<Node> place = node->GetNode();
    // The landmark's body stands on its node; a node that has none gets one from the landmark's model, since a landmark
    // made as a plain structure would have none of the landmark's states and could never wake.
    if (!node->rootObj)
        node->rootObj = GO::MakeSceneNodeFromTemplate(model->ResourceRootPath() + model->ResName(), true);
    const Handle<StructureEntity> landmark = node->rootObj
                                                 ? entities->CreateLandMark(node->rootObj, model, true)
                                                 : entities->CreateStructure(model, place->Position(), 0, true);
    if (landmark) {
        // The parent comes first because the zero position is relative to it; together they put
        // the landmark exactly on its node.
        landmark->GetNode()->SetParent(place);
        landmark->GetNode()->SetLocalPosition(Vector3(0));
    }
    return landmark;
}

// Chooses the behaviour a landmark starts with. An empty result means its behaviour is to be left
// alone, which covers an unopened area, an area without a row and one whose landmark is not
// switched on. With area 3 and openedArea 2 the result is empty; with openedArea 3 and the switch
// at 1 it is LandmarkIdle.
std::optional<Actor::eState> MapExpandManager::LandmarkState(int terrainID, int openedArea) const {
    const auto area = Framework::GetTable<World_Area_Table>()->GetData(terrainID);
    if (openedArea < terrainID || !area || area->Building_Landmark_On != 1) return std::nullopt;
    const auto accounts = UserAccountSys();
    // A missing account system also ends in the idle state, so the status below is read only for
    // the ice crystal's area and with an account system present.
    if (!accounts || terrainID != kIceCrystalArea) return Actor::eState::LandmarkIdle;
    // The ice crystal shows its own status, on a friend's field the player's.
    switch (accounts->GetIceLandmarkStatus()) {
        case eIceLandmarkStatus::Ready:
            return Actor::eState::LandmarkFinish;
        case eIceLandmarkStatus::Reward:
            return Actor::eState::LandmarkOpen;
        default:
            return Actor::eState::LandmarkIdle;
    }
}

// The build proper, in a fixed order: nodes, then records, then decoration parents, the move under
// the field's root, the notices and the bots. It waits at several points, so other code can run
// between its steps.
Routine MapExpandManager::RunGenerate(bool init) {
    co_await EndOfFrame();
    const Ref<UserDatabase> user = UserDB();
    gameSystemDB = Framework::GetGameDatabase<GameSystemDatabase>();
    modeModel = gameSystemDB ? gameSystemDB->gameModeModel.As<DEZGameModeModel>() : nullptr;
    // Holds the opened area as it was when the build began; the area animation and the landmark
    // states both use this value.
    const int buildArea = user->account->openArea;
    user->userHouseModel->user_FishDeliveryData->isObject = false;
    UpdateExpandMapAnim(buildArea);
    co_await EndOfFrame();

    if (modeModel) {
        // The lists are emptied before the loops add to them, otherwise the models of the previous
        // build would stay beside the new ones.
        modeModel->stoneModelList.clear();
        modeModel->structureModelList.clear();
    }
    // Done before any structure exists, since the loop below puts up new activation prompts that a
    // later clearing would take away.
    if (const auto huds = Framework::GetGameSystem<HudSystem>()) huds->FreeAll();
    BuildCounter counter{init};

    const Handle<GameEntitySystem> entities = FieldEntities();
    for (const auto& [structID, node] : nodeObjDic) {
        if (!node || node->type != NodeType::Normal) continue;
        const Ref<BuildingLevelData> record = user->user_MapDataModel->GetBuildingDataByTID(structID);
        // A node without a record is still built, with level 0, no network UID and the default
        // skin.
        const int level = record ? record->level : 0;
        const int netUID = record ? record->uid : 0;
        const int skin = record ? record->GetSelectedSkinID() : buildingSkinTable->GetDefaultSkin(structID);
        const Ref<Building_BaseData> row = NodeRow(structID, level, skin);
        if (!row) continue;
        // The landmark's record is shared by the table; its level is the player's.
        if (row->buildingType == eBuildingType::Landmark) row->building_level = level;

        const Handle<Node> place = node->GetNode();
        // The model keeps the node's local position and rotation, while the entities below are
        // placed by its world position.
        const Ref<BuildingModel> model = CreateStructureModel(row, place->LocalPosition(), place->LocalRotation().y);
        if (!model) continue;
        // Must be set before the farmland step, which matches crops by this UID.
        model->net_Uid = netUID;
        model->terrainID = node->TerrainID();

        Handle<StructureEntity> structure;
        if (row->buildingType == eBuildingType::Stone) {
            structure = entities->CreateStone(model.As<StoneModel>(), place->Position());
            // The level goes to the account as well; if several stone nodes are built, the last
            // one decides it.
            user->account->SetStoneLevel(level);
        } else if (row->buildingType == eBuildingType::Landmark) {
            structure = PlaceLandmark(entities, node, model);
        } else {
            structure = entities->CreateStructure(model, place->Position(), 0, true);
        }
        if (!structure) continue;

        // Areas open in number order: with openArea 4, nodes of areas 1 to 4 count as open and
        // those of area 5 do not.
        const bool isOpen = user->account->openArea >= node->TerrainID();
        if (row->buildingType == eBuildingType::Nature) {
            const Ref<Building_Skin_Data> skinRow = buildingSkinTable->GetData(skin);
            // A skin without a row is treated like one not yet opened, so the prompt appears in
            // both cases, but only in an open area.
            if (isOpen && (!skinRow || skinRow->GetStatus() != eSkinStatus::Opened)) SetNatureActivationHud(structure);
        } else if (row->buildingType == eBuildingType::Farmland) {
            if (const auto farmland = model.As<FarmlandModel>()) {
                // The field's model shares the record, so that what happens to the crop reaches the player's state.
                for (const Ref<Protocol::Farmland>& crop : user->user_ProductionModel->farmlandProductinList) {
                    // The search does not stop at a match, so of two crops with the same building
                    // UID the later one is kept.
                    if (crop->buildinguid() == model->net_Uid) farmland->net_FarmlandProduct = crop;
                }
            }
            if (isOpen) entities->Set_SelctedCropObject_NotBuilding(structure->uid(), false);
        } else if (row->buildingType == eBuildingType::Landmark) {
            if (const auto state = LandmarkState(node->TerrainID(), buildArea))
                structure->SetActiveBehaviourState(*state);
        }
        // Level -1 marks a closed area and so differs from 0, the level of a node that has no
        // record. A level 3 structure passes 3 when its area is open and -1 when it is not.
        structure->ShowLevelObject(isOpen ? level : -1);
        // Objects that were skipped above do not reach this count.
        if (counter.Count()) co_await EndOfFrame();
    }

    // Decorations, ETC objects and bots come from the player's records.
    user->user_MapDataModel->userMapDataModel_Dic.Clear();
    for (const auto& [uid, record] : user->user_MapDataModel->buildings_Dic) {
        const Ref<Building_BaseData> row = RecordRow(record->tid);
        if (!row) continue;
        const bool isWorld = record->eStatus == Protocol::Building2_eStatus_WORLD;
        // The map data takes in records that are not placed in the world too, which is why this
        // comes before the check that skips them.
        user->user_MapDataModel->Add_MapData(record->uid, record->tid, record->pos, record->rot, isWorld);
        if (!isWorld) continue;
        const Ref<BuildingModel> model = CreateStructureModel(row, record->pos, record->rot);
        if (!model) continue;
        model->net_Uid = record->uid;
        // A bot gets its model here but no structure; GenerateFishBot creates its entity at the
        // end of the build.
        if (row->buildingType == eBuildingType::Bot) continue;
        entities->CreateStructure(model, model->pos, 0, true);
        if (counter.Count()) co_await EndOfFrame();
    }
    co_await EndOfFrame();

    // Runs as a pass of its own, once both loops have created their structures.
    for (const Handle<StructureEntity>& structure : entities->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        if (structure && structure->IsDeco()) structure->OrganizeParent();
    }
    waitSec = 1;
    // Awaited because the steps after it work with a map that already hangs under the field's
    // root.
    co_await SearchMapEntityRoot();

    if (const auto field = FieldScene::Get()) field->SetRootPosition(true);
    if (const auto marks = NotiPointSystem::Get()) {
        marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::EtcPeace, UserHouse()->IsETCPieceNotiOn());
        marks->NotiPointSystemEvent()->Send_NotiRedPoint();
    }
    InitFixedNode();
    SendCleanInfo();
    GenerateFishBot();
    co_await NextFrame();
}

// Creates an entity for each bot placed in the world, and only on the player's own field. It can
// run again without doubling bots, because each is looked up by its record's UID first.
void MapExpandManager::GenerateFishBot() {
    if (const auto community = CommunitySystem::Get(); community && !community->IsMyField()) return;
    const Handle<GameEntitySystem> entities = FieldEntities();
    if (!entities) return;
    // The zone is made before the bots that are to swim in it.
    MakeBotZone(entities->fishSchoolZoneEntityAttachNode);
    const Ref<UserDatabase> user = UserDB();
    for (const auto& [uid, record] : user->user_MapDataModel->buildings_Dic) {
        const Ref<Building_BaseData> base = buildingTable->GetBaseBuildingData(record->tid);
        if (!base || base->buildingType != eBuildingType::Bot) continue;
        if (record->eStatus != Protocol::Building2_eStatus_WORLD) continue;
        // A bot sent out while the build waited between its frames is on the field already; a second would swim beside
        // it.
        if (!entities->FindFishBotEntity(record->uid)) entities->CreateFishBot(record->tid, record->uid);
    }
}

// Hangs the map under the field's root and moves the manager's position and scale onto that root.
// It keeps looking until the root appears, with no limit on the number of tries.
Routine MapExpandManager::SearchMapEntityRoot() {
    Handle<Node> root;
    // Two nodes have this name; the field's own is the one under "MyFieldRoot".
    while (!(root = Node::FindInScenes("MyFieldRoot/MapEntityRoot"))) co_await Seconds(waitSec > 0 ? waitSec : 1);
    // Both are read before the parent changes, because the lines after it reset them. A manager
    // standing at (10, 0, 5) ends at local zero while the root takes (10, 0, 5). Rotation is not
    // carried over.
    const Vector3 position = GetNode()->Position();
    const Vector3 scale = GetNode()->LocalScale();
    GetNode()->SetParent(root, false);
    GetNode()->SetLocalPosition(Vector3(0));
    GetNode()->SetLocalScale(Vector3(1));
    root->SetPosition(position);
    root->SetLocalScale(scale);
}

// The camera and effects.

void MapExpandManager::SaveCameraPosition() {
    // Stores the camera's dest values as one set. Without a camera the set saved earlier stays
    // unchanged.
    const Handle<CustomCamera> camera = FieldCamera();
    if (!camera) return;
    savedCameraPosition = camera->destMovePos;
    savedCameraRotation = camera->destRot;
    savedCameraDistance = camera->destDistance;
}

// Applies the saved set as it is; nothing records whether a save took place, so SaveCameraPosition
// has to be called first.
void MapExpandManager::LoadSavedCameraPosition() {
    if (const Handle<CustomCamera> camera = FieldCamera()) {
        camera->SetTransform(savedCameraPosition, savedCameraRotation, savedCameraDistance);
    }
}

void MapExpandManager::ShowShowFxGroup(bool show) {
    if (worldFxGroup) worldFxGroup->SetActive(show);
}

// Look-ups.

Handle<MapRegionObj> MapExpandManager::GetRegionObj(int terrainID) const {
    // The first region with this number wins, so the numbers should be unique in the list. Empty
    // entries are passed over.
    for (const Handle<MapRegionObj>& region : mapRegionObjList) {
        if (region && region->terrainID == terrainID) return region;
    }
    return nullptr;
}

// Goes from a collider to its area, the reverse of a look-up by number. Each region is compared by
// a single collider, so another collider in the same region is not recognised. The -1 for no match
// cannot be mistaken for a cached node's area, since those are above 0.
int MapExpandManager::GetTerrainIDByCollier(const Handle<Collider>& collider) const {
    for (const Handle<MapRegionObj>& region : mapRegionObjList) {
        if (region && region->GetNode()->GetComponentInChildren<Collider>(true) == collider) return region->terrainID;
    }
    return -1;
}

// Reads the cache StartUp filled, so it finds nothing before that. Nodes of other types are in the
// cache as well but give null here, which matches the nodes that RunGenerate builds.
Handle<NodeObject> MapExpandManager::FindStructNodeByChildObj(int structID) const {
    const Handle<NodeObject> node = nodeObjDic.Find(structID);
    return node && node->type == NodeType::Normal ? node : nullptr;
}

}  // namespace Game
