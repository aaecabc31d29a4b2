/*
 * Lets the player look at the field through a second camera, and holds the window that tunes its
 * touch controls. BeginMode copies the field camera's view, picks something to look at and swaps
 * the cameras; menu events then move between the free, target and ride views, and their close
 * events step back one view at a time until the field's camera returns. The rig has to be built
 * before the camera is looked up, and the camera before its listeners are added. The window writes
 * its slider values straight into the finger events found above the orbit camera, and sends the
 * close event that ends the mode.
 */
#include "field/map/appreciation/appreciation_mode_system.h"

#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"

#include "data/tables/fx_table.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/models/fish_model.h"
#include "features/production/entities/structure_entity.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/appreciation/nrvw_finger_events.h"
#include "field/map/appreciation/orbit_camera.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/text.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

using Menu = Define_UI::eMenu;

constexpr int kDecoyEffect = 10004;
constexpr float kDecoyScale = 1.5f;
// The cut scene named to the bus as the mode closes; nothing in the field acts on it.
constexpr char kLeavingCutScene[] = "CutScene_4";

}  // namespace

// Only the first listener whose owner still exists is asked for a routine; those after it are
// passed over. No such listener gives an empty result, and the mode then begins without waiting.
std::optional<Routine> AppreciationModeSystem::Event::Handle_BeginRoutine::Invoke() const {
    for (const Listener& each : m_Listeners) {
        if (each.owner) return each.make();
    }
    return std::nullopt;
}

void AppreciationModeSystem::Initialize() {
    // The rig joins this node before InitializeCamera runs, as the camera is searched for among
    // the children.
    if (const Handle<Node> rig = GO::MakeSceneNodeFromTemplate(resourceFullPath, true))
        rig->SetParent(GetNode(), false);
    if (const Handle<Node> root = GO::MakeSceneNodeFromTemplate(uifxRootResourcePath, true)) {
        root->SetParent(GetNode(), false);
        uifxRoot = root;
        if (const auto canvas = root->GetComponent<Canvas>()) {
            // The effects' canvas is drawn through the interface's camera, not through the mode's
            // own.
            if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) canvas->SetCamera(cameras->GetCamera());
            canvas->planeDistance = 0;
        }
    }
    InitializeCamera();
    // Follows InitializeCamera because it needs the orbit camera found there.
    InitEventData();
    appreciationMode = eAppreciationState::MODE_OFF;
}

void AppreciationModeSystem::InitializeCamera() {
    // The mode's camera starts where the field's does.
    myModeCamera = GetNode()->GetComponentInChildren<Camera>(true);
    if (myModeCamera) {
        _cachedCameraTransform = myModeCamera->GetNode();
        if (const Handle<Camera> main = MainCamera()) {
            myModeCamera->GetNode()->SetPosition(main->GetNode()->Position());
            myModeCamera->GetNode()->SetRotation(main->GetNode()->Rotation());
        }
        // May stay empty if the rig has no such component, so each use of it tests the handle
        // first.
        orbitCamera = myModeCamera->GetNode()->GetComponent<OrbitCamera>();
        // Off until ShowModeView turns it on; otherwise two cameras would be active from the
        // start.
        myModeCamera->GetNode()->SetActive(false);
    }
    // Copies the field of view as well, which the lines above leave out. Without one of the
    // cameras it does nothing.
    SynchronizeCamera();
}

void AppreciationModeSystem::InitEventData() {
    myEvent = Framework::MakeEvent<Event>(true);
    if (orbitCamera) orbitCamera->AddEventListner();
}

void AppreciationModeSystem::_OnStart() {
    uiEvenetInteractiveSystem = UIBus();
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuEvent.Add(this, &AppreciationModeSystem::OnUIEvent);
        hub->Event_UIMenuCloseEvent.Add(this, &AppreciationModeSystem::OnUICloseEvent);
    }
    // Needs the effects' root from Initialize, since the decoy hangs under that root's first
    // child.
    TakeDecoyEffect();
}

