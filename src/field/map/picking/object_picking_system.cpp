/*
 * Decides what a tap on the field leads to, by the control state, whose field it is and the kind
 * of entity hit. OnPickableTransformSelectedExtended stores the entity in actor and passes it to
 * the Pick method for its kind. Most of these ask the camera to fly there through Follow and hand
 * over an end action, which later opens a window or announces the pick. Those end actions mostly
 * read actor again, so it has to be set before Follow. Announcements share one payload,
 * pickingObjectEventData, and in viewing mode a tap moves the camera and does nothing more.
 */
#include "field/map/picking/object_picking_system.h"

#include <fmt/format.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/entities/production/actor_product_part.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/entities/structure_shader_part.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/tables/tutorial_tables.h"
#include "features/social/community/community_system.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/models/environment_model.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/edit/ui_edit_panel_window.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Menu = Define_UI::eMenu;

constexpr float kReleaseDistance = 15;
constexpr const char* kIntroText = "Object picking\nSwipe: Scroll\nPinch: Zoom\nTap: Pick Item";

std::string Shown(const Vector3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

std::string Shown(bool flag) {
    return flag ? "True" : "False";
}

bool IsTutorialDone(eTutoTriggerType type) {
    return UserDB()->m_cTutorialDataModel->m_dicTriggerTutoInfos.Get(type);
}

float Distance(eConstantType type) {
    // Camera distances come from the game's constant table, so tuning a zoom means changing data
    // and not this code.
    return static_cast<float>(GameConstant(type));
}

Handle<Node> CentreOf(const Handle<ActorEntity>& entity) {
    // An entity without a centre point is framed by its top. The result is null if it has neither.
    const Handle<Node> centre = entity->AttachPoint(ePosition::Center);
    return centre ? centre : entity->AttachPoint(ePosition::Top);
}

bool IsLighthouse(const BuildingModel& model) {
    // The cast gives null for buildings that aren't landmarks, so they simply answer false.
    const auto landmark = model.buildingData.As<LandmarkData>();
    return landmark && landmark->contentsType == eLandmarkContentsType::Lighthouse;
}

}  // namespace

Menu ObjectPickingSystem::MenuOf(eBuildingType type) {
    switch (type) {
        case eBuildingType::Factory:
            return Menu::Factory_A;
        case eBuildingType::Farmland:
            return Menu::Select_EmptyField;
        case eBuildingType::Farm:
            return Menu::Farm;
        case eBuildingType::House:
            return Menu::House;
        case eBuildingType::Quest:
            return Menu::Quest;
        case eBuildingType::Storage:
            return Menu::Storage;
        case eBuildingType::Deco:
            return Menu::Deco;
        case eBuildingType::Nature:
            return Menu::Nature;
        case eBuildingType::ETC:
            return Menu::ETC;
        case eBuildingType::Landmark:
            return Menu::ExpandWindow_Terrain;
        // Types without a case of their own, such as Stone and Breed, end here and are announced
        // with Menu::None.
        default:
            return Menu::None;
    }
}

NEROVA_DESCRIBE(ObjectPickingSystem, FIELDS(textInfo, textDetail, introTextOnScreenTime));
NEROVA_COMPONENT(ObjectPickingSystem);

void ObjectPickingSystem::SetInputOnLockedArea(bool locked) {
    if (touchInputController) touchInputController->IsInputOnLockedArea = locked;
}

