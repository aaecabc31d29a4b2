// The opening of an area on the field: its cut-scene, the regions' looks, and the HUDs that the new area wakes.
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/scene/map_region_obj.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "framework/fsm/fsm_state.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/render/camera.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/sound/sound_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

// Plays the opening of an area and brings the field back to normal afterwards. ShowAreaUpTimeline
// stores the area in openArea and asks its region for a cut-scene; if one starts, the HUDs and
// page buttons are hidden and the music is faded until FinishTimelineFunc undoes this, runs the
// kept action and updates the regions. If none starts, the regions are updated at once.
// m_TimelinePlaying tells SetFinishFunc which path was taken, so ShowAreaUpTimeline has to run
// before it. OpenAreaOnHud works apart from the cut-scene and wakes nature, farmland and landmarks
// up to the given area.
constexpr int kOpeningSound = 10004;
constexpr int kActivationSound = 10001;
constexpr int kActivationIcon = 2008;
constexpr int kCoralItem = 5;
constexpr float kBlendSeconds = 1;

void FadeMusic(bool down) {
    if (const auto sound = GameSound()) sound->FadeOutBgm(GameSoundSystem::eFadeInoutType::Expand, down);
}

// Needs a structure that has a HUD part, since the part is used here without a test; both callers
// check it first. EnsureHud comes before the type is set and the widget is fetched, as all three
// work on slot 0. Without a widget in that slot the type is still set, but text and icon are
// skipped.
void SetActivationHud(const Handle<StructureEntity>& structure, const std::string& textKey) {
    const Handle<ActorHudPart> hud = structure->HudPart();
    hud->EnsureHud(0);
    hud->Set_Structure_HUD_Type(Define_UI::eHudType::ActivatePoint, 0, kActivationSound);
    if (const Handle<Hud_PGUI> widget = hud->Gethud_inhudpart(0)) {
        widget->ActiveTextU->SetText(LocalString::Get(textKey));
        widget->SetMainIconImage(kActivationIcon);
    }
}

}  // namespace

// Opening is a threshold, not a set of areas: with areaID 3, regions with terrain 1 to 3 get true
// and terrain 4 gets false. Each entry of mapRegionObjList is used without a null test, so the
// scene must fill every slot.
void MapExpandManager::UpdateExpandMap(int areaID) {
    for (const Handle<MapRegionObj>& region : mapRegionObjList) region->ShowRegion(region->terrainID <= areaID);
}

// Same threshold as UpdateExpandMap, but passed to the regions' animators. The friend and home
// switches call it with the opened area of the field's owner, so that both fields can use the same
// regions.
void MapExpandManager::UpdateExpandMapAnim(int areaID) {
    for (const Handle<MapRegionObj>& region : mapRegionObjList) region->SetMapAnimator(region->terrainID <= areaID);
}

void MapExpandManager::ShowAreaUpTimeline(int areaID) {
    const Handle<MapRegionObj> region = GetRegionObj(areaID);
    // An unknown area ends here with openArea and m_TimelinePlaying unchanged, so an action given
    // to SetFinishFunc next still follows the earlier state.
    if (!region) return;
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->ShowFadeEffect();
    openArea = areaID;
    // The region's answer picks the path. After true, FinishTimelineFunc has to be called at some
    // point, as it alone shows the HUDs and page buttons again and fades the music back.
    m_TimelinePlaying = region->ShowTimeline(true);
    if (m_TimelinePlaying) {
        // The virtual camera takes over the main camera's position and rotation before the custom
        // camera is switched off, so the cut-scene begins from the view the player has at that
        // moment.
        if (const Handle<Camera> main = Camera::Main(); main && worldVcam) {
            worldVcam->SetPosition(main->GetNode()->Position());
            worldVcam->SetRotation(main->GetNode()->Rotation());
        }
        if (NerovaMainManager::Inst) NerovaMainManager::Inst->ShowCustomCam(false);
        if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(false);
        if (const auto bus = UIBus()) bus->Send_HudActiveEvent(false);
        PlaySound(kOpeningSound);
        FadeMusic(true);
    } else {
        UpdateExpandMap(areaID);
    }
    // Runs with or without a cut-scene. Only nature structures are refreshed, each at the level
    // its own model holds.
    for (const Handle<StructureEntity>& structure :
         FieldEntities()->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        const Ref<BuildingModel> model = structure->GetModel<BuildingModel>();
        if (model && model->BuildingType() == eBuildingType::Nature) structure->ShowLevelObject(model->BuildingLevel());
    }
}

