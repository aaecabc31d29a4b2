/*
 * Takes a window through show and hide. Show and Hide each leave their last step in
 * completeAction, which runs when the animation ends, or at once when none can play. isHiding is
 * set from the start of a hide to its end and makes a second Hide do nothing. A show in the middle
 * of a hide clears the flag and replaces completeAction, so the hide never finishes. Listeners
 * join at each show and leave only through FinishHide, at the end of a hide.
 */
#include "ui/window/popup_ui.h"

#include "data/player/user_database.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/popup_manager.h"
#include "ui/window/window_effects.h"

namespace Game {

namespace {

constexpr int kExpeditionTutorialZone = 102;

// The windows that float beside the selected field object.
constexpr const char* kObjectWindows[] = {"UIStoneHudWindow", "UIFieldFishWindow", "UIBuildingWindow"};

}  // namespace

NEROVA_DESCRIBE(PopupUI, FIELDS(canvas, overCanvas, overCanver_Zorder, touchBackground, isBackAction),
                METHODS(OnClickBtnClose, OnClickBtnBack));
NEROVA_COMPONENT(PopupUI);

PopupUI::PopupUI()
    : showHashTag(Animator::StringToHash("popupshow")), hideHashTag(Animator::StringToHash("popuphide")) {}

// The order counts from one. With a defaultOrder of 100, order 1 passes 100 to Place, and order 3
// passes 100 plus two kOrderSteps; the depth moves by kDepthStep in the same way.
void PopupUI::ShowPopupByManager(HideAction hidePopupAction, int defaultOrder, int order, const Values& values) {
    using namespace WindowEffects;
    if (!canvas) canvas = GetComponentInChildren<Canvas>(true);
    const int below = order - 1;
    Place(canvas, overCanvas, defaultOrder + kOrderStep * below, overCanver_Zorder + kDepthStep * below,
          overCanver_Zorder);
    // Reads the canvas's sorting order, so it has to follow Place.
    InitParticleOrder();
    // A HideAll leaves hideAction filled. Without this, actions from the earlier show would run
    // again at the next hide.
    hideAction.Clear();
    hideAction.Add(std::move(hidePopupAction));
    Show(values);
}

void PopupUI::Show(const Values& values) {
    LeaveSelectedObject();
    GetNode()->SetActive(true);
    LetPointerThrough(false);
    _OnInitialize(values);
    // The last hide may still be waiting for replies before it removes the listeners. Left
    // pending, that removal would also take away the ones AddEventListener is about to add.
    if (const auto network = GameNetworkSystem::Get()) network->CancelListenerRemovals(*this);
    AddEventListener();
    // Ends the wait of an interrupted hide. It comes before Open so that routines which Open
    // starts stay alive.
    StopAllRoutines();
    Open(values);
    // A window may close itself while it opens, and that hide must run its course.
    if (isHiding || !GetNode()->IsActiveSelf()) return;

    completeAction.Clear();
    completeAction.Add(this, &PopupUI::FinishShow);
    CompleteAfter("Show");
}

// Clearing isHiding also tells a running FinishHide that one of its actions has shown the window
// again.
void PopupUI::_OnInitialize(const Values&) {
    popupAnimator = GetComponent<Animator>();
    isHiding = false;
}

bool PopupUI::IsA(std::string_view className) {
    return std::ranges::count(TypeInfo::AllOf(*this), className, &TypeInfo::name) > 0;
}

// The object windows and the tutorial leave the selection alone. Other windows hide the object
// windows and release the camera from its target, except that the landmark window keeps the
// target. FindWindow may give a window that is already hiding, which Hide ignores.
void PopupUI::LeaveSelectedObject() {
    const auto isThis = [this](const char* name) { return IsA(name); };
    if (std::ranges::any_of(kObjectWindows, isThis) || IsA("UITutorialWindow")) return;
    for (const char* name : kObjectWindows) {
        if (const auto window = FindWindow(name)) window->Hide();
    }
    if (IsA("UILandmarkHudWindow") || !NerovaMainManager::Inst) return;
    if (const auto camera = NerovaMainManager::Inst->CustomCam()) camera->SetFollowTarget(nullptr);
}

// SetButtonsInteractable switches on the buttons whatever their state was, so ButtonInterActiveSet
// must come after it to switch some off again.
void PopupUI::FinishShow() {
    SetButtonsInteractable(true);
    ButtonInterActiveSet();
    if (const auto hub = InputHub()) hub->SetInteractableUI(true);
}

void PopupUI::Hide(const Values& values) {
    const hideType type = values.GetOr(0, hideType::Normal);
    if (isHiding || !GetNode()->IsActiveSelf()) return;
    isHiding = true;
    // A window on its way out no longer holds the pointer: a finger dragging something out of it reaches the field.
    LetPointerThrough(true);
    completeAction.Clear();
    completeAction.Add(this, [this, type] { FinishHide(type); });
    // Force finishes inside this call, so the hide actions have already run when Hide returns.
    if (type == hideType::Force) return completeAction();
    CompleteAfter("Hide");
}

// Runs the hide actions while the node is still active, and switches it off only if none of them
// showed the window again.
void PopupUI::FinishHide(hideType type) {
    if (const auto network = GameNetworkSystem::Get()) {
        // Replies still on their way reach the window first. Without a network system there is
        // nothing to wait for, and the listeners go at once.
        network->RemoveListenersWhenAnswered(*this, [this] { RemoveAllListeners(); });
    } else {
        RemoveAllListeners();
    }
    // The list is emptied before it runs, so each action runs once, and those added by a new show
    // inside an action are not lost.
    if (type != hideType::HideAll) std::exchange(hideAction, {})(this);
    std::exchange(hideActionFreeAll, {})(this);
    // One of the actions has shown the window again.
    if (!isHiding) return;

    GetNode()->SetActive(false);
    isHiding = false;
    CheckReturnMainLobby();
}

void PopupUI::CheckReturnMainLobby() {
    // Back at the field with no window open: the first expedition's lesson, or the quest list.
    const Handle<GlobalPopupManager> manager = GlobalPopupManager::Inst();
    if (!manager || manager->GetOpnedCount() >= 1) return;
    const auto tutorials = TutorialSystem::Get();
    const auto db = UserDB();
    const auto tutorial = db ? db->m_cTutorialDataModel : nullptr;
    const auto zones = Framework::GetTable<ExpeditionZoneTable>();
    const auto zone = zones ? zones->GetData(kExpeditionTutorialZone) : nullptr;
    // If any of these conditions fails, control goes on to the quest list below. The return keeps
    // the lesson and the list from both starting after one hide.
    if (tutorials && tutorial && !tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoExpeditionStart) &&
        !tutorials->IsPlayingTutorial() && zone && zone->GetAvailableFishCount() > 0 &&
        // Not while the game stands still: the lesson's cut scene goes on by the game's time.
        Time::TimeScale() > 0) {
        tutorial->SetLastTutorialID(0);
        tutorials->Play(static_cast<int>(eTutoTriggerType::TutoExpeditionStart));
        return;
    }
    // A player who finished the scenario but has no chapter yet gets the list, which opens the first one.
    const auto quests = db ? db->questModel : nullptr;
    // A chapter id of 0 counts as no chapter, an id of 1 as the first. Without a quest model the
    // answer is false, and no list is requested.
    const bool noChapter = quests && quests->m_cMainQuestInfo->m_cChapterInfo->m_nID < 1;
    if (tutorials && tutorials->IsCompleteScenarioTutorial() && manager->IsContains(this) && noChapter) {
        if (const auto system = QuestSystem::Get()) system->ReqQuestList();
    }
}