void ObjectPickingSystem::_OnAwake() {
    // Both controllers are expected on the parent of the main camera's node. If the camera or its
    // parent is missing, both handles stay empty, and later uses check for that.
    if (const Handle<Camera> main = Camera::Main()) {
        const Handle<Node> rig = main->GetNode()->Parent();
        touchInputController = rig ? rig->GetComponent<TouchInputController>() : nullptr;
        fieldPickingController = rig ? rig->GetComponent<FieldPickingController>() : nullptr;
    }
    uiEventInteractiveSystem = UIBus();
    userDB = UserDB();
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuCloseEvent.Add(this, &ObjectPickingSystem::OnMenuClose);
        hub->Event_ChangeControlType.Add(this, &ObjectPickingSystem::OnControlState);
    }
    myEvent = Framework::Get() ? Framework::MakeEvent<Event>(true) : MakeRef<Event>();
    pickingObjectEventData = MakeRef<Event::UIPickingObjEventData>();

    if (textInfo) ShowInfoText(kIntroText);
    // What follows is a readout of raw touch input. It is wired up only if the scene supplies a
    // detail text and a touch controller was found.
    if (!textDetail || !touchInputController) return;
    touchInputController->OnInputClick.Add(this, [this](Vector3 position, bool isDouble, bool isLong, auto) {
        SetTextDetail("OnInputClick(clickScreenPosition: " + Shown(position) + ", isDoubleClick: " + Shown(isDouble) +
                      ", isLongTap: " + Shown(isLong) + ")");
    });
    touchInputController->OnDragStart.Add(this, [this](Vector3 position, bool isLong, auto) {
        SetTextDetail("OnDragStart(pos: " + Shown(position) + ", isLongTap: " + Shown(isLong) + ")");
    });
    touchInputController->OnDragStop.Add(this, [this](Vector3 stop, Vector3 momentum, auto) {
        SetTextDetail("OnDragStop(dragStopPos: " + Shown(stop) + ", dragFinalMomentum: " + Shown(momentum) + ")");
    });
    touchInputController->OnFingerDown.Add(this, [this](Vector3 position, auto) {
        SetTextDetail("OnFingerDown(screenPosition: " + Shown(position) + ")");
    });
}

void ObjectPickingSystem::_OnStart() {
    GameSystemMonoBase::_OnStart();
    snappingTargetSystem = Snapping();
}

void ObjectPickingSystem::_OnRemoveEventListener() {
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuCloseEvent.Remove(this, &ObjectPickingSystem::OnMenuClose);
        hub->Event_ChangeControlType.Remove(this, &ObjectPickingSystem::OnControlState);
    }
    if (touchInputController) {
        // The handlers added in _OnAwake are lambdas, which can't be named again for removal, so
        // they are removed by owner.
        touchInputController->OnInputClick.RemoveAll(this);
        touchInputController->OnDragStart.RemoveAll(this);
        touchInputController->OnDragStop.RemoveAll(this);
        touchInputController->OnFingerDown.RemoveAll(this);
    }
}

void ObjectPickingSystem::ShowInfoText(const std::string& text) {
    // The text field is used without a check here, so callers must make sure that it exists.
    textInfo->SetText(text);
    textInfo->GetNode()->SetActive(true);
    // The earlier countdown has to stop first, or it would hide the new text when its own time ran
    // out.
    infoTextTimer.Stop();
    infoTextTimer = StartRoutine(HideInfoText());
}

Routine ObjectPickingSystem::HideInfoText() {
    // The time is read as it runs, so that a scene may cut the text short after it was shown.
    const float shown = Time::Now();
    while (Time::Now() < shown + introTextOnScreenTime) co_await NextFrame();
    textInfo->GetNode()->SetActive(false);
}

void ObjectPickingSystem::SetTextDetail(const std::string& text) {
    textDetail->SetText(text);
}

bool ObjectPickingSystem::IsMyField() const {
    const auto community = CommunitySystem::Get();
    // Without a community system the field counts as the player's own.
    return !community || community->IsMyField();
}

bool ObjectPickingSystem::IsTouchAvailable(const Handle<ActorEntity>& entity) const {
    // On the player's own field anything can be tapped. On another player's field this leaves
    // pollutants and the building types Breed, Quest and Stone.
    if (IsMyField()) return true;
    if (entity->Kind() == eEntityType::Pollution) return true;
    if (entity->Kind() != eEntityType::Building) return false;
    const auto model = entity->GetModel<BuildingModel>();
    // A building without a model gets the type None and is therefore refused on a foreign field.
    const eBuildingType type = model ? model->BuildingType() : eBuildingType::None;
    return type == eBuildingType::Breed || type == eBuildingType::Quest || type == eBuildingType::Stone;
}