void MapExpandManager::SyncCamera() {
    const Handle<CustomCamera> camera = FieldCamera();
    if (!camera || !worldCam || !worldCamTarget) return;
    const float distance = camera->destDistance;
    // The target has to move before the rotation is computed, because the look direction runs from
    // worldCam to the target's world position. With a destDistance of 20 the target sits at local
    // (0, 0, 20).
    worldCamTarget->SetLocalPosition(Vector3(0, 0, distance));
    camera->GetNode()->SetActive(true);
    const Quaternion look = LookRotation(worldCamTarget->Position() - worldCam->Position());
    camera->SetTransform(worldCamTarget->Position(), look, distance);
    camera->mainCamera->GetNode()->SetPosition(worldCam->Position());
    camera->target->SetPosition(worldCamTarget->Position());
}

// An area without a cut-scene never calls FinishTimeline, so an action kept for it would wait for the next area's
// opening: the reply's totals and recipes would be missing until then, or for good. It runs at once instead.
void MapExpandManager::SetFinishFunc(const Action<>& action) {
    // One action is kept at a time: a second call during the same cut-scene replaces the first,
    // and an empty action clears it. With no cut-scene under way an empty action is ignored.
    if (m_TimelinePlaying) {
        timeLineEndFunc = action;
    } else if (action) {
        action();
    }
}

void MapExpandManager::FinishTimelineFunc() {
    // Cleared before the kept action runs further down, so that a SetFinishFunc call made from
    // inside that action executes at once instead of being stored for a cut-scene that is already
    // over.
    m_TimelinePlaying = false;
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    if (const auto sound = GameSound()) {
        if (const Ref<SoundPlayer> player = sound->player) player->StopOneShotFX();
    }
    FadeMusic(false);

    const int area = UserDB()->account->openArea;
    const auto structures = FieldEntities()->EntitiesOf<StructureEntity>(eEntityType::Building);
    // Puts the buildings of the account's opened area on their nodes. A building belongs to a node
    // when its row's typeID equals the node's structID; the first match is moved and the search
    // for that node ends.
    for (const auto& [structID, node] : nodeObjDic) {
        if (!node || node->TerrainID() != area) continue;
        for (const Handle<StructureEntity>& structure : structures) {
            const Ref<BuildingModel> model = structure ? structure->GetModel<BuildingModel>() : nullptr;
            if (model && model->buildingData && model->buildingData->typeID == node->structID) {
                structure->GetNode()->SetPosition(node->GetNode()->Position());
                break;
            }
        }
    }
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(true);
    for (const Handle<MapRegionObj>& region : mapRegionObjList) region->ShowTimeline(false);
    if (timeLineEndFunc) {
        // The member is emptied before the call. The action can therefore store a new one without
        // having it wiped afterwards, and a second FinishTimeline does not run the old one again.
        const Action<> end = std::exchange(timeLineEndFunc, {});
        end();
    }
    UpdateExpandMap(openArea);
    if (NerovaMainManager::Inst) {
        NerovaMainManager::Inst->ShowCustomCam(true);
        if (worldCam) {
            // Switching the node off does not change its transform, so its position and rotation
            // can still be handed to the blend. A worldCam without a Camera component gives a
            // field of view of 60.
            worldCam->SetActive(false);
            const Handle<Camera> cutCamera = worldCam->GetComponent<Camera>();
            NerovaMainManager::Inst->SetBlendCustomCam(worldCam->Position(), worldCam->Rotation(),
                                                       cutCamera ? cutCamera->fieldOfView : 60, kBlendSeconds);
        }
    }
}