// If the effect system, the table row, the root or its child is missing, the handle stays as it
// was. The decoy methods do nothing while it is empty.
void AppreciationModeSystem::TakeDecoyEffect() {
    const auto effects = Effects();
    const auto table = Framework::RequireTable<FXTable>();
    const auto row = table->GetEffectData(kDecoyEffect);
    if (effects && row && uifxRoot && uifxRoot->ChildCount() > 0) {
        uiDecoyParticle = effects->GetEffect(row);
        if (uiDecoyParticle) {
            uiDecoyParticle->GetNode()->SetParent(uifxRoot->GetChild(0), false);
            uiDecoyParticle->GetNode()->SetLocalScale(Vector3(kDecoyScale));
            // Stopped at once, so that the effect waits for PlayDecoyEffect.
            uiDecoyParticle->Stop();
        }
    }
}

// Takes back what _OnStart and InitEventData registered, and only then lets the base class finish.
void AppreciationModeSystem::_OnDestroy() {
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuEvent.Remove(this, &AppreciationModeSystem::OnUIEvent);
        hub->Event_UIMenuCloseEvent.Remove(this, &AppreciationModeSystem::OnUICloseEvent);
    }
    if (orbitCamera) orbitCamera->RemoveEventListner();
    GameSystemMonoBase::_OnDestroy();
}

Handle<Camera> AppreciationModeSystem::MainCamera() {
    // Kept after it is first found, so ShowModeView can turn on again the very camera it turned
    // off, without a new search.
    if (!_mainCamera) _mainCamera = Camera::Main();
    return _mainCamera;
}

// Lays the mode's camera exactly over the field's: done when the mode begins, so the picture does
// not jump, and again when it ends.
void AppreciationModeSystem::SynchronizeCamera() {
    const Handle<Camera> main = MainCamera();
    if (!myModeCamera || !main) return;
    myModeCamera->fieldOfView = main->fieldOfView;
    myModeCamera->GetNode()->SetPosition(main->GetNode()->Position());
    myModeCamera->GetNode()->SetRotation(main->GetNode()->Rotation());
}

void AppreciationModeSystem::BeginMode() {
    // Every build of a field removes all effects, the decoy among them, so a mode that finds it gone takes it again.
    if (!uiDecoyParticle) TakeDecoyEffect();
    // Before the view changes, because ChangeAppreciationView sets the target and switches to the
    // mode's camera.
    SynchronizeCamera();
    ChangeAppreciationView(eViewState::FreeView);
    // Runs alongside: the view has already changed while the mode counts as on only once the begin
    // routine has ended.
    StartRoutine(AppreciationModeBeginRoutine());
    if (const auto bus = UIBus()) bus->Send_Event_OnChangeCamera(Menu::FreeView, myModeCamera);
}

Routine AppreciationModeSystem::AppreciationModeBeginRoutine() {
    // With no listener there is nothing to wait for, and MODE_ON follows directly.
    co_await Send_BeginRoutine();
    appreciationMode = eAppreciationState::MODE_ON;
}

Routine AppreciationModeSystem::Send_BeginRoutine() {
    if (!myEvent) co_return;
    std::optional<Routine> begin = myEvent->Event_BeginRoutine.Invoke();
    if (begin) co_await std::move(*begin);
}

// Switches the two cameras in opposite directions and the HUD with the field's own, so the picture
// always comes from one side or the other.
void AppreciationModeSystem::ShowModeView(bool mode) {
    if (myModeCamera) myModeCamera->GetNode()->SetActive(mode);
    if (const Handle<Camera> main = MainCamera()) main->GetNode()->SetActive(!mode);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(!mode);
}

