// Decides what a tap on the field does once the picking controller has found what lies under the finger: fly the
// camera there and open the object's HUD window, claim a cleaning reward, show a short notice, grab a structure in edit
// mode, or announce the pick so that HUDs, windows and the camera react.
#pragma once

#include "data/rows/enums.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/field_picking_controller.h"
#include "framework/core/system_mono_base.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Game {

class ActorEntity;
class BuildingModel;
class FishModel;
class SnappingTarget;
class StructureEntity;
class UIEventInteractiveSystem;
class UserDatabase;

class ObjectPickingSystem : public GameSystemMonoBase {
public:
    struct Event : EventElement {
        // A send writes only the fields of its kind of pick; the others keep what the previous pick left.
        struct UIPickingObjEventData : EventData {
            Define_UI::eMenu cur_Sel_Menu{};
            Ref<BuildingModel> actorModel;
            Ref<FishModel> fishModel;
            Handle<ActorEntity> actorEntity;
            int current_State = 0;
            bool scrollLockEnabled = false;
        };

        void Send_UIPickingObjEventData(const Ref<UIPickingObjEventData>& data) const { Event_UIPickingObjEvent(data); }
        void Send_UIPikingFishObjEventData(int uid) const { Event_UIPikingFishObjEvent(uid); }
        // A pick made elsewhere, as when a camera flight to an object ends: a payload of its own.
        void Send_Picking(Define_UI::eMenu menu, const Handle<ActorEntity>& entity, bool scrollLock,
                          Ref<BuildingModel> building, Ref<FishModel> fish) const;

        Handlers<Ref<EventData>> Event_UIPickingObjEvent;
        Handlers<int> Event_UIPikingFishObjEvent;
    };

    static void Describe(Type<ObjectPickingSystem>& type);
    // The HUD menu that a picked building of that type opens; none for the stone and the kinds without one.
    static Define_UI::eMenu MenuOf(eBuildingType type);

    void Initialize() override {}
    void PreClear() override {}
    void Clear() override {}

    void OnPickableTransformSelectedExtended(const Ref<PickableSelectedData>& pick);
    Handle<ActorEntity> Get_CurrentSelctedActor() const { return actor; }
    // Whether a friend's field lets the entity be picked.
    bool IsTouchAvailable(const Handle<ActorEntity>& entity) const;
    // Records on the touch-input controller that input is held by an area of the interface.
    void SetInputOnLockedArea(bool locked);

    Ref<Event> myEvent;
    Ref<Event::UIPickingObjEventData> pickingObjectEventData;
    Handle<ActorEntity> actor;
    Handle<StructureEntity> structureEntity;
    eControlState curControlState = eControlState::Normal;
    // The trace overlay, where a scene gives it its texts: an introduction for a while, and a line for each touch the
    // touch-input controller reports.
    Handle<Text> textInfo;
    Handle<Text> textDetail;
    float introTextOnScreenTime = 5;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnRemoveEventListener() override;

private:
    using Menu = Define_UI::eMenu;

    bool IsMyField() const;
    void WatchModePick(const Ref<PickableSelectedData>& pick);
    void PickFish(const Handle<ActorEntity>& fish);
    void PickFishBot(const Handle<ActorEntity>& bot);
    void PickPollution(const Handle<ActorEntity>& pollution);
    void PickGiftBox(const Handle<ActorEntity>& box);
    void PickStructure(const Handle<StructureEntity>& structure, bool isLongTap);
    bool PassesAreaGate(const BuildingModel& model, bool checkTutorial) const;
    void StructurePopupAction();
    void AnnounceFish();
    void ShowHud(Menu menu, bool shaderEvent);
    void FlightLock(const Handle<Node>& target);
    void Follow(const Handle<Node>& target, float distance, Action<> end, bool closeAll);
    void Announce();
    void OnMenuClose(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data);
    void OnControlState(const Ref<GameUserInputSystem::Event::ControlStateEventData>& data);

    void ShowInfoText(const std::string& text);
    Routine HideInfoText();
    void SetTextDetail(const std::string& text);

    Handle<FieldPickingController> fieldPickingController;
    Handle<class TouchInputController> touchInputController;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Ref<UserDatabase> userDB;
    Handle<SnappingTarget> snappingTargetSystem;
    bool m_LastPickWasLongTap = false;
    RoutineHandle infoTextTimer;
};

}  // namespace Game
