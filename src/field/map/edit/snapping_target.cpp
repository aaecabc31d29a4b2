/*
 * Turns touches, menu events and entity creation into positions for one holder node, gridObj, and
 * into planting or harvesting on crop fields. SetGrabbedObject hangs a target under the holder,
 * and PutObject afterwards moves the holder alone. The flag m_enabled_Snapping is the gate for
 * touches: OnChangeControlState opens it for any state but Normal, and the state that comes with a
 * drag then chooses between moving the held object and CropDrag. A crop drag has two stages, being
 * armed by a seed or harvest event and started when the finger crosses the selected field.
 * Initialize must run before anything is grabbed, since it makes the holder.
 */
#include "field/map/edit/snapping_target.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/entities/structure_shader_part.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/picking/field_picking_controller.h"
#include "framework/core/framework.h"
#include "framework/util/go_picking.h"
#include "platform/canvas/event_system.h"
#include "platform/core/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr float kFingerRay = 100;
constexpr float kPutRay = 200;
constexpr float kAbove = 10;
// A seed drag whose item is of kind AO plants a fixed item on these two field types, whichever
// seed was dragged: field 1001 gets item 5 and field 1002 gets item 6.
constexpr int kCoralField = 1001;
constexpr int kSeaweedField = 1002;
constexpr int kCoralItem = 5;
constexpr int kSeaweedItem = 6;

// The halves are integer divisions, so a screen 1081 pixels wide gives 540.
Vector3 ScreenCentrePoint() {
    return Vector3(static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2), 0);
}

}  // namespace

NEROVA_DESCRIBE(Actor_TouchPickablePart, FIELDS(PickableTransform));
NEROVA_COMPONENT(Actor_TouchPickablePart);

void Actor_TouchPickablePart::StartUp(const Handle<ActorEntity>& entity) {
    uid = entity->uid();
    PickableTransform = entity->GetNode();
}

void SnappingTarget::Startup() {
    gameEntitySystem = FieldEntities();
    gameUserInputSystem = InputHub();
    _AddEventListener();
}

void SnappingTarget::OnFinishLoading() {
    userAccountSystem = UserAccountSys();
}

// The camera's own touch controller is preferred, and the scene is searched only without a camera.
// The picking controller has no such fallback and may stay empty, which is why SetGrabbedObject
// tests it.
void SnappingTarget::Initialize() {
    customCamera = FieldCamera();
    if (!customCamera) customCamera = Node::FindComponent<CustomCamera>();
    touchInputController =
        customCamera ? customCamera->touchInputController : Node::FindComponent<TouchInputController>();
    fieldPickingController = customCamera ? customCamera->GetNode()->GetComponent<FieldPickingController>() : nullptr;
    // Made only once, so that a second call keeps the holder together with whatever hangs under
    // it.
    if (!gridObj) {
        gridObj = Node::Create("Grid", GetNode());
        gridObj->SetLocalEulerAngles(Vector3(90, 0, 0));
    }
    m_enabled_Snapping = false;
    // Only CropDrag casts against this mask. It takes the first hit, so a collider on one of these
    // layers that stands in front of a field hides the field from the drag.
    layer_mask = GO::GetFloorLayerMask() | GO::GetBuildingLayerMask(true) | Layers::Mask({"LockTerrain", "PickingObj"});
    userDB = UserDB();
    uiEventInteractiveSystem = UIBus();
    // The touches can be heard once the field camera has been made.
    ListenToTouches();
}

// The held object also stays over a finger that rests, as a mouse does between its movements: when the shop hands a
// decoration over, and while a finger near the screen's edge scrolls the view.
void SnappingTarget::LateUpdate() {
    if (!m_enabled_Snapping || !currentGrabEntity || !touchInputController || !touchInputController->Slot(0).IsDown)
        return;
    const std::vector<Touch>& touches = Input::Touches();
    // A moving finger is served by OnDragUpdate already, and with two or more touches no single
    // one says where the object should go.
    if (touches.size() != 1 || touches.front().phase != TouchPhase::Stationary) return;
    MoveUnderFinger(Vector3(touches.front().position, 0), touchInputController->curControlState);
}