// Each view but the free one keeps or clears the target: target and ride views go on with what the
// orbit camera already has, and leaving clears it.
void AppreciationModeSystem::ChangeAppreciationView(eViewState view) {
    current_ViewState = view;
    switch (view) {
        case eViewState::FreeView: {
            Handle<Node> target;
            // On a friend's field the view looks at the friend's fish.
            const auto community = CommunitySystem::Get();
            const bool visiting = community && !community->IsMyField();
            const auto core = FieldCore();
            // Without a core neither choice gives a world, and the stone is looked for instead of
            // a fish.
            const auto world = visiting && core ? core->GetCurrModeModel() : HomeWorld();
            const Handle<GameEntitySystem> entities =
                visiting ? Handle<GameEntitySystem>(FriendEntitySystem::Get()) : FieldEntities();
            if (world && entities && !world->fishModelList.empty()) {
                // Relies on Range leaving out its upper bound: with three fish it may give 0, 1 or
                // 2, and each is a valid index.
                const int pick = Random::Range(0, static_cast<int>(world->fishModelList.size()));
                // If the chosen fish has no entity, the target stays empty; the stone stands in
                // only when there is no world or no fish in it.
                if (const auto fish = entities->FindEntity(world->fishModelList.at(pick)->uid))
                    target = fish->GetNode();
            } else if (entities) {
                if (const auto stone = entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>()) {
                    target = stone->AttachPoint(ePosition::Center);
                }
            }
            if (orbitCamera) orbitCamera->SetCameraTarget(target);
            ShowModeView(true);
            return;
        }
        case eViewState::TargetView:
        case eViewState::RideView:
            ShowModeView(true);
            return;
        default:
            // The mode's camera is laid over the field's again before the target is dropped and
            // the cameras change places.
            SynchronizeCamera();
            if (orbitCamera) orbitCamera->SetCameraTarget(nullptr);
            ShowModeView(false);
            return;
    }
}

void AppreciationModeSystem::OnUIEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    switch (data->cur_Sel_Menu) {
        case Menu::FreeView:
            ChangeAppreciationView(eViewState::FreeView);
            return;
        case Menu::TargetFollow:
            ChangeAppreciationView(eViewState::TargetView);
            return;
        case Menu::RideView:
            ChangeAppreciationView(eViewState::RideView);
            return;
        // Other menus come through the same event and must leave the view alone.
        default:
            return;
    }
}

// Steps back one level at a time: ride view to target view, target view to free view, and free
// view out of the mode.
void AppreciationModeSystem::OnUICloseEvent(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data) {
    switch (data->cur_CloseMenu) {
        case Menu::FreeView:
            appreciationMode = eAppreciationState::MODE_OFF;
            ChangeAppreciationView(eViewState::None);
            // Back to None, the only state in which SetCameraTargetObjcet accepts a new target.
            current_State = Actor::eState::None;
            if (uiDecoyParticle) uiDecoyParticle->GetNode()->SetActive(false);
            if (orbitCamera) orbitCamera->InitCameraData();
            if (const auto bus = UIBus()) {
                // Tells the listeners that the field's camera is in use again, the counterpart of
                // the event BeginMode sends.
                bus->Send_Event_OnChangeCamera(Menu::NormalView, MainCamera());
                bus->Send_UIPlayCutSceneEvent(Menu::None, kLeavingCutScene);
            }
            return;
        case Menu::TargetFollow:
            // Returning to the free view chooses a target afresh, so the camera may turn to
            // another fish than before.
            ChangeAppreciationView(eViewState::FreeView);
            return;
        case Menu::RideView:
            ChangeAppreciationView(eViewState::TargetView);
            return;
        default:
            return;
    }
}

// Ignored while current_State is anything but None, or without a collider.
void AppreciationModeSystem::SetCameraTargetObjcet(const Handle<Collider>& collider) {
    if (current_State != Actor::eState::None || !collider) return;
    Handle<Node> target = collider->GetNode();
    if (const auto structure = collider->GetNode()->GetComponent<StructureEntity>()) {
        // A structure is viewed around its centre point if it has one; otherwise the collider's
        // own node is the target.
        if (const Handle<Node> centre = structure->AttachPoint(ePosition::Center)) target = centre;
    }
    // Set before the change of view, as the target view takes whatever target the orbit camera
    // holds.
    if (orbitCamera) orbitCamera->SetCameraTarget(target);
    ChangeAppreciationView(eViewState::TargetView);
    if (const auto hub = InputHub()) hub->Send_MenuBtnEvent(Menu::TargetFollow);
}

