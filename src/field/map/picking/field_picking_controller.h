// Turns a tap on the field into a pick: one ray from the camera through the tap, the entity that owns the collider
// hit, handed to the picking system. It also holds the lock that keeps the field from picking while a seed or the
// harvest tool is dragged from its window, or a window blocks touches.
#pragma once

#include "field/map/input/game_user_input_system.h"
#include "framework/core/mono_base.h"
#include "framework/entity/entity_uid.h"

namespace Platform {
class Collider;
}

namespace Game {

class ActorEntity;
class Actor_TouchPickablePart;
class CustomCamera;
class GameEntitySystem;
class ObjectPickingSystem;
class SnappingTarget;
class TouchInputController;
class UIEventInteractiveSystem;
class UserDatabase;

struct PickableSelectedData {
    Handle<Node> SelectedTransform;
    bool IsDoubleClick = false;
    bool IsLongTap = false;
    Handle<ActorEntity> actor;
};

class FieldPickingController : public MonoBase {
public:
    struct Event : EventElement {
        struct PickingObjectInfoEventData : EventData {
            EntityUID objUID;
            Define_UI::EditBuildingUIMenuType EditMenuType{};
        };

        Handlers<Ref<PickingObjectInfoEventData>> Event_PickingObjInfoEvent;
        Handlers<> Event_PickingRecipeObject;
    };

    static void Describe(Type<FieldPickingController>& type);

    void IsLockController(bool locked) { isLockController = locked; }
    bool IsLocked() const { return isLockController; }
    void Send_PickingObjectInfoEventData(EntityUID uid);
    void Send_Event_OnPickingRecipeObject();
    // The collider that a tap at that point of the screen picks, or none.
    Handle<Collider> PickAt(Vector2 screen) const;

    Handlers<Ref<PickableSelectedData>> OnPickableTransformSelectedExtended;
    Handle<Collider> CurSelectedCollider;
    bool repeatEventSelectedOnClick = false;
    // The pickable this controller drags; nothing here sets it, and a button press clears it.
    Handle<Actor_TouchPickablePart> CurrentlyDraggedPickable;
    Ref<Event> myEvent;
    Ref<Event::PickingObjectInfoEventData> pickingObjectInfoEventData;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

private:
    using Menu = Define_UI::eMenu;

    void OnInputClick(Vector3 position, bool isDoubleClick, bool isLongTap, eControlState state);
    void OnButtonDown(bool down);
    void OnMenuClose(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data);
    void OnUIInputPick(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);
    void OnUIInputEndDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);
    void OnTouchBlock(bool block) { isLockController = block; }
    int PickMask() const;

    Ref<PickableSelectedData> eventArgs = MakeRef<PickableSelectedData>();
    bool isLockController = false;
    Handle<CustomCamera> customCamera;
    Handle<TouchInputController> touchInputController;
    Ref<UserDatabase> userDB;
    // Looked up when the controller starts.
    Handle<ObjectPickingSystem> objectPickingSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<SnappingTarget> snappingTargetSystem;
    Handle<GameEntitySystem> gameEntitySystem;
};

}  // namespace Game
