// The appreciation mode: a second camera orbits a random fish, or the stone, in place of the field camera while
// "UIViewWindow" shows; the mode begins at the free-view menu and ends when that menu closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "data/rows/enums.h"
#include "field/entities/actor/actor.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/system_mono_base.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Camera;
class Collider;
class Slider;
class Text;
}  // namespace Platform

namespace Game {

class UIEventInteractiveSystem;

class NRVW_FingerEvents;
class OrbitCamera;
class ParticleController;

class AppreciationModeSystem : public GameSystemMonoBase {
public:
    NEROVA_NESTED_ENUM(eViewState, None, FreeView, TargetView, RideView);
    NEROVA_NESTED_ENUM(eAppreciationState, None, MODE_ON, MODE_OFF, Feed, Decoy, Banish);

    struct Event : EventElement {
        struct UIObjEventData : EventData {
            Define_UI::eMenu cur_Sel_Menu{};
            Handle<Node> actorModel;
        };
        struct UIMenuEventData : EventData {
            Define_UI::eMenu cur_Sel_Menu{};
        };
        // Each listener hands over a routine for the mode's beginning.
        class Handle_BeginRoutine {
        public:
            template <class Owner>
            void Add(Owner* owner, Routine (Owner::*method)()) {
                m_Listeners.push_back({Handle<Object>(owner), [owner, method] { return (owner->*method)(); }});
            }
            template <class Owner>
            void Remove(Owner* owner, Routine (Owner::*)()) {
                std::erase_if(m_Listeners, [&](const Listener& each) { return each.owner.Get() == owner; });
            }
            // The routine of the first listener that is still alive, or none.
            std::optional<Routine> Invoke() const;

        private:
            struct Listener {
                Handle<Object> owner;
                std::function<Routine()> make;
            };
            std::vector<Listener> m_Listeners;
        };

        void Send_UIObjEventData(const Ref<UIObjEventData>& data) const { Event_UIObjEvent(data); }
        void Send_UIMenuEventDAta(const Ref<UIMenuEventData>& data) const { Event_UIMenuEvent(data); }
        void Send_Event_HUD(bool on) const { Event_HudActive(on); }
        void Send_OnMoveEvent(float x, float y, float z) const { Event_OnMove(Vector3(x, y, z)); }
        void Send_OnClickEvent(float x, float y) const { Event_OnClick(Vector2(x, y)); }
        void Send_OnClickEndEvent(float x, float y) const { Event_OnClickEnd(Vector2(x, y)); }
        void Send_OnClickWorld(float x, float y, float z) const {}

        Handlers<Ref<UIObjEventData>> Event_UIObjEvent;
        Handlers<Ref<UIMenuEventData>> Event_UIMenuEvent;
        Handlers<bool> Event_HudActive;
        Handlers<Vector3> Event_OnMove;
        Handlers<Vector2> Event_OnClick;
        Handlers<Vector2> Event_OnClickEnd;
        Handle_BeginRoutine Event_BeginRoutine;
    };

    void Initialize() override;

    void BeginMode();
    void SynchronizeCamera();
    void ChangeAppreciationView(eViewState view);
    void SetCameraTargetObjcet(const Handle<Collider>& collider);
    void PlayDecoyEffect(float x, float y);
    void DragDecoyEffect(float x, float y);
    void StopDecoyEffect();
    Ray GetRayFromModeCamera(float x, float y) const;
    bool ToggleCurrentState(Actor::eState state) const { return state == current_State; }
    void ResetSelectedMode() { current_State = Actor::eState::None; }
    Handle<Camera> MainCamera();

    std::string resourceFullPath = "AppreciationMode/AppreciationModeCamera";
    std::string uifxRootResourcePath = "AppreciationMode/AppreciationUIFxRoot";
    Handle<Camera> myModeCamera;
    Handle<Node> _cachedCameraTransform;
    Handle<OrbitCamera> orbitCamera;
    Handle<Node> uifxRoot;
    Handle<ParticleController> uiDecoyParticle;
    eViewState current_ViewState = eViewState::None;
    eAppreciationState appreciationMode = eAppreciationState::None;
    Actor::eState current_State = Actor::eState::None;
    Ref<Event> myEvent;
    Handle<UIEventInteractiveSystem> uiEvenetInteractiveSystem;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void InitializeCamera();
    void InitEventData();
    void TakeDecoyEffect();
    Routine AppreciationModeBeginRoutine();
    Routine Send_BeginRoutine();
    void ShowModeView(bool mode);
    void MoveDecoy(float x, float y);
    void OnUIEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);
    void OnUICloseEvent(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data);

    Handle<Camera> _mainCamera;
};

// The window of the appreciation mode: a tooltip, the close button, and three sliders for the gesture thresholds.
class UIViewWindow : public PopupUI {
public:
    static void Describe(Type<UIViewWindow>& type);

    void OnClickToolTip();
    void OnClickClose();
    // The back key leaves the view as the close button does, so that the field and its buttons come back.
    void OnClickBtnClose() override { OnClickClose(); }
    // Whatever hides the view (a window that closes them all, a scene change) ends the mode with it, so that the
    // field camera and the main screen's buttons come back.
    void Hide(const Values& values = {}) override;
    void ChangeTouchTimeValue(float value);
    void ChangePinchValue(float value);
    void ChangeTouchDistanceValue(float value);

    Handle<Slider> slider_TouchTime;
    Handle<Slider> slider_PinchDistance;
    Handle<Slider> slider_TouchDistance;
    Handle<Text> tmp_Resolution;
    Handle<Text> tmp_TouchTime;
    Handle<Text> tmp_PinchDistance;
    Handle<Text> tmp_PinchResultValue;
    Handle<Text> tmp_TouchDistance;
    Handle<Text> tmp_DistanceResultValue;
    Handle<Node> firstShowFade;
    Handle<Node> tooltipFadeIn;
    Handle<Node> tooltipFadeOut;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    static void Replay(const Handle<Node>& fade);
    static std::string SliderText(float value);
    // Stops the fade where it ends.
    static void Settle(const Handle<Node>& fade);
    void LeaveTheMode();

    Handle<NRVW_FingerEvents> fingerEvent;
    Handle<GameUserInputSystem> gameUserInputSystem;
    bool isOnTooltip = false;
    bool isLeaving = false;
    Vector2 screenScale{0};
};

}  // namespace Game