void AppreciationModeSystem::MoveDecoy(float x, float y) {
    if (!uiDecoyParticle) return;
    // The point is scaled to the interface's size: with a ratio of 2, the point 10, 5 lands at 20,
    // 10. Depth stays 0.
    uiDecoyParticle->GetNode()->SetLocalPosition(Vector3(x, y, 0) * UIFieldRootPageWindow::relativeUIAspectRatio);
}

void AppreciationModeSystem::PlayDecoyEffect(float x, float y) {
    if (!uiDecoyParticle) return;
    // StopDecoyEffect and leaving the mode switch the node off, so it has to be on again before
    // the effect plays.
    uiDecoyParticle->GetNode()->SetActive(true);
    uiDecoyParticle->Play(false);
    MoveDecoy(x, y);
}

// Only moves the effect; it does not start one that is not playing.
void AppreciationModeSystem::DragDecoyEffect(float x, float y) {
    MoveDecoy(x, y);
}

void AppreciationModeSystem::StopDecoyEffect() {
    if (!uiDecoyParticle) return;
    uiDecoyParticle->Stop();
    uiDecoyParticle->GetNode()->SetActive(false);
}

// Takes a point on the screen. The mode's camera must have been found, so this is for use after
// Initialize.
Ray AppreciationModeSystem::GetRayFromModeCamera(float x, float y) const {
    return myModeCamera->ScreenPointToRay(Vector2(x, y));
}

// The window.

NEROVA_DESCRIBE(UIViewWindow,
                FIELDS(slider_TouchTime, slider_PinchDistance, slider_TouchDistance, tmp_Resolution, tmp_TouchTime,
                       tmp_PinchDistance, tmp_PinchResultValue, tmp_TouchDistance, tmp_DistanceResultValue,
                       firstShowFade, tooltipFadeIn, tooltipFadeOut),
                METHODS(OnClickToolTip, OnClickClose, ChangeTouchTimeValue, ChangePinchValue,
                        ChangeTouchDistanceValue));
NEROVA_COMPONENT(UIViewWindow);

// The colour is reset before the tween starts, so each replay runs from the beginning. A node
// without the tween is simply shown.
void UIViewWindow::Replay(const Handle<Node>& fade) {
    if (!fade) return;
    fade->SetActive(true);
    if (const auto kinet = fade->GetComponent<KinetAlpha>()) {
        kinet->ResetColor();
        kinet->Kinet();
    }
}

void UIViewWindow::AddEventListener() {
    PopupUI::AddEventListener();
    // Kept for LeaveTheMode, which sends its close event through it.
    gameUserInputSystem = InputHub();
}