// Called both when the listeners are added and at the end of Initialize, because the controller
// may not be known at the first of them. The flag keeps the second call from adding every handler
// twice.
void SnappingTarget::ListenToTouches() {
    if (!touchInputController || m_IsListening) return;
    m_IsListening = true;
    touchInputController->OnFingerDown.Add(this, &SnappingTarget::OnFingerDown);
    touchInputController->OnFingerPress.Add(this, &SnappingTarget::OnFingerPress);
    touchInputController->OnFingerUp.Add(this, &SnappingTarget::OnFingerUp);
    touchInputController->OnDragStart.Add(this, &SnappingTarget::OnDragStart);
    touchInputController->OnDragUpdate.Add(this, &SnappingTarget::OnDragUpdate);
    touchInputController->OnDragStop.Add(this, &SnappingTarget::OnDragStop);
}

// An event source that is absent is passed over. Each Add has its Remove in
// _OnRemoveEventListener, so a new listener needs a line in both methods.
void SnappingTarget::_OnAddEventListener() {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Add(this, &SnappingTarget::OnFinishLoading);
    }
    if (const auto hub = InputEvents()) {
        hub->Event_ChangeControlType.Add(this, &SnappingTarget::OnChangeControlState);
        hub->Event_UICropSeedEvent.Add(this, &SnappingTarget::OnUIEvent);
        hub->Event_UIHarvestEvent.Add(this, &SnappingTarget::OnUIEvent);
        hub->Event_UIMenuEvent.Add(this, &SnappingTarget::OnUIEvent);
        hub->Event_UIMenuCloseEvent.Add(this, &SnappingTarget::OnUICloseEvent);
    }
    if (const auto entities = Framework::GetEvent<GameEntitySystem::Event>()) {
        entities->Event_CreatedEntity.Add(this, &SnappingTarget::OnObjectCreateEvent);
        entities->Event_TempCreatedEntity.Add(this, &SnappingTarget::OnObjectCreateEvent);
    }
    if (const auto ui = Framework::GetEvent<UIEvent>()) {
        ui->Event_UIEditPanelActive.Add(this, &SnappingTarget::OnUIInteractiveEvent);
    }
    ListenToTouches();
}

void SnappingTarget::_OnRemoveEventListener() {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Remove(this, &SnappingTarget::OnFinishLoading);
    }
    if (const auto hub = InputEvents()) {
        hub->Event_ChangeControlType.Remove(this, &SnappingTarget::OnChangeControlState);
        hub->Event_UICropSeedEvent.Remove(this, &SnappingTarget::OnUIEvent);
        hub->Event_UIHarvestEvent.Remove(this, &SnappingTarget::OnUIEvent);
        hub->Event_UIMenuEvent.Remove(this, &SnappingTarget::OnUIEvent);
        hub->Event_UIMenuCloseEvent.Remove(this, &SnappingTarget::OnUICloseEvent);
    }
    if (const auto entities = Framework::GetEvent<GameEntitySystem::Event>()) {
        entities->Event_CreatedEntity.Remove(this, &SnappingTarget::OnObjectCreateEvent);
        entities->Event_TempCreatedEntity.Remove(this, &SnappingTarget::OnObjectCreateEvent);
    }
    if (const auto ui = Framework::GetEvent<UIEvent>()) {
        ui->Event_UIEditPanelActive.Remove(this, &SnappingTarget::OnUIInteractiveEvent);
    }
    if (touchInputController) {
        touchInputController->OnFingerDown.Remove(this, &SnappingTarget::OnFingerDown);
        touchInputController->OnFingerPress.Remove(this, &SnappingTarget::OnFingerPress);
        touchInputController->OnFingerUp.Remove(this, &SnappingTarget::OnFingerUp);
        touchInputController->OnDragStart.Remove(this, &SnappingTarget::OnDragStart);
        touchInputController->OnDragUpdate.Remove(this, &SnappingTarget::OnDragUpdate);
        touchInputController->OnDragStop.Remove(this, &SnappingTarget::OnDragStop);
    }
    // Cleared so that a later _OnAddEventListener hooks the touches up again.
    m_IsListening = false;
}

