// The field's hub for input that starts in the interface: menu buttons, window closes, drags of icons, the seed and
// harvest tools, the control state and the flag that lets buttons react at all. It decides nothing: each send fills
// one reused payload and hands it to every handler at once, so a handler reads it during the call and keeps nothing.
#pragma once

#include <vector>

#include "base/enum_names.h"
#include "framework/core/event.h"
#include "framework/core/system_mono_base.h"
#include "platform/canvas/pointer.h"
#include "platform/core/values.h"
#include "ui/define_ui.h"

namespace Game {

// What a tap on the field may do. The hub announces it; each listener keeps its own copy.
NEROVA_ENUM(eControlState, Normal, Edit, Buy, Crop);

class GameUserInputSystem : public GameSystemMonoBase {
public:
    using eMenu = Define_UI::eMenu;

    struct Event : EventElement {
        struct UIMenuBtnEventData : EventData {
            eMenu cur_Sel_Menu{};
            Values parameters;
        };
        struct UIMenuCloseEventData : EventData {
            eMenu cur_CloseMenu{};
            bool isCloseAll = false;
            Values parameters;
        };
        struct UICropSeedEventData : EventData {
            eMenu currentMenu{};
            Handle<Node> uiObject;
            int ObjectTID = 0;
        };
        struct UIHarvestEventData : EventData {
            eMenu currentMenu{};
            Handle<Node> uiObject;
        };
        struct UIObjEventData : EventData {
            eMenu cur_Sel_Menu{};
            int objTID = 0;
            Vector3 pos{0};
            bool centerPos = false;
        };
        struct ControlStateEventData : EventData {
            eControlState controlState{};
        };
        struct UIInputControlEventData : EventData {
            eMenu cur_Sel_Menu{};
            Ref<PointerEvent> pointerData;
        };

        void Send_UIButtonDown(bool down) const { Event_UIButtonDown(down); }
        void Send_UIMenuBtnEventData(const Ref<UIMenuBtnEventData>& data) const { Event_UIMenuEvent(data); }
        void Send_UIMenuCloseEvent(const Ref<UIMenuCloseEventData>& data) const { Event_UIMenuCloseEvent(data); }
        void Send_TouchBlock(bool block) const { Event_TouchBlock(block); }
        void Send_UICropSeedEventData(const Ref<UICropSeedEventData>& data) const { Event_UICropSeedEvent(data); }
        void Send_UIHarvestEventData(const Ref<UIHarvestEventData>& data) const { Event_UIHarvestEvent(data); }
        void Send_UIObjEventData(const Ref<UIObjEventData>& data) const { Event_UIObjEvent(data); }
        void Send_Event_ChangeControlState(const Ref<ControlStateEventData>& data) const {
            Event_ChangeControlType(data);
        }
        void Send_Event_OnEditSameObject(bool same) const { Event_OnEditSameObject(same); }
        void Send_Event_OnUIInputPick(const Ref<UIInputControlEventData>& data) const { Event_OnUIInputPick(data); }
        void Send_Event_OnUIInputRelease(const Ref<UIInputControlEventData>& data) const {
            Event_OnUIInputRelease(data);
        }
        void Send_Event_OnUIInputDown(const Ref<UIInputControlEventData>& data) const { Event_OnUIInputDown(data); }
        void Send_Event_OnUIInputBeginDrag(const Ref<UIInputControlEventData>& data) const {
            Event_OnUIInputBeginDrag(data);
        }
        void Send_Event_OnUIInputDrag(const Ref<UIInputControlEventData>& data) const { Event_OnUIInputDrag(data); }
        void Send_Event_OnUIInputEndDrag(const Ref<UIInputControlEventData>& data) const {
            Event_OnUIInputEndDrag(data);
        }

        Handlers<bool> Event_UIButtonDown;
        Handlers<Ref<UIMenuBtnEventData>> Event_UIMenuEvent;
        Handlers<Ref<UIMenuCloseEventData>> Event_UIMenuCloseEvent;
        Handlers<bool> Event_TouchBlock;
        Handlers<Ref<UICropSeedEventData>> Event_UICropSeedEvent;
        Handlers<Ref<UIHarvestEventData>> Event_UIHarvestEvent;
        Handlers<Ref<UIObjEventData>> Event_UIObjEvent;
        Handlers<Ref<ControlStateEventData>> Event_ChangeControlType;
        Handlers<bool> Event_OnEditSameObject;
        Handlers<Ref<UIInputControlEventData>> Event_OnUIInputPick;
        Handlers<Ref<UIInputControlEventData>> Event_OnUIInputRelease;
        Handlers<Ref<UIInputControlEventData>> Event_OnUIInputDown;
        Handlers<Ref<UIInputControlEventData>> Event_OnUIInputBeginDrag;
        Handlers<Ref<UIInputControlEventData>> Event_OnUIInputDrag;
        Handlers<Ref<UIInputControlEventData>> Event_OnUIInputEndDrag;
    };

    void Initialize() override;

    void Send_ButtonEventDown();
    void Send_MenuBtnEvent(eMenu menu, const Values& parameters = {});
    void Send_MenuCloseEvent(eMenu menu, bool isCloseAll = false, const Values& parameters = {});
    void Send_CropSeedEvent(int seedTID, const Handle<Node>& uiObject);
    void Send_HarvestEvent(const Handle<Node>& uiObject);
    // Without a position the payload's is the origin; with one, its first three values.
    void Send_UIObjEventData(eMenu menu, int objTID, bool centerPos, const std::vector<float>* pos = nullptr);
    void Send_Event_ChangeControlState(eControlState state);
    void Send_Event_OnEditSameObject(bool same);
    void Send_Event_OnUIInputPick(eMenu menu, const Ref<PointerEvent>& pointer = nullptr);
    void Send_Event_OnUIInputRelease(eMenu menu, const Ref<PointerEvent>& pointer = nullptr);
    void Send_Event_OnUIInputDown(eMenu menu, const Ref<PointerEvent>& pointer = nullptr);
    void Send_Event_OnUIInputBeginDrag(eMenu menu, const Ref<PointerEvent>& pointer = nullptr);
    void Send_Event_OnUIInputDrag(eMenu menu, const Ref<PointerEvent>& pointer = nullptr);
    void Send_Event_OnUIInputEndDrag(eMenu menu, const Ref<PointerEvent>& pointer = nullptr);

    // Buttons ignore presses while this is off; whoever clears it sets it again when its action ends.
    void SetInteractableUI(bool interactable) { m_isInteractableUI = interactable; }
    bool IsInteractableUI() const { return m_isInteractableUI; }

    Ref<Event> myEvent;
    Ref<Event::UIMenuBtnEventData> menuBtnData;
    Ref<Event::UIObjEventData> objBtnData;
    Ref<Event::UICropSeedEventData> cropSelectData;
    Ref<Event::UIHarvestEventData> harvestData;
    Ref<Event::ControlStateEventData> controlStateEventData;
    Ref<Event::UIMenuCloseEventData> menuCloseData;
    Ref<Event::UIInputControlEventData> uiInputControlData;
    bool m_isInteractableUI = true;

private:
    void SendInputControl(const Handlers<Ref<Event::UIInputControlEventData>>& list, eMenu menu,
                          const Ref<PointerEvent>& pointer);
};

// Empty while no field is loaded.
Handle<GameUserInputSystem> InputHub();
// The hub's events, or nothing while no field is loaded.
Ref<GameUserInputSystem::Event> InputEvents();

}  // namespace Game