void ObjectPickingSystem::Event::Send_Picking(Define_UI::eMenu menu, const Handle<ActorEntity>& entity, bool scrollLock,
                                              Ref<BuildingModel> building, Ref<FishModel> fish) const {
    // Unlike Announce, this fills a new payload on each call, so nothing from an earlier pick is
    // carried over.
    const auto data = MakeRef<UIPickingObjEventData>();
    data->cur_Sel_Menu = menu;
    data->actorEntity = entity;
    // Without an entity the state is sent as 0.
    data->current_State = entity ? static_cast<int>(entity->ActiveState()) : 0;
    data->scrollLockEnabled = scrollLock;
    data->actorModel = std::move(building);
    data->fishModel = std::move(fish);
    Event_UIPickingObjEvent(data);
}

void ObjectPickingSystem::Announce() {
    // The payload is shared between picks. A field that the caller doesn't set still holds the
    // value of an earlier pick, so set whatever the listeners of this menu need before calling.
    myEvent->Send_UIPickingObjEventData(pickingObjectEventData);
}

void ObjectPickingSystem::Follow(const Handle<Node>& target, float distance, Action<> end, bool closeAll) {
    // The uid sent along is that of actor and not one read from the target, so actor must already
    // be the entity being followed. A null target releases the camera and sends uid 0.
    if (const auto bus = UIBus())
        bus->Send_FollowCamEvent(target, target ? int(actor ? actor->uid() : 0) : 0, distance, end, closeAll);
}

void ObjectPickingSystem::FlightLock(const Handle<Node>& target) {
    // Call this before Follow, because it compares the new target with the one that the camera has
    // now. It switches off interaction with the UI for the coming flight, and each early return
    // stands for a case in which the UI must stay usable.
    if (!target) return;
    if (curControlState != eControlState::Normal && curControlState != eControlState::Crop) return;
    const Handle<PopupUI> hud = FindWindow("UIStoneHudWindow");
    // With the window already on screen the UI stays interactive, so that the player can go on
    // using it.
    if (hud && hud->GetNode()->IsActiveInHierarchy()) return;
    // The camera ignores a request for the target that it already rests on, and every request while it edits or holds
    // a preset view; then no flight would set the flag again.
    const Handle<CustomCamera> camera = FieldCamera();
    if (!camera || camera->FollowTarget() == target) return;
    if (camera->camState() == CustomCamera::CameraState::Editing ||
        camera->camState() == CustomCamera::CameraState::PresetMode) {
        return;
    }
    if (const auto hub = InputHub()) hub->SetInteractableUI(false);
}

void ObjectPickingSystem::ShowHud(Menu menu, bool shaderEvent) {
    // The uid is read when the window opens and not when the tap came in. If another entity was
    // picked in the meantime, the window gets that one; without any entity it gets 0.
    const int64_t uid = actor ? int64_t(actor->uid()) : 0;
    ShowWindow("UIStoneHudWindow", {menu, uid});
    if (shaderEvent) {
        if (const auto bus = UIBus()) bus->Send_Event_ShaderEvent(false, true);
    }
}