void UIViewWindow::Open(const Values& values) {
    // Counts as the first showing when no values are given or the first is missing; only an
    // explicit false keeps the opening fade hidden.
    const bool first = values.IsEmpty() || values.GetOr(0, true);
    if (first) {
        Replay(firstShowFade);
    } else if (firstShowFade) {
        firstShowFade->SetActive(false);
    }
    // The tip is hidden at each showing, as its flag says.
    if (const auto in = tooltipFadeIn ? tooltipFadeIn->GetComponent<KinetAlpha>() : nullptr) in->KillTween();
    // The fade-out is taken straight to its final alpha without playing, which agrees with
    // isOnTooltip being false from here on.
    Settle(tooltipFadeOut);
    isOnTooltip = false;
    // Lowered at each opening, or the next close would not send its event.
    isLeaving = false;
    const auto system = Framework::GetGameSystem<AppreciationModeSystem>();
    fingerEvent = system && system->orbitCamera
                      ? system->orbitCamera->GetNode()->GetComponentInParent<NRVW_FingerEvents>(true)
                      : nullptr;
    // Half the screen each way, so 1920 by 1080 gives 960 and 540. It must be set before the
    // Change methods below, which multiply by its length.
    screenScale = Vector2(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    if (tmp_Resolution)
        tmp_Resolution->SetText(fmt::format("Current Resolution : {0}x{1}", screenScale.x, screenScale.y));
    // Without finger events there are no values to show, so sliders and texts stay as they are.
    if (!fingerEvent) return;
    if (slider_TouchTime) slider_TouchTime->SetValue(fingerEvent->minimumAge);
    if (slider_PinchDistance) slider_PinchDistance->SetValue(fingerEvent->maximumMovement);
    if (slider_TouchDistance) slider_TouchDistance->SetValue(fingerEvent->maximumDistance);
    // Called directly as well as through the sliders, so the texts are filled even if a slider is
    // missing or its value does not change.
    ChangeTouchTimeValue(fingerEvent->minimumAge);
    ChangePinchValue(fingerEvent->maximumMovement);
    ChangeTouchDistanceValue(fingerEvent->maximumDistance);
}

// Stops the tween and puts the alpha at the value the tween was heading for, as if it had played
// to its end.
void UIViewWindow::Settle(const Handle<Node>& fade) {
    const auto kinet = fade ? fade->GetComponent<KinetAlpha>() : nullptr;
    if (!kinet) return;
    kinet->KillTween();
    if (kinet->canvasGroup) kinet->canvasGroup->SetAlpha(kinet->targetAlpha);
}

// The flag chooses the direction: the first tap after opening plays the fade-in, the second the
// fade-out, and so on.
void UIViewWindow::OnClickToolTip() {
    // Both fades move the one tip: the one going the other way stops, so that a quick second tap does not leave the
    // tip half seen.
    if (const auto other = (isOnTooltip ? tooltipFadeIn : tooltipFadeOut)) {
        if (const auto kinet = other->GetComponent<KinetAlpha>()) kinet->KillTween();
    }
    Replay(isOnTooltip ? tooltipFadeOut : tooltipFadeIn);
    isOnTooltip = !isOnTooltip;
}

void UIViewWindow::OnClickClose() {
    CloseWindow("UISummonWindow");
    LeaveTheMode();
}

void UIViewWindow::Hide(const Values& values) {
    // Read before the base hides the window, as afterwards it would no longer count as shown.
    // Hiding a window that is already hidden must not end the mode.
    const bool shown = !IsHiding() && GetNode()->IsActiveSelf();
    PopupUI::Hide(values);
    if (shown) LeaveTheMode();
}

// Sends the close of the free view, the case in OnUICloseEvent that switches the mode off. The
// flag goes up before the event is sent, so a Hide set off by it returns here without sending
// another.
void UIViewWindow::LeaveTheMode() {
    // The close event hides this window too; the mode is left once.
    if (std::exchange(isLeaving, true)) return;
    if (gameUserInputSystem) gameUserInputSystem->Send_MenuCloseEvent(Menu::FreeView);
}

// A slider stops anywhere between its ends; its value is shown to two places, which is what its box holds.
std::string UIViewWindow::SliderText(float value) {
    // A value of 0.256 reads "0.26"; the finger events still get the unrounded number.
    return fmt::format("{0:.2f}", value);
}

// Takes effect at once, as the value goes straight to the finger events. Without them only the
// text changes.
void UIViewWindow::ChangeTouchTimeValue(float value) {
    if (fingerEvent) fingerEvent->minimumAge = value;
    if (tmp_TouchTime) tmp_TouchTime->SetText(SliderText(value));
}

void UIViewWindow::ChangePinchValue(float value) {
    if (fingerEvent) fingerEvent->maximumMovement = value;
    if (tmp_PinchDistance) tmp_PinchDistance->SetText(SliderText(value));
    // Shows the fraction as a length on the screen: at 1920 by 1080 the half diagonal is about
    // 1101.5, so 0.05 reads "55.1".
    if (tmp_PinchResultValue) tmp_PinchResultValue->SetText(fmt::format("{0:.1f}", glm::length(screenScale) * value));
}

// Works like ChangePinchValue, but on maximumDistance: at 1920 by 1080 a value of 0.2 gives
// "220.3" as the result.
void UIViewWindow::ChangeTouchDistanceValue(float value) {
    if (fingerEvent) fingerEvent->maximumDistance = value;
    if (tmp_TouchDistance) tmp_TouchDistance->SetText(SliderText(value));
    if (tmp_DistanceResultValue)
        tmp_DistanceResultValue->SetText(fmt::format("{0:.1f}", glm::length(screenScale) * value));
}

}  // namespace Game