void PopupUI::CompleteAfter(const std::string& trigger) {
    // Under an inactive parent neither the animator nor a routine would run.
    if (!GetNode()->IsActiveInHierarchy() || !WindowEffects::Trigger(popupAnimator, trigger)) return completeAction();
    // Only one wait may be alive. If a hide interrupts a show, the show's wait would otherwise run
    // the hide's completeAction too early.
    m_Completion.Stop();
    // Only FinishShow switches the buttons on again, so after an animated hide they stay off until
    // the next show has finished.
    SetButtonsInteractable(false);
    m_Completion = StartRoutine(CompleteAfterAnimation());
}

Routine PopupUI::CompleteAfterAnimation() {
    co_await WindowEffects::UntilAnimationEnds(popupAnimator);
    // The list is read only now, so actions added while the animation played run as well.
    completeAction();
}

void PopupUI::LetPointerThrough(bool through) {
    if (const auto group = GetComponent<CanvasGroup>()) group->blocksRaycasts = !through;
}

void PopupUI::SetButtonsInteractable(bool interactable) {
    for (const auto& button : GetComponentsInChildren<Button>(true)) button->SetInteractable(interactable);
}

// Keeps one listener for each id; a second call for the same id replaces the first. A new id
// starts with an empty entry, which needs no removal.
void PopupUI::ListenForPacket(eProtocolID id, PacketAction listener) {
    PacketAction& current = m_PacketListeners[id];
    if (current) RemovePacketListener(id, current);
    current = std::move(listener);
    AddPacketListener(id, current);
}

// The packet listeners stay in the map after their removal, and the next ListenForPacket for that
// id replaces them. The stop actions are taken out before they run, so each runs once.
void PopupUI::RemoveAllListeners() {
    RemoveEventListener();
    for (const Action<>& stop : std::exchange(m_StopListening, {})) stop();
    for (const auto& [id, listener] : m_PacketListeners) RemovePacketListener(id, listener);
}

Handle<PopupUI> PopupUI::AddHideAction(HideAction action) {
    hideAction.Add(std::move(action));
    return this;
}

Handle<PopupUI> PopupUI::RemoveHideAction(const HideAction& action) {
    hideAction.Remove(action);
    return this;
}

Handle<PopupUI> PopupUI::SetHidePopupAction(HideAction action) {
    hideActionFreeAll.Clear();
    return AddHidePopupAction(std::move(action));
}

Handle<PopupUI> PopupUI::AddHidePopupAction(HideAction action) {
    hideActionFreeAll.Add(std::move(action));
    return this;
}

Handle<PopupUI> PopupUI::RemoveHidePopupAction(const HideAction& action) {
    hideActionFreeAll.Remove(action);
    return this;
}

void PopupUI::InitHideAction() {
    hideAction.Clear();
    hideActionFreeAll.Clear();
}

Handle<PopupUI> PopupUI::SetOnRefreshAction(Action<> action) {
    refreshAction = std::move(action);
    return this;
}

// Needs a canvas, which ShowPopupByManager looks up when the template names none. The particles
// keep their old order until InitParticleOrder is called.
void PopupUI::SetCanvasOder(int order) {
    canvas->SetSortingOrder(order);
}

void PopupUI::InitParticleOrder() {
    WindowEffects::OrderParticles(GetNode(), canvas->SortingOrder());
}

}  // namespace Game