void MapExpandManager::OpenAreaOnHud(int areaID, int addedBuildingUID) {
    const Ref<UserDatabase> user = UserDB();
    const Handle<GameEntitySystem> entities = FieldEntities();
    for (const Handle<StructureEntity>& structure : entities->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        const Ref<BuildingModel> model = structure ? structure->GetModel<BuildingModel>() : nullptr;
        // Lets through every terrain up to the opened one, not just the new area: for areaID 4,
        // buildings on terrain 2 and 4 go on and one on terrain 5 is skipped.
        if (!model || !model->buildingData || model->terrainID > areaID) continue;
        if (model->BuildingType() == eBuildingType::Nature) {
            // For nature the record and skin are looked up under permit_Building_ID, or under the
            // building's own typeID when the row is not a nature row. A player without a record
            // gets the default skin of that ID. If the skin's status is already Opened, there is
            // nothing left to activate and no HUD is set.
            const auto nature = model->buildingData.As<NatureBuilding_Data>();
            const int permit = nature ? nature->permit_Building_ID : model->buildingData->typeID;
            const Ref<BuildingLevelData> record = user->user_MapDataModel->GetBuildingDataByTID(permit);
            const int skin = record ? record->GetSelectedSkinID() : buildingSkinTable->GetDefaultSkin(permit);
            const Ref<Building_Skin_Data> skinRow = buildingSkinTable->GetData(skin);
            if (!structure->HudPart() || (skinRow && skinRow->GetStatus() == eSkinStatus::Opened)) continue;
            SetActivationHud(structure, "UiPopupBuildingManagerActivation");
        } else if (model->BuildingType() == eBuildingType::Farmland && model->BuildingLevel() == 0 &&
                   structure->HudPart()) {
            const Ref<FarmlandData> row = buildingTable->GetFarmlandData(model->buildingData->typeID, 0);
            if (structure->ActiveState() == Actor::eState::FarmLandNotopen) {
                // Entered again, so that the state lays out the field of the newly opened area.
                structure->behaviourStatePart->rootFSMNode->curActiveState()->OnEnter(nullptr);
            } else {
                structure->SetActiveBehaviourState(Actor::eState::FarmLandNotopen);
            }
            // The output item of the level 0 row picks the text: item 5 gives the coral one, while
            // any other item or a missing row gives the seaweed one.
            const bool coral = row && row->output_item_ID == kCoralItem;
            SetActivationHud(
                structure, coral ? "UiPopupBuildingManagerCoralActivation" : "UiPopupBuildingManagerSeaweedActivation");
        }
    }
    // Only the opened area's landmark is the building that the server has just added.
    const Ref<World_Area_Data> area = Framework::GetTable<World_Area_Table>()->GetData(areaID);
    // Areas whose row is missing or does not have Building_Landmark_On at 1 stop here, so no
    // landmark changes state and addedBuildingUID stays unused.
    if (!area || area->Building_Landmark_On != 1) return;
    // Landmarks that stand on their nodes as plain structures are in the Building group rather than the list.
    std::vector<Handle<StructureEntity>> landmarks = entities->EntitiesOf<StructureEntity>(eEntityType::Building);
    for (const auto& [buildingID, landmark] : entities->landMarkList) landmarks.push_back(landmark);
    for (const Handle<StructureEntity>& landmark : landmarks) {
        const Ref<BuildingModel> model = landmark ? landmark->GetModel<BuildingModel>() : nullptr;
        if (!model || !model->buildingData || model->BuildingType() != eBuildingType::Landmark) continue;
        if (model->terrainID > areaID) continue;
        // With areaID 4 and addedBuildingUID 77, the landmark on terrain 4 takes 77 while one on
        // terrain 2 keeps its own net_Uid. Both then enter LandmarkIdle.
        if (model->terrainID == areaID) model->net_Uid = addedBuildingUID;
        landmark->SetActiveBehaviourState(Actor::eState::LandmarkIdle);
    }
}

}  // namespace Game