// Going back to Normal drops the handle only. The node stays under the holder, and grabbing it
// again runs through the whole of SetGrabbedObject, since it no longer counts as the one held.
void SnappingTarget::OnChangeControlState(const Ref<GameUserInputSystem::Event::ControlStateEventData>& data) {
    m_enabled_Snapping = data->controlState != eControlState::Normal;
    if (!m_enabled_Snapping) currentGrabEntity = nullptr;
}

// This mode decides later whether a confirm, a cancel or a close is passed on through
// TouchPosEvent.
void SnappingTarget::OnUIInteractiveEvent(const Ref<UIEvent::Event_UIEditPanelActiveData>& data) {
    buildingEditModeType = data->editState;
}

// Takes an object up without moving it in the world, then starts its tile check. An empty target
// changes nothing.
void SnappingTarget::SetGrabbedObject(const Handle<ActorEntity>& target) {
    if (!target) return;
    if (fieldPickingController) fieldPickingController->Send_PickingObjectInfoEventData(target->uid());
    // A building picked in edit mode, or picked again, keeps the picking finger as the recogniser's.
    const bool isEditing = touchInputController && touchInputController->curControlState == eControlState::Edit;
    if (isEditing && target->Kind() == eEntityType::Building) {
        if (const auto hub = InputHub()) hub->Send_Event_OnEditSameObject(true);
    }
    // An object that is held already gets the messages above, but is not hung up anew and its tile
    // check is not started again.
    if (target == currentGrabEntity) return;
    // The holder goes to the target first. If the target were hung on it and its local position
    // zeroed before that, the object would jump to wherever the holder had been left.
    gridObj->SetPosition(target->GetNode()->Position());
    target->GetNode()->SetParent(gridObj);
    target->GetNode()->SetLocalPosition(Vector3(0));
    // The first shader part's owner runs the check, and tints the parts of what it carries along with its own.
    const std::vector<Handle<StructureShaderPart>> shaders =
        target->GetNode()->GetComponentsInChildren<StructureShaderPart>(true);
    if (!shaders.empty()) {
        const Handle<ObjectEntity> first = shaders.front()->owner;
        if (const Handle<ActorTileCheckPart> check = first ? first->GetPart<ActorTileCheckPart>() : nullptr) {
            // The list is filled before CheckTile so that the check has the carried parts from its
            // start. An object with a single shader part gives an empty list, which also clears
            // what an earlier grab left there.
            check->otherShaderPartList.assign(shaders.begin() + 1, shaders.end());
            check->CheckTile();
        }
    }
    currentGrabEntity = target;
}

// Both creation events arrive here, but only a temporary entity with a building model passes the
// first test. The others leave all state as it was.
void SnappingTarget::OnObjectCreateEvent(const Ref<EventData>& data) {
    const auto temp = data.As<GameEntitySystem::Event::TempCreatedEntityEventData>();
    if (!temp || !temp->actorModel || temp->actorModel->Kind() != eEntityType::Building) return;
    targetTransform = temp->ObjectTransform;
    buildingEditModeType = Define::Edit_Preview;
    const Vector3 point = temp->centerPos ? ScreenCentrePoint() : Vector3(Input::PointerPosition(), 0);
    const Handle<Camera> main = Camera::Main();
    if (main && targetTransform) {
        auto hit = Physics::Raycast(main->ScreenPointToRay(Vector2(point)), kFingerRay,
                                    Layers::Mask({"Building", "PickingObj", "Terrain", "Plane"}));
        // Where the finger shows no open floor, as over a locked area, the preview starts on the floor beneath the
        // point that the camera looks around, which stays in the open area: left where the holder was, it would stand
        // out of sight, inside the stone at first, and be bought there.
        if (!hit && customCamera) {
            hit =
                Physics::Raycast(GetDownRay(customCamera->currentMovePos), kPutRay, Layers::Mask({"Terrain", "Plane"}));
        }
        // The preview is placed before it is grabbed, because SetGrabbedObject brings the holder
        // to wherever the target stands. Without a hit from either ray it stays where it was
        // created.
        if (hit) targetTransform->SetPosition(hit->point);
    }
    if (targetTransform) SetGrabbedObject(targetTransform->GetComponent<ActorEntity>());
}

