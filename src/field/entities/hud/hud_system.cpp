/*
 * Builds one canvas from a template and lends out widgets from a pool beneath it. Initialize fills
 * the pool, GetHud hands out a free widget or adds one, and FreeHud clears the follow target and
 * hides the widget so that it can be lent again. The event handlers switch uiRoot, which shows or
 * hides the whole set at once and leaves each widget's target alone.
 */
#include "field/entities/hud/hud_system.h"

#include "features/production/models/building_model.h"
#include "features/social/community/community_system.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "platform/canvas/canvas.h"
#include "ui/bus/ui_event.h"
#include "ui/widgets/ui_follow_target.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

constexpr const char* kRootTemplate = "GUI/HUD/HUDRoot_PGUI";
constexpr const char* kWidgetTemplate = "GUI/HUD/HUD_PGUI";
constexpr float kPlaneDistance = 100;

}  // namespace

// The order matters: LoadHudObject loops up to hudObjectCountAll, and AddWidget parents each
// widget to the uiRoot that LoadHudSystem sets. Clearing the list first keeps handles from an
// earlier run out of the new pool.
void HudSystem::Initialize() {
    _AddEventListener();
    hudObjList.clear();
    hudObjectCountAll = hudObjectCount;
    LoadHudSystem();
    LoadHudObject();
}

void HudSystem::LoadHudSystem() {
    const Handle<Node> root = GO::MakeSceneNodeFromTemplate(kRootTemplate, true);
    root->SetParent(GetNode());
    uiRoot = root;
    if (const auto canvas = root->GetComponent<Canvas>()) {
        if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) canvas->SetCamera(cameras->GetCamera());
        canvas->planeDistance = kPlaneDistance;
    }
}

void HudSystem::LoadHudObject() {
    for (int i = 1; i <= hudObjectCountAll; ++i) hudObjList.push_back(AddWidget(i, false));
}

Handle<Hud_PGUI> HudSystem::AddWidget(int number, bool isShown) {
    const Handle<Node> node = GO::MakeSceneNodeFromTemplate(kWidgetTemplate, true);
    node->SetName("HUD_PGUI_" + std::to_string(number));
    node->SetParent(uiRoot);
    node->SetLocalScale(Vector3(1));
    node->SetActive(isShown);
    return node->GetComponent<Hud_PGUI>();
}

Handle<Hud_PGUI> HudSystem::GetHud() {
    // An empty list means the pool was not loaded or has been cleared. It is not grown from here,
    // so callers must be ready for a null handle.
    if (hudObjList.empty()) {
        Logger::Error("Empty Object");
        return nullptr;
    }
    for (const auto& hud : hudObjList) {
        // Nothing marks the widget as taken here. It counts as free until it has a target, so the
        // caller must set one before the next GetHud or may be given the same widget again.
        if (hud && hud->IsFree()) {
            hud->GetNode()->SetActive(true);
            return hud;
        }
    }
    // Reached when every widget is in use: with 50 taken, the list and hudObjectCountAll both go
    // to 51. The pool doesn't shrink when widgets are freed.
    const Handle<Hud_PGUI> added = AddWidget(static_cast<int>(hudObjList.size()), true);
    hudObjList.push_back(added);
    hudObjectCountAll = static_cast<int>(hudObjList.size());
    return added;
}

void HudSystem::FreeHud(const Handle<Hud_PGUI>& hud) {
    if (!hud) return;
    // Clearing the target is what frees the widget; hiding it only takes it off the screen. It
    // stays in hudObjList, ready for GetHud.
    hud->uiFollow->Target = nullptr;
    hud->GetNode()->SetActive(false);
}

void HudSystem::FreeAll() {
    for (const auto& hud : hudObjList) FreeHud(hud);
}

void HudSystem::SetHudOnOff(int tableID, bool enable) {
    for (const auto& actor : FieldEntities()->EntitiesOf<ActorEntity>(eEntityType::Building)) {
        const auto model = actor->GetModel<BuildingModel>();
        if (!model || !model->BuildingData() || model->BuildingData()->typeID != tableID) continue;
        const auto part = actor->HudPart();
        if (part && part->hud) part->hud->NonButton_Layer->SetActive(enable);
        // The search ends at the first building of the type even if that one has no widget, so
        // others of the same type keep their state.
        return;
    }
}

void HudSystem::_OnAddEventListener() {
    const auto events = UIEvents();
    events->Event_HudActive.Add(this, &HudSystem::OnHudEvent);
    events->Event_UIEditPanelActive.Add(this, &HudSystem::OnUIInteractiveEvent);
    if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
        input->Event_UIMenuEvent.Add(this, &HudSystem::OnUIEvent);
    }
}

// Mirrors the Add calls one for one. A handler added there needs its Remove here, or the event
// would keep a listener on this system.
void HudSystem::_OnRemoveEventListener() {
    if (const auto events = UIEvents()) {
        events->Event_HudActive.Remove(this, &HudSystem::OnHudEvent);
        events->Event_UIEditPanelActive.Remove(this, &HudSystem::OnUIInteractiveEvent);
    }
    if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
        input->Event_UIMenuEvent.Remove(this, &HudSystem::OnUIEvent);
    }
}

void HudSystem::OnHudEvent(bool on) {
    // Keeps what was asked for, not what is shown: on a friend's field a call with true leaves
    // this true while uiRoot is hidden.
    enabledAllUI = on;
    // While a friend's field is shown the own field's entities are hidden and hear no replies, so their icons stay
    // away even when a window that leaves asks for the icons back; the way home shows them again.
    const auto community = CommunitySystem::Get();
    const bool shown = on && (!community || community->IsMyField());
    if (uiRoot && uiRoot->IsActiveSelf() != shown) uiRoot->SetActive(shown);
}

void HudSystem::OnUIInteractiveEvent(const Ref<EventData>& event) {
    const auto panel = event.As<UIEventPayloads::Event_UIEditPanelActiveData>();
    if (!panel || !uiRoot) return;
    // Any edit state other than None hides the widgets, and None brings them back.
    uiRoot->SetActive(panel->editState == Define_UI::EditBuildingUIMenuType::None);
}

void HudSystem::OnUIEvent(const Ref<EventData>& event) {
    const auto button = event.As<GameUserInputSystem::Event::UIMenuBtnEventData>();
    if (button && button->cur_Sel_Menu == Define_UI::eMenu::Edit_Mode_Close && uiRoot) uiRoot->SetActive(true);
}

}  // namespace Game