void ObjectPickingSystem::OnPickableTransformSelectedExtended(const Ref<PickableSelectedData>& pick) {
    const Handle<CustomCamera> camera = FieldCamera();
    // A tap is dropped while a window lies under it or the camera is showing the result of
    // creating a fish.
    if ((touchInputController && touchInputController->IsUIOver()) || (camera && camera->IsCreateFishResult)) return;
    // Viewing mode branches off before anything is stored or announced here, and follows its own
    // shorter rules.
    if (UserDB()->account->IsViewingMode) {
        WatchModePick(pick);
        return;
    }
    // Recipe objects are recognised by the node name alone, so renaming that node breaks their
    // picking. The check precedes the one for the actor, which means a recipe object needs no
    // entity.
    if (pick->SelectedTransform && pick->SelectedTransform->Name() == "Image") {
        if (fieldPickingController) fieldPickingController->Send_Event_OnPickingRecipeObject();
        return;
    }
    // Empty ground releases the camera, except in the Edit and Buy states, where the tap is
    // ignored. On the player's own field listeners are also told that nothing is selected. The
    // member actor keeps the last entity.
    if (!pick->actor) {
        if (curControlState == eControlState::Edit || curControlState == eControlState::Buy) return;
        Follow(nullptr, kReleaseDistance, {}, true);
        if (!IsMyField()) return;
        pickingObjectEventData->cur_Sel_Menu = Menu::None;
        pickingObjectEventData->actorEntity = nullptr;
        pickingObjectEventData->current_State = 0;
        pickingObjectEventData->actorModel = nullptr;
        Announce();
        return;
    }
    // Both values are stored for the end actions, which run after this method has returned and no
    // longer have the pick.
    actor = pick->actor;
    m_LastPickWasLongTap = pick->IsLongTap;
    if (!IsTouchAvailable(actor)) return;
    // While editing, a tap counts only for a structure of the type that the edit panel is set to.
    // With the panel on decorations, for example, a tap on a farm ends here, as does one on a
    // fish, which isn't a structure.
    if (curControlState == eControlState::Edit) {
        const Handle<StructureEntity> structure = actor.As<StructureEntity>();
        const auto panel = FindWindow<UIEditPanelWindow>();
        const auto model = structure ? structure->GetModel<BuildingModel>() : nullptr;
        if (!panel || !model || model->BuildingType() != panel->GetEditorType()) return;
        structureEntity = structure;
    }
    switch (actor->Kind()) {
        case eEntityType::Expand:
            // An area for expansion is announced at once, without a camera flight.
            pickingObjectEventData->scrollLockEnabled = false;
            pickingObjectEventData->actorEntity = actor;
            pickingObjectEventData->current_State = static_cast<int>(actor->ActiveState());
            pickingObjectEventData->cur_Sel_Menu = Menu::Select_ExpandArea;
            pickingObjectEventData->actorModel = actor->GetModel<BuildingModel>();
            Announce();
            return;
        case eEntityType::Fish:
            PickFish(actor);
            return;
        case eEntityType::FishBot:
            PickFishBot(actor);
            return;
        case eEntityType::Pollution:
            PickPollution(actor);
            return;
        case eEntityType::GiftBox:
            PickGiftBox(actor);
            return;
        default:
            // Kinds without a case are handled as structures if the cast succeeds, and ignored
            // otherwise.
            if (const Handle<StructureEntity> structure = actor.As<StructureEntity>()) {
                PickStructure(structure, pick->IsLongTap);
            }
            return;
    }
}

void ObjectPickingSystem::PickFish(const Handle<ActorEntity>& fish) {
    if (curControlState == eControlState::Edit) return;
    const auto model = fish->GetModel<FishModel>();
    if (!model) return;
    const Ref<Fish_Data> row = model->fishData();
    // The distance depends on the size type in the fish's table row. A fish without a row gets the
    // normal fish distance.
    const float distance = Distance(row ? row->GetSizeType() : eConstantType::Camera_Zoom_Fish_Normal);
    Follow(CentreOf(fish), distance, {this, &ObjectPickingSystem::AnnounceFish}, true);
}

void ObjectPickingSystem::AnnounceFish() {
    // This runs as the end action of the flight, so it takes the fish from actor and checks it
    // again.
    if (!actor) return;
    // The event with the bare uid goes out first, then the general pick event with the model.
    myEvent->Send_UIPikingFishObjEventData(int(actor->uid()));
    pickingObjectEventData->scrollLockEnabled = false;
    pickingObjectEventData->actorEntity = actor;
    pickingObjectEventData->current_State = static_cast<int>(actor->ActiveState());
    pickingObjectEventData->cur_Sel_Menu = Menu::Select_Fish;
    pickingObjectEventData->fishModel = actor->GetModel<FishModel>();
    Announce();
}

void ObjectPickingSystem::PickFishBot(const Handle<ActorEntity>& bot) {
    // The bot is framed by its own node, with the distance of a normal fish, and its window opens
    // without the shader event.
    Follow(bot->GetNode(), Distance(eConstantType::Camera_Zoom_Fish_Normal),
           {this, [this] { ShowHud(Menu::ETC_Bot, false); }}, true);
}