// Holds a screen point within 20 to 80 percent of the width and 20 to 70 percent of the height. On
// a screen of 1000 by 500 the point (950, 20) becomes (800, 100).
Vector3 SnappingTarget::CheckOverBound(Vector3 point) const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (point.x >= 0.8f * width) {
        point.x = 0.8f * width;
    } else if (point.x <= 0.2f * width) {
        point.x = 0.2f * width;
    }
    if (point.y >= 0.7f * height) {
        point.y = 0.7f * height;
    } else if (point.y <= 0.2f * height) {
        point.y = 0.2f * height;
    }
    return point;
}

void SnappingTarget::MoveUnderFinger(const Vector3& point, eControlState state) {
    const Handle<Camera> main = Camera::Main();
    if (!main) return;
    // A pointer over the UI blocks the move unless dragable is set. The edit panel sets it while
    // its move handle is pressed, since the handle is itself UI and could not drag the object
    // otherwise.
    if ((state != eControlState::Edit && state != eControlState::Buy) || (EventSystem::IsPointerOverUI() && !dragable))
        return;
    // The lift is added after the clamp, so the ray may start above the 70 percent line: on a
    // screen 1000 high, a finger at 900 is held at 700 and the ray leaves from 880 with the full
    // lift of 180.
    PutObject(main->ScreenPointToRay(Vector2(CheckOverBound(point)) + Vector2(0, FloorLift(*main, point))));
}

float SnappingTarget::FloorLift(const Camera& camera, const Vector3& point) const {
    // High on a short screen the whole lift looks past the field, and the object would stay behind; it then floats
    // as far above the finger as the floor reaches.
    const Vector2 finger(CheckOverBound(point));
    const int floors = Layers::Mask({"Terrain", "Plane"});
    const auto meetsFloor = [&](float lift) {
        return Physics::Raycast(camera.ScreenPointToRay(finger + Vector2(0, lift)), kPutRay, floors).has_value();
    };
    // The usual case costs one ray; the search below runs only when the full lift misses the
    // floor.
    if (meetsFloor(uiDistance)) return uiDistance;
    float low = 0;
    float high = uiDistance;
    // Halves the range between a lift that meets the floor and one that misses it, which takes for
    // granted that the floor ends at one height. With the floor ending at a lift of 100, the steps
    // 90, 135, 112.5, 101.25, 95.63, 98.44, 99.84 and 100.55 leave low at 99.84. Eight halvings of
    // 180 leave an error below one pixel.
    for (int halving = 0; halving < 8; ++halving) {
        const float middle = (low + high) / 2;
        (meetsFloor(middle) ? low : high) = middle;
    }
    // Zero itself was never tested. If no lift met the floor, PutObject still makes its own casts
    // and moves nothing without a hit.
    return low;
}

void SnappingTarget::OnFingerDown(Vector3 pos, eControlState state) {
    if (m_enabled_Snapping) MoveUnderFinger(pos, state);
}

void SnappingTarget::OnDragUpdate(Vector3 start, Vector3 current, Vector3 correction, eControlState state) {
    if (!m_enabled_Snapping) return;
    if (state == eControlState::Edit || state == eControlState::Buy) {
        MoveUnderFinger(current, state);
    } else {
        // No lift is added here, unlike for a held object: the field that counts is the one under
        // the finger itself.
        CropDrag(CheckOverBound(current));
    }
}

