// Moves the field object being edited: the object hangs under an invisible holder, and each finger movement in edit or
// buy mode puts the holder where a ray from the finger meets the ground, a plane or the top of a decoration. It also
// runs the seed and harvest drags of the crop windows over the crop fields.
#pragma once

#include <array>
#include <vector>

#include "field/map/input/game_user_input_system.h"
#include "framework/core/system_mono_base.h"
#include "ui/bus/ui_event.h"

namespace Platform {
struct RaycastHit;
class Camera;
}  // namespace Platform

namespace Game {

class ActorEntity;
class CustomCamera;
class FieldPickingController;
class GameEntitySystem;
class GameUserInputSystem;
class StructureEntity;
class TouchInputController;
class UIEventInteractiveSystem;
class UserAccountSystem;
class UserDatabase;

// Marks a field object as pickable, with the transform that picking moves.
class Actor_TouchPickablePart : public MonoBase {
public:
    static void Describe(Type<Actor_TouchPickablePart>& type);

    // Marks the entity's own node.
    void StartUp(const Handle<ActorEntity>& entity);

    EntityUID uid;
    Handle<Node> PickableTransform;
};

class SnappingTarget : public GameSystemMonoBase {
public:
    using Define = Define_UI::EditBuildingUIMenuType;

    void Startup();
    void Initialize() override;
    void LateUpdate() override;

    void SetGrabbedObject(const Handle<ActorEntity>& target);
    void PutObject(const Ray& ray);
    void SetSelectedFarmField(EntityUID buildingUID, int buildingID) {
        farmUID = buildingUID;
        farmTID = buildingID;
    }
    int Get_farmID() const { return farmTID; }
    bool IsDragAble() const { return dragable; }
    void SetDragAble(bool drag) { dragable = drag; }

    // _TilePos, _Vec3pos, _rotY, _destroy
    using inputTouchPosEventData = Handlers<std::vector<int>, Vector3, float, bool>;
    // emptyFieldTID: the planted field's entity id
    using inputCroppingEventData = Handlers<EntityUID>;
    // emptyFieldTID: the harvested crop's entity id
    using inputHarvestingEventData = Handlers<EntityUID>;

    inputTouchPosEventData TouchPosEvent;
    inputCroppingEventData CroppingEvent;
    inputHarvestingEventData HarvestingEvent;

    Handle<Node> gridObj;
    Handle<ActorEntity> currentGrabEntity;
    bool m_enabled_Snapping = false;
    Define buildingEditModeType = Define::None;
    Handle<Node> targetTransform;
    std::array<int, 2> m_Grid_Result{0, 0};
    float uiDistance = 180;
    bool dragable = false;
    int layer_mask = 0;
    EntityUID farmUID;
    int farmTID = 0;
    Define_UI::eMenu currentMenu{};
    int cropSeedTID = 0;
    bool enable_Find_EmptyField = false;
    bool cropSelectedFarm = false;
    float currentYAngle = 0;

protected:
    void _OnAddEventListener() override;
    void OnFinishLoading();
    void _OnRemoveEventListener() override;

private:
    using Menu = Define_UI::eMenu;

    void OnChangeControlState(const Ref<GameUserInputSystem::Event::ControlStateEventData>& data);
    void OnUIInteractiveEvent(const Ref<UIEvent::Event_UIEditPanelActiveData>& data);
    void OnObjectCreateEvent(const Ref<EventData>& data);
    // A menu button, or a seed or the harvest tool taken up in a crop window.
    void OnUIEvent(const Ref<EventData>& data);
    void OnMenuEvent(const GameUserInputSystem::Event::UIMenuBtnEventData& data);
    void OnCropSeedEvent(const GameUserInputSystem::Event::UICropSeedEventData& data);
    void OnHarvestEvent(const GameUserInputSystem::Event::UIHarvestEventData& data);
    void OnUICloseEvent(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data);
    void OnFingerDown(Vector3 pos, eControlState state);
    void OnFingerPress(Vector3 pos, bool isLongTap, eControlState state) {}
    void OnFingerUp();
    void OnDragStart(Vector3 pos, bool isLongTap, eControlState state) {}
    void OnDragUpdate(Vector3 start, Vector3 current, Vector3 correction, eControlState state);
    void OnDragStop(Vector3 pos, Vector3 momentum, eControlState state);

    Vector3 CheckOverBound(Vector3 point) const;
    void MoveUnderFinger(const Vector3& point, eControlState state);
    float FloorLift(const Platform::Camera& camera, const Vector3& point) const;
    bool PickObjectOnEditMode(const RaycastHit& hit);
    void PickOnTerrain(const Vector3& point, int layer);
    static Ray GetDownRay(const Vector3& point);
    void CropDrag(const Vector3& point);
    void SendTouchPosEventData(bool destroy);
    void ListenToTouches();

    Handle<CustomCamera> customCamera;
    Handle<TouchInputController> touchInputController;
    Handle<FieldPickingController> fieldPickingController;
    Handle<GameEntitySystem> gameEntitySystem;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Ref<UserDatabase> userDB;
    // Taken once the field has loaded.
    Handle<UserAccountSystem> userAccountSystem;
    bool m_IsListening = false;
};

// Empty while no field is loaded.
Handle<SnappingTarget> Snapping();

}  // namespace Game
