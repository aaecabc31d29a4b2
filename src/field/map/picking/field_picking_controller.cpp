/*
 * Filters the clicks that the touch controller reports, casts a ray for those that remain and
 * sends the result to the picking system through OnPickableTransformSelectedExtended. _OnAwake has
 * to run before _OnStart, since the subscription needs the touch controller found there, and
 * _OnDestroy takes back the subscriptions made on other objects. Input events from windows write
 * one shared lock flag, which is the first thing a click is checked against. A click that hits
 * nothing releases the camera instead of sending a pick.
 */
#include "field/map/picking/field_picking_controller.h"

#include "data/player/user_database.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "mainscreen/page/ui_global_panel.h"
#include "platform/canvas/event_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr float kRayLength = 500;
constexpr float kReleaseDistance = 15;

bool IsAny(Define_UI::eMenu menu, std::initializer_list<Define_UI::eMenu> menus) {
    return std::find(menus.begin(), menus.end(), menu) != menus.end();
}

}  // namespace

NEROVA_DESCRIBE(FieldPickingController, FIELDS(repeatEventSelectedOnClick));
NEROVA_COMPONENT(FieldPickingController);

void FieldPickingController::_OnAwake() {
    // With this set, tapping the same collider twice in a row sends two picks.
    repeatEventSelectedOnClick = true;
    customCamera = Node::FindComponent<CustomCamera>();
    if (!customCamera) Logger::Error("No NewCamera found in scene. script will not work without ");
    userDB = UserDB();
    if (!userDB) Logger::Error("No UserDB found in scene. script will not work without ");
    // The touch controller must sit on the same node as the custom camera; without it no click
    // arrives here.
    touchInputController = customCamera ? customCamera->GetNode()->GetComponent<TouchInputController>() : nullptr;
    if (!touchInputController) {
        Logger::Error("No TouchInputController found in scene. Please add this script to the node of the camera.");
    }
}

void FieldPickingController::_OnStart() {
    if (touchInputController) touchInputController->OnInputClick.Add(this, &FieldPickingController::OnInputClick);
    if (Framework::Get()) {
        if (const auto hub = InputEvents()) {
            hub->Event_UIButtonDown.Add(this, &FieldPickingController::OnButtonDown);
            hub->Event_UIMenuCloseEvent.Add(this, &FieldPickingController::OnMenuClose);
            hub->Event_OnUIInputPick.Add(this, &FieldPickingController::OnUIInputPick);
            hub->Event_OnUIInputEndDrag.Add(this, &FieldPickingController::OnUIInputEndDrag);
            hub->Event_TouchBlock.Add(this, &FieldPickingController::OnTouchBlock);
        }
    }
    objectPickingSystem = Framework::GetGameSystem<ObjectPickingSystem>();
    uiEventInteractiveSystem = UIBus();
    snappingTargetSystem = Snapping();
    gameEntitySystem = FieldEntities();
    if (const auto picking = objectPickingSystem) {
        // The picking system is named as the owner of this handler, because the method belongs to
        // it and not to this controller.
        OnPickableTransformSelectedExtended.Add(picking.Get(),
                                                &ObjectPickingSystem::OnPickableTransformSelectedExtended);
    }
    // Both objects exist from here on, and the two Send methods use them without a null check.
    myEvent = MakeRef<Event>();
    pickingObjectInfoEventData = MakeRef<Event::PickingObjectInfoEventData>();
}

void FieldPickingController::_OnDestroy() {
    if (touchInputController) touchInputController->OnInputClick.Remove(this, &FieldPickingController::OnInputClick);
    // The framework is checked again, so that a teardown without it doesn't reach for the hub.
    if (Framework::Get()) {
        if (const auto hub = InputEvents()) {
            hub->Event_UIButtonDown.Remove(this, &FieldPickingController::OnButtonDown);
            hub->Event_UIMenuCloseEvent.Remove(this, &FieldPickingController::OnMenuClose);
            hub->Event_OnUIInputPick.Remove(this, &FieldPickingController::OnUIInputPick);
            hub->Event_OnUIInputEndDrag.Remove(this, &FieldPickingController::OnUIInputEndDrag);
            hub->Event_TouchBlock.Remove(this, &FieldPickingController::OnTouchBlock);
        }
    }
    MonoBase::_OnDestroy();
}

int FieldPickingController::PickMask() const {
    int mask = Layers::Mask({"FieldObj", "FreeGift", "Big", "Small", "Medium", "LockTerrain", "Terrain", "PickingObj",
                             "Field", "Building"});
    // Decorations join the mask only while the global panel doesn't block touches; otherwise the
    // ray passes through them to what lies behind.
    if (!UIGlobalPanel::IsTouchBlock()) mask |= Layers::Mask({"Deco", "BuildingBio"});
    return mask;
}