void ObjectPickingSystem::PickPollution(const Handle<ActorEntity>& pollution) {
    if (curControlState == eControlState::Edit) return;
    const Handle<PollutionEntity> pollutant = pollution.As<PollutionEntity>();
    const auto model = pollutant ? pollutant->pollutionModel() : nullptr;
    const auto system = PollutionSystem::Get();
    // The table row is read through pollutionData, so a pollutant without it can't be handled and
    // the tap is dropped.
    if (!model || !model->pollutionData || !system) return;
    const auto& row = model->pollutionData->tableData;
    const Handle<Node> target = pollution->GetNode();
    const float distance = Distance(eConstantType::Camera_Zoom_Building);
    // Where the kind chooses the window, the fixed pollutant opens the gift box's.
    const Menu kindMenu = row.Pollutant_Type == ePollutantType::RegenerationStone ? Menu::GiftBox : Menu::Pollution;
    if (!IsMyField()) {
        const auto record = system->GetFriendCleanData(model->NodeID());
        // A record with a friend's uid means that this pollutant has been cleaned already. The
        // visitor gets a notice and the camera stays where it is.
        if (record && record->frienduid() != 0) {
            if (const auto bus = UIBus()) {
                bus->Send_Event_TextNoti(nullptr, Vector3(0, -150, 0),
                                         LocalString::Get("AlertMessageAlreadyPurificationDesc"), 50);
            }
            return;
        }
        // Only friends may clean a field, so on anyone else's field the pollutant takes no taps.
        if (const auto community = CommunitySystem::Get(); !community || !community->IsMyFriendField()) return;
        Follow(target, distance, {this, [this, kindMenu] { ShowHud(kindMenu, true); }}, true);
        return;
    }
    // A pollutant that fades away has been rewarded already, though its record stays until it has gone: one that a
    // friend cleaned would otherwise be claimed a second time, and the server would refuse it.
    if (pollution->ActiveState() == Actor::eState::Pollution_Disappear) return;
    // A friend has finished this one on the player's field, so the tap claims the reward directly,
    // without a flight or a window.
    if (const auto random = system->GetMyRandomClean(model->NodeID()); random && random->frienduid() != 0) {
        system->NetSend_CleanRandomReward(model->NodeID(), row.ID, pollutant);
        return;
    }
    const auto info = system->NetCleanInfo();
    // The clean info describes a single node. If it names another pollutant, this one counts as
    // not being cleaned.
    if (!info || info->cleannodeid() != model->NodeID()) {
        // Nothing is being cleaned here: the window offers the cleaning.
        FlightLock(target);
        Follow(target, distance, {this, [this] { ShowHud(Menu::Pollution, true); }}, true);
        return;
    }
    // The comparison uses the server's time and includes the end itself: with an end time of 100,
    // a tap at 100 claims the reward and a tap at 99 shows the window.
    if (ServerNow() >= info->cleanendtime()) {
        // An area pollutant is claimed by its node alone, while the others also send the id of
        // their table row.
        if (row.Pollutant_Type == ePollutantType::OneshotArea) {
            system->NetSend_CleanAreaReward(model->NodeID(), pollutant);
        } else {
            system->NetSend_CleanRandomReward(model->NodeID(), row.ID, pollutant);
        }
        return;
    }
    // The cleaning still runs here: the window shows it, and the screen stays free meanwhile.
    const int64_t modelUid = int64_t(model->uid);
    Follow(target, distance, {this, [kindMenu, modelUid] { ShowWindow("UIStoneHudWindow", {kindMenu, modelUid}); }},
           true);
}

void ObjectPickingSystem::PickGiftBox(const Handle<ActorEntity>& box) {
    if (curControlState == eControlState::Edit || !IsMyField()) return;
    const auto pollution = PollutionSystem::Get();
    // A gift box reacts only after at least one fix has been counted in the clean info.
    if (!pollution || !pollution->NetCleanInfo() || pollution->NetCleanInfo()->fixcount() < 1) return;
    // In any state other than idle the box ignores the tap, so its window isn't offered again
    // while the box is busy.
    if (box->ActiveState() != Actor::eState::GiftBox_Idle) return;
    FlightLock(box->GetNode());
    Follow(box->GetNode(), Distance(eConstantType::Camera_Zoom_Building),
           {this, [this] { ShowHud(Menu::GiftBox, true); }}, true);
}