// Ends both stages of a crop drag, so the next one needs a new seed or harvest event. It also
// takes back the same-object message that SetGrabbedObject may have sent.
void SnappingTarget::OnDragStop(Vector3 pos, Vector3 momentum, eControlState state) {
    if (!m_enabled_Snapping) return;
    cropSelectedFarm = false;
    enable_Find_EmptyField = false;
    if (const auto hub = InputHub()) hub->Send_Event_OnEditSameObject(false);
}

// Only the started stage is cleared. The tool stays armed, so a touch that never became a drag
// does not cost the player the chosen seed.
void SnappingTarget::OnFingerUp() {
    if (m_enabled_Snapping) cropSelectedFarm = false;
}

// Starts 10 units above the point, so that a surface at the point, or a little higher, is met from
// its upper side.
Ray SnappingTarget::GetDownRay(const Vector3& point) {
    return Ray{point + Vector3(0, kAbove, 0), Vector3(0, -1, 0)};
}

// Tries to stack on a decoration first and falls back to the floor. Whenever a cast finds nothing,
// the holder stays where it was.
void SnappingTarget::PutObject(const Ray& ray) {
    const auto first = Physics::Raycast(ray, kPutRay, Layers::Mask({"Plane", "Building", "Terrain", "Deco"}));
    if (!first) return;
    if (PickObjectOnEditMode(*first)) return;
    const int floors = Layers::Mask({"Terrain", "Plane"});
    if (!Physics::Raycast(ray, kPutRay, floors)) return;
    ePickingType kind = ePickingType::Terrain;
    const RaycastHit chosen = GO::CheckPlaneTarget(Physics::RaycastAll(ray, kPutRay, floors), kind);
    if (!chosen.collider) return;
    // CheckPlaneTarget has picked one of the floor hits and written its kind; the last ray down is
    // limited to that layer, so the other kind of floor cannot catch the object at the same spot.
    PickOnTerrain(chosen.point, Layers::NameToLayer(kind == ePickingType::Plane ? "Plane" : "Terrain"));
}

// Returns true only if the holder was put on top of a decoration. Any false sends PutObject on to
// the floor, as for a held object that is not a decoration itself.
bool SnappingTarget::PickObjectOnEditMode(const RaycastHit& hit) {
    const Handle<StructureEntity> held =
        gridObj->ChildCount() > 0 ? gridObj->GetChild(0)->GetComponent<StructureEntity>() : nullptr;
    const Handle<StructureEntity> under = hit.GetNode()->GetComponentInParent<StructureEntity>(true);
    const Ref<BuildingModel> heldModel = held ? held->GetModel<BuildingModel>() : nullptr;
    if (!under || !heldModel || heldModel->BuildingType() != eBuildingType::Deco) return false;
    if (hit.GetNode()->Layer() != GO::GetDecoLayer()) return false;
    // The finger's ray may have met the decoration's side, so a second ray straight down finds the
    // surface on which to rest.
    const auto top = Physics::Raycast(GetDownRay(hit.point), kPutRay, Layers::Mask({"Deco"}));
    if (!top) return false;
    gridObj->SetPosition(top->point);
    return true;
}

void SnappingTarget::PickOnTerrain(const Vector3& point, int layer) {
    // NameToLayer gives an index while the cast wants a mask, hence the shift.
    if (const auto hit = Physics::Raycast(GetDownRay(point), kFingerRay, 1 << layer)) gridObj->SetPosition(hit->point);
}