Handle<Collider> FieldPickingController::PickAt(Vector2 screen) const {
    if (!customCamera) return nullptr;
    // Colliders farther than kRayLength from the start of the ray, or on a layer outside the mask,
    // count as no hit.
    const auto hit = Physics::Raycast(customCamera->mainCamera->ScreenPointToRay(screen), kRayLength, PickMask());
    return hit ? hit->collider : nullptr;
}

void FieldPickingController::OnInputClick(Vector3 position, bool isDoubleClick, bool isLongTap, eControlState state) {
    if (isLockController) return;
    // In the Buy state taps never pick, and neither do taps that the touch controller finds over a
    // window.
    if (state == eControlState::Buy || (touchInputController && touchInputController->IsUIOver())) return;
    const Handle<Collider> hit = PickAt(Vector2(position));
    // Leaving here or at the tutorial check has no effect on the selection, because the hit hasn't
    // been stored yet.
    if (EventSystem::IsPointerOverUI()) return;
    if (const auto tutorials = TutorialSystem::Get(); tutorials && tutorials->IsPlayingTutorial()) return;
    if (!hit) {
        // While the edit panel is open, a tap on empty ground leaves the camera on its target.
        // Interaction with the UI is switched back on in either case.
        if (!FindWindow("UIEditPanelWindow")) {
            if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, kReleaseDistance, {}, true);
        }
        if (const auto hub = InputHub()) hub->SetInteractableUI(true);
        return;
    }
    // The new collider is stored before the comparison, so previous holds the one from the last
    // pick. A tap that hit nothing doesn't clear it.
    const Handle<Collider> previous = std::exchange(CurSelectedCollider, hit);
    if (previous == CurSelectedCollider && !repeatEventSelectedOnClick) return;
    // One eventArgs object serves all picks, so a listener that keeps the reference will see it
    // change with the next tap.
    eventArgs->SelectedTransform = hit->GetNode();
    eventArgs->IsDoubleClick = isDoubleClick;
    eventArgs->IsLongTap = isLongTap;
    // The collider may sit on a child node, so the entity is searched for up the parents. If there
    // is none, actor is null and the picking system treats the pick as empty ground.
    eventArgs->actor = hit->GetNode()->GetComponentInParent<ActorEntity>(true);
    OnPickableTransformSelectedExtended(eventArgs);
}

void FieldPickingController::OnButtonDown(bool down) {
    // Releases are ignored; a press forgets the selection, so the next tap counts as new even when
    // repeats are off.
    if (!down) return;
    CurSelectedCollider = nullptr;
    CurrentlyDraggedPickable = nullptr;
}

void FieldPickingController::OnMenuClose(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data) {
    // Closing a menu outside this list leaves the lock as it is. The lock is a flag and not a
    // count, so closing the shop also lifts a lock that a crop drag or a touch block had set.
    if (IsAny(data->cur_CloseMenu,
              {Menu::Shop, Menu::LevelUp, Menu::Factory_A, Menu::ExpandWindow_Field, Menu::ExpandWindow_Storage,
               Menu::ExpandWindow_Building, Menu::Storage, Menu::Notice_NeedMaterial, Menu::Notice_NeedCash,
               Menu::Notice_MaxFishLimit, Menu::FishCreation, Menu::FishBook, Menu::Notice_CashBoost})) {
        isLockController = false;
    }
}

void FieldPickingController::OnUIInputPick(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    // The lock set here lasts until the drag of the same tools ends, a listed menu closes or
    // another call clears it.
    if (data->cur_Sel_Menu == Menu::Crop_Seed || data->cur_Sel_Menu == Menu::Crop_Harvest) isLockController = true;
}

void FieldPickingController::OnUIInputEndDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    if (data->cur_Sel_Menu == Menu::Crop_Seed || data->cur_Sel_Menu == Menu::Crop_Harvest) isLockController = false;
}

void FieldPickingController::Send_PickingObjectInfoEventData(EntityUID uid) {
    // The payload is reused for each call, so listeners should read the uid during the event
    // rather than keep the reference.
    pickingObjectInfoEventData->objUID = uid;
    pickingObjectInfoEventData->EditMenuType = Define_UI::EditBuildingUIMenuType::Edit_Created;
    myEvent->Event_PickingObjInfoEvent(pickingObjectInfoEventData);
}

void FieldPickingController::Send_Event_OnPickingRecipeObject() {
    myEvent->Event_PickingRecipeObject();
}

}  // namespace Game