bool ObjectPickingSystem::PassesAreaGate(const BuildingModel& model, bool checkTutorial) const {
    const int openArea = UserDB()->account->openArea;
    if (model.BuildingType() == eBuildingType::Landmark) {
        // A landmark may lie one area ahead, because it is where the next area is opened. With
        // openArea at 3, a landmark in terrain 4 passes once the expansion tutorial is done, while
        // a factory there fails the check below. Viewing mode leaves the tutorial out by passing
        // false.
        return model.terrainID <= openArea + 1 && (!checkTutorial || IsTutorialDone(eTutoTriggerType::TutoExpand));
    }
    return model.terrainID <= openArea;
}

void ObjectPickingSystem::PickStructure(const Handle<StructureEntity>& structure, bool isLongTap) {
    const Ref<BuildingModel> model = structure->GetModel<BuildingModel>();
    if (!model) return;
    const bool isStone = model->BuildingType() == eBuildingType::Stone;
    // Stones skip the area check, so they can be picked in terrain that isn't open yet.
    if (!isStone && !PassesAreaGate(*model, true)) return;
    // Until the factory tutorial is done, tapping farmland only shows a notice that names the
    // quest to finish first.
    if (!IsTutorialDone(eTutoTriggerType::TutoFactory) && model->BuildingType() == eBuildingType::Farmland) {
        // The tutorial chapter leads to the quest through its Type_ID. If either row is missing,
        // the tap ends without a notice.
        const auto chapter =
            Framework::GetTable<TutorialChapter_Table>()->GetDataByTutoTriggerType(eTutoTriggerType::TutoFactory);
        const auto quest = chapter ? Framework::GetTable<Quest_Table>()->GetData(chapter->Type_ID) : nullptr;
        if (!quest) return;
        const std::string title = QuestSystem::QuestText(
            quest->Title, QuestSystem::GetQuestDescByQuestObjectType(quest->Object_Type, quest->Object_Type_ID,
                                                                     quest->Object_Count, true));
        if (const auto bus = UIBus()) {
            bus->Send_Event_TextNoti(nullptr, Vector3(0, 1, 0),
                                     LocalString::Get("AlertMessageClearQuestFirstDesc", title), 30);
        }
        return;
    }
    // A lighthouse is framed by an attachment point of its own instead of its centre. Viewing mode
    // uses a different one, Custom_1.
    const Handle<Node> target =
        IsLighthouse(*model) ? structure->AttachPoint(ePosition::Custom_2) : structure->AttachPoint(ePosition::Center);
    // A landmark of the next area or a stone in closed terrain can get this far. With openArea at
    // 3 and terrain 4, the popup step runs at once and the camera doesn't fly.
    if (UserDB()->account->openArea < model->terrainID) {
        StructurePopupAction();
        return;
    }
    FlightLock(target);
    // The last argument is false while editing, so this flight doesn't ask for everything to be
    // closed; the end action still looks for the edit panel.
    Follow(target, Distance(eConstantType::Camera_Zoom_Building), {this, &ObjectPickingSystem::StructurePopupAction},
           curControlState != eControlState::Edit);
}