// Works the field under the finger. Nothing happens until the finger reaches the field given to
// SetSelectedFarmField; from then on every farmland it crosses in the same drag is planted or
// harvested too.
void SnappingTarget::CropDrag(const Vector3& point) {
    const Handle<Camera> main = Camera::Main();
    if (!main) return;
    const auto hit = Physics::Raycast(main->ScreenPointToRay(Vector2(point)), kPutRay, layer_mask);
    if (!hit || !enable_Find_EmptyField) return;
    const Handle<ActorEntity> entity = hit->GetNode()->GetComponent<ActorEntity>();
    if (!entity) return;
    if (entity->uid() == farmUID && !cropSelectedFarm) {
        if (const auto bus = UIBus()) bus->Send_Event_ShaderEvent(false, true);
        cropSelectedFarm = true;
        if (const auto hub = InputHub()) {
            if (currentMenu == Menu::Crop_Harvest) hub->Send_MenuCloseEvent(Menu::Crop_Harvest);
            // The seed tool is known as Select_Seed, but its window is closed under the name
            // Crop_Seed.
            if (currentMenu == Menu::Select_Seed) hub->Send_MenuCloseEvent(Menu::Crop_Seed);
        }
        // The flag was set just above, so it can be false here only if a listener to the events
        // just sent has ended the drag.
        if (!cropSelectedFarm) return;
    } else if (!cropSelectedFarm) {
        return;
    }
    const Handle<StructureEntity> field = entity.As<StructureEntity>();
    const Ref<BuildingModel> model = field ? field->GetModel<BuildingModel>() : nullptr;
    const auto farmland = model ? model->buildingData.As<FarmlandData>() : nullptr;
    if (!farmland || model->BuildingType() != eBuildingType::Farmland) return;
    const Ref<AccountModel> account = UserDB()->account;

    if (model->currentCropID < 1 && currentMenu == Menu::Select_Seed) {
        // A copy, so that the exchange for the two special field types holds for this field only
        // and the next one starts from the dragged seed again.
        int seed = cropSeedTID;
        const auto item = Framework::GetTable<Items_Table>()->GetData(seed);
        if (item && item->itemType == eItemType::AO) {
            if (farmland->typeID == kCoralField) seed = kCoralItem;
            if (farmland->typeID == kSeaweedField) seed = kSeaweedItem;
        }
        const int cost = farmland->input_item_count;
        const auto accounts = UserAccountSys();
        // Without an account system the balance is compared directly, and a balance equal to the
        // cost is enough.
        if (accounts ? !accounts->CheckAssets(eItemType::AO, cost, true) : account->userNerovaOrganic - cost < 0) {
            // Disarms the tool when the AO runs out, so that the rest of the drag stops at the
            // test near the top instead of asking again at each field.
            enable_Find_EmptyField = false;
            cropSeedTID = 0;
            return;
        }
        // Only AO is asked of a drag, as of a tap in the crop window: no stock of item 7 is needed.
        if (accounts) {
            accounts->SetUserAO(account->userNerovaOrganic - cost);
        } else {
            account->SetUserAO(account->userNerovaOrganic - cost);
        }
        // Marks the field as taken before the event goes out. A finger resting on it or crossing
        // it again then fails the currentCropID test, and the field is paid for once.
        model->currentCropID = seed;
        CroppingEvent(entity->uid());
        if (const auto hub = InputHub()) hub->Send_Event_OnUIInputRelease(Menu::Crop_Seed);
    } else if (model->currentCropID > 0 && currentMenu == Menu::Crop_Harvest) {
        const Handle<GameEntitySystem> entities = FieldEntities();
        const Handle<ActorEntity> crop = entities->FindEntity(model->cropUID).As<ActorEntity>();
        // A crop that is still growing is passed over, and the drag goes on to other fields.
        if (!crop || crop->ActiveState() != Actor::eState::Crop_ProduceFinish) return;
        if (const auto accounts = UserAccountSys()) {
            accounts->SetExp(true, true, ScreenCentre(), account->userExp + 1);
        } else {
            account->SetUserExp(account->userExp + 1);
        }
        model->currentCropID = 0;
        model->canHarvest = false;
        // The event goes out before the entity is removed, so that a listener can still look the
        // crop up by its id.
        HarvestingEvent(crop->uid());
        entities->RemoveEntity(crop->uid());
    }
}