void ObjectPickingSystem::StructurePopupAction() {
    // This can run at the end of a flight, long after the tap, so the structure and its model are
    // looked up and checked again. The control state is also the one of this moment and not that
    // of the tap.
    const Handle<StructureEntity> structure = actor.As<StructureEntity>();
    if (!structure) return;
    const Ref<BuildingModel> model = structure->GetModel<BuildingModel>();
    if (!model) return;
    switch (curControlState) {
        case eControlState::Edit:
            // In the Edit state the structure becomes the one being moved: it is announced, its
            // flashing stops, the state event goes out, and then the snapping target grabs it and
            // the panel shows its move points.
            pickingObjectEventData->scrollLockEnabled = false;
            pickingObjectEventData->actorModel = model;
            pickingObjectEventData->actorEntity = actor;
            Announce();
            if (const auto shader = structure->GetPart<StructureShaderPart, ActorShaderPart>())
                shader->StopFlashEffectAll();
            if (const auto hub = InputHub()) hub->Send_Event_ChangeControlState(eControlState::Edit);
            if (const auto snapping = Snapping()) snapping->SetGrabbedObject(structure);
            if (const auto panel = FindWindow<UIEditPanelWindow>()) panel->OnOffMovePoint(true, true);
            return;
        case eControlState::Buy:
            return;
        default:
            // A long tap on a building with a crop opens no menu. The flag comes from the last
            // pick, since the end action receives no arguments.
            if (m_LastPickWasLongTap && model->currentCropID > 0) return;
            // Stones are the one type announced with the scroll lock on.
            pickingObjectEventData->scrollLockEnabled = model->BuildingType() == eBuildingType::Stone;
            pickingObjectEventData->cur_Sel_Menu = MenuOf(model->BuildingType());
            pickingObjectEventData->actorModel = model;
            pickingObjectEventData->actorEntity = actor;
            pickingObjectEventData->current_State = static_cast<int>(actor->ActiveState());
            Announce();
            return;
    }
}

void ObjectPickingSystem::WatchModePick(const Ref<PickableSelectedData>& pick) {
    const Handle<CustomCamera> camera = FieldCamera();
    // While the camera holds a preset view, taps must not pull it away, not even to release it.
    if (camera && camera->camState() == CustomCamera::CameraState::PresetMode) return;
    if (!pick->actor) {
        Follow(nullptr, kReleaseDistance, {}, true);
        return;
    }
    // The entity is stored here too, because Follow takes the uid from it.
    actor = pick->actor;
    if (!IsTouchAvailable(actor)) return;
    switch (actor->Kind()) {
        case eEntityType::Fish: {
            const auto model = actor->GetModel<FishModel>();
            const Ref<Fish_Data> row = model ? model->fishData() : nullptr;
            // The empty end action means that no window opens and nothing is announced after the
            // flight.
            Follow(CentreOf(actor), Distance(row ? row->GetSizeType() : eConstantType::Camera_Zoom_Fish_Normal), {},
                   true);
            return;
        }
        case eEntityType::FishBot:
            Follow(actor->GetNode(), Distance(eConstantType::Camera_Zoom_Fish_Normal), {}, true);
            return;
        case eEntityType::Stone:
        case eEntityType::Building: {
            const auto model = actor->GetModel<BuildingModel>();
            if (!model) return;
            // A stone can arrive as an entity kind of its own or as a building of type Stone, and
            // both skip the area check.
            const bool isStone = actor->Kind() == eEntityType::Stone || model->BuildingType() == eBuildingType::Stone;
            if (!isStone && !PassesAreaGate(*model, false)) return;
            const Handle<Node> target =
                IsLighthouse(*model) ? actor->AttachPoint(ePosition::Custom_1) : actor->AttachPoint(ePosition::Center);
            Follow(target, Distance(eConstantType::Camera_Zoom_Building), {}, true);
            return;
        }
        default:
            // Other kinds, such as pollutants and gift boxes, get no reaction in viewing mode.
            return;
    }
}

void ObjectPickingSystem::OnMenuClose(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data) {
    // The closing event doesn't say which factory it was, so the last picked entity is taken. Its
    // held slots are sorted if it really is a factory with a production part.
    if (data->cur_CloseMenu != Menu::Factory_A || !actor || actor->Kind() != eEntityType::Building) return;
    const auto model = actor->GetModel<BuildingModel>();
    if (model && model->BuildingType() == eBuildingType::Factory) {
        if (const auto product = actor->GetPart<ActorProductPart>()) product->Sort_HoldSlot();
    }
}

void ObjectPickingSystem::OnControlState(const Ref<GameUserInputSystem::Event::ControlStateEventData>& data) {
    const int state = static_cast<int>(data->controlState);
    // States outside 0 to 3 are ignored, so an event with state 4 leaves the earlier state in
    // force for the next tap.
    if (state >= 0 && state <= 3) curControlState = data->controlState;
}

}  // namespace Game