void SnappingTarget::OnUIEvent(const Ref<EventData>& data) {
    using Input = GameUserInputSystem::Event;
    // The three events share this handler and are told apart by the type of their data. Input is
    // the local alias here, not the platform's class of that name used elsewhere in these methods.
    if (const auto menu = data.As<Input::UIMenuBtnEventData>()) return OnMenuEvent(*menu);
    if (const auto seed = data.As<Input::UICropSeedEventData>()) return OnCropSeedEvent(*seed);
    if (const auto harvest = data.As<Input::UIHarvestEventData>()) OnHarvestEvent(*harvest);
}

void SnappingTarget::OnMenuEvent(const GameUserInputSystem::Event::UIMenuBtnEventData& data) {
    switch (data.cur_Sel_Menu) {
        case Menu::Edit_Mode_Confirm:
        case Menu::Edit_Factory_Mode_Confirm:
        case Menu::Edit_Mode_Cancel:
            // A confirm and a cancel look the same from here: the object is let go, and only a
            // preview reports where it stood.
            m_enabled_Snapping = false;
            currentGrabEntity = nullptr;
            if (buildingEditModeType == Define::Edit_Preview) {
                const Vector3 at = gridObj->Position();
                // The casts cut towards zero: a holder at x 12.7 and z -3.4 gives the cell {12,
                // -3}.
                m_Grid_Result = {static_cast<int>(at.x), static_cast<int>(at.z)};
                SendTouchPosEventData(false);
            }
            return;
        case Menu::Edit_Mode_Rotate:
            if (buildingEditModeType != Define::Edit_Preview || gridObj->ChildCount() == 0) return;
            // Only records the angle for the next TouchPosEvent and turns no node. It is not
            // wrapped, so 270 is followed by 360.
            if (const auto preview = gridObj->GetChild(0)->GetComponent<ObjectEntity>()) {
                if (const auto part = preview->GetPart<ActorUIInteractivePart>())
                    currentYAngle = part->currentYAngle + 90;
            }
            return;
        case Menu::Edit_Mode_Close:
            if (const auto hub = InputHub()) hub->Send_Event_ChangeControlState(eControlState::Normal);
            return;
        default:
            return;
    }
}

// A menu other than Select_Seed replaces currentMenu only; a tool that is armed already stays
// armed.
void SnappingTarget::OnCropSeedEvent(const GameUserInputSystem::Event::UICropSeedEventData& data) {
    currentMenu = data.currentMenu;
    if (currentMenu != Menu::Select_Seed) return;
    enable_Find_EmptyField = true;
    cropSeedTID = data.ObjectTID;
}

void SnappingTarget::OnHarvestEvent(const GameUserInputSystem::Event::UIHarvestEventData& data) {
    currentMenu = data.currentMenu;
    if (currentMenu == Menu::Crop_Harvest) enable_Find_EmptyField = true;
}

// Passes the close on with destroy set if an object was being previewed or deployed. The mode then
// returns to None, so a second close reports nothing.
void SnappingTarget::OnUICloseEvent(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data) {
    if (data->cur_CloseMenu != Menu::Edit_Mode) return;
    if (buildingEditModeType == Define::Edit_Preview || buildingEditModeType == Define::Edit_Depoly) {
        SendTouchPosEventData(true);
    }
    buildingEditModeType = Define::None;
}

// The cell is the one saved at the last confirm or cancel of a preview, or (0, 0) before the
// first, while the position is that of the holder now.
void SnappingTarget::SendTouchPosEventData(bool destroy) {
    if (!TouchPosEvent) return;
    TouchPosEvent(std::vector<int>(m_Grid_Result.begin(), m_Grid_Result.end()), gridObj->Position(), currentYAngle,
                  destroy);
}

Handle<SnappingTarget> Snapping() {
    return Framework::GetGameSystem<SnappingTarget>();
}

}  // namespace Game
