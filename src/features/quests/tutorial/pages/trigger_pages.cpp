/*
 * Runs the tutorial lessons for the ETC box, the crop field, the second area, the first expedition
 * and its reward, and decorations. Each page is a small state machine keyed on GetTutorialIdx():
 * ShowTutorial sets the scene for a step, ShowTutorialGuide aims the hand, ShowTutorialCutScene
 * starts timed steps, and OnClickNext does what the tap stands for. A handled tap usually ends by
 * playing the next message of the lesson's eTutoTriggerType. Steps that return early are carried
 * on by something else: another tap, a delayed call or the shared Event_TutorialClickUI. The step
 * numbers are therefore a contract between the overrides of a page and must be changed together.
 */
#include "features/quests/tutorial/pages/trigger_pages.h"

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/expedition/hud/item_wm_fish_select.h"
#include "features/environment/expedition/hud/ui_expedition_hud_window.h"
#include "features/environment/expedition/hud/ui_expedition_system_window.h"
#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "features/environment/landmarks/landmark_hud_part.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/windows/building/ui_building_window.h"
#include "features/production/windows/crop/ui_crop_window.h"
#include "features/production/windows/etc/ui_etc_manage_windows.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/ui_tutorial_window.h"
#include "features/shop/windows/box/ui_etc_summon_window.h"
#include "features/shop/windows/cash/ui_cash_shop_window.h"
#include "features/shop/windows/object/ui_object_shop_window.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Btn = Define_UI::eMainUIBtns;

constexpr int kAll = static_cast<int>(Btn::All);
// Stored as the last tutorial ID at step 13 of the ETC lesson, when the info window reports that
// it already has the tutorial item.
constexpr int kLastEtcMessage = 1514;
constexpr int kEtcBot = 7002;
constexpr int kEtcShopTab = 3;
constexpr float kEtcBoxTimer = 6;
constexpr float kFactoryTimer = 0.8f;
// Shared by two waits of the expedition lesson: the cut scene of step 1 and the pause after the
// tap of step 4. Changing it moves both.
constexpr float kExpeditionTimer = 2.5f;
constexpr float kDecoEffectTimer = 0.8f;
// Compared for equality, so a fish that has grown past this level is not picked either.
constexpr int kExpeditionFishLevel = 3;
// The steps that ask for a tap on a round button at the main screen's foot, whose caption hangs below it: the hand,
// turned over, points at it from above.
constexpr int kFishBotsButtonStep = 10;
// OnClickNext of the expedition page handles this same step as a literal 4. The constant and the
// case have to move together, or the hand would point at the button on one step while the tap acts
// on another.
constexpr int kVoyageStep = 4;
constexpr float kPointingDown = 180;
// The coral factory's Upgrade stands at its window's foot, with no room below it for the hand, which points at it
// from the right instead.
constexpr int kFactoryUpgradeStep = 5;
constexpr float kPointingLeft = 90;
// So do the Send buttons at the foot of the voyage's two windows.
constexpr int kSendFromTheHudStep = 11;
// Matches case 17 of the expedition's OnClickNext, as the step above matches case 11. The hand and
// the tap must agree on the number.
constexpr int kSendStep = 17;
const Vector3 kLandmarkLookout{-40, -5, 0};

// A null handle counts as closed, and so does a window that exists but is inactive itself or sits
// under an inactive parent.
bool IsOpen(const Handle<PopupUI>& window) {
    return window && window->GetNode()->IsActiveInHierarchy();
}

// A window that is missing or already hidden is left alone, so callers need not know whether the
// player has closed it.
void HideIfOpen(const std::string& name) {
    if (const auto window = FindWindow(name); IsOpen(window)) window->Hide();
}

void CloseAllWindows() {
    if (const auto popups = GlobalPopupManager::Inst()) popups->AllPopupClose();
}

}  // namespace

// The ETC box.

NEROVA_COMPONENT(UITutorial_EtcGacha);

// The base guide runs first and the hand is aimed at the round button afterwards, so the aim given
// here comes last.
void UITutorial_EtcGacha::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    if (GetTutorialIdx() == kFishBotsButtonStep && m_cUIFieldRoot) {
        PointAtARoundSign(m_cUIFieldRoot->GetNode(), "Btn_EtcObj", kPointingDown);
    }
}

// Steps 6 to 8 keep the main buttons hidden while the box is opened and its pieces are shown, and
// the default brings them back. Step 17 touches no buttons; it sends the camera to the bot.
void UITutorial_EtcGacha::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    QuestWindowAway();
    switch (GetTutorialIdx()) {
        case 6:
            ShowButtons(false, {kAll});
            // Step 6 waits on the timer while the pieces of the box bought at step 5 arrive.
            Timer(kEtcBoxTimer);
            break;
        case 7:
        case 8:
            ShowButtons(false, {kAll});
            break;
        case 17: {
            const auto entities = FieldEntities();
            const auto bot = entities ? entities->FindFishBotEntityByTID(kEtcBot) : nullptr;
            // Without the bot or the camera system, the step still shows its message but the
            // camera stays put and the HUD window is not opened.
            if (!bot || !m_cUIEventInteractiveSystem) break;
            const Handle<ActorEntity> actor = bot;
            // Runs once the camera has arrived. The handle is tested again at that point because
            // the bot may have left the field during the move, and its uid is read only after the
            // test.
            const Action<> arrived{this, [actor] {
                                       if (actor)
                                           ShowWindow("UIStoneHudWindow",
                                                      {Define_UI::eMenu::ETC_Bot, static_cast<int>(actor->uid())});
                                   }};
            m_cUIEventInteractiveSystem->Send_FollowCamEvent(
                CentreOrTop(actor), static_cast<int>(actor->uid()),
                static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Fish_Normal)), arrived, true);
            break;
        }
        default:
            ShowButtons(true, {kAll});
            break;
    }
}

// Cases that break fall to PlayOn at the end and go on to the next message, as do steps without a
// case. The single exception is step 7, which can return and stay.
void UITutorial_EtcGacha::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 2:
            ShowWindow("UICashShopWindow", {0});
            break;
        case 3:
            if (const auto shop = FindWindow<UICashShopWindow>()) shop->ChangeToggle(kEtcShopTab);
            break;
        case 5:
            // The next message comes at once; the box's reply shows what it held.
            if (const auto entities = FieldEntities()) {
                entities->NetSend_EtcBoxBuy(GameConstant(eConstantType::Tutorial_FreeGift_Box_ID));
            }
            // The purchase is requested first, then the windows are closed and the trigger is
            // marked, all without waiting for the reply. Nothing below may count on the contents
            // of the box being known.
            CloseAllWindows();
            MarkTrigger(eTutoTriggerType::TutoETCGet);
            break;
        case 7:
            // The step stays while the box has another piece to show; after the last the summary opens.
            if (const auto summon = FindWindow<UIETCSummonWindow>(); summon && summon->OnClickBtnRightByTutorial())
                return;
            break;
        case 8:
            HideIfOpen("UIETCSummonResultWindow");
            break;
        case 10:
            ShowWindow("UIETCManageWindow");
            break;
        case 11:
            if (const auto list = FindWindow<UIETCManageWindow>()) list->TutorialEtcSelectItem();
            break;
        case 13:
            // The last ID is changed before the PlayOn below, so that call already sees it. If the
            // window is missing or has no such item, the ID is left as it was.
            if (const auto info = FindWindow<UIETCManageInfoWindow>(); info && info->IsHaveTutorialEtc()) {
                if (m_cTutorialInfo) m_cTutorialInfo->SetLastTutorialID(kLastEtcMessage);
            }
            break;
        case 14:
            if (const auto info = FindWindow<UIETCManageInfoWindow>()) info->OnClickBtnUpgrade();
            break;
        case 15:
            if (const auto info = FindWindow<UIETCManageInfoWindow>()) info->OnClickBtnOutObject();
            break;
        case 16:
            if (const auto popups = GlobalPopupManager::Inst()) popups->AllPopupCloseWithoutParam("UIStoneHudWindow");
            break;
        default:
            break;
    }
    PlayOn(static_cast<int>(eTutoTriggerType::TutoETCGet));
}

// The crop field.

NEROVA_COMPONENT(UITutorial_CoralFactoryCreate);

// Must stay paired with the removal below, using the same object and method, or the event would
// keep calling a page that has stopped listening.
void UITutorial_CoralFactoryCreate::_OnAddEventListener() {
    UITutorial_Base::_OnAddEventListener();
    if (const auto events = Framework::GetEvent<TutorialSystem::Event>()) {
        events->Event_TutorialClickUI.Add(this, &UITutorial_CoralFactoryCreate::OnEventTutorialClickUI);
    }
}

void UITutorial_CoralFactoryCreate::_OnRemoveEventListener() {
    UITutorial_Base::_OnRemoveEventListener();
    if (const auto events = Framework::GetEvent<TutorialSystem::Event>()) {
        events->Event_TutorialClickUI.Remove(this, &UITutorial_CoralFactoryCreate::OnEventTutorialClickUI);
    }
}

// The trigger is reported at step 7, partway through the lesson, whereas several other pages here
// report theirs at step 1.
void UITutorial_CoralFactoryCreate::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    QuestWindowAway();
    ShowButtons(true, {kAll});
    if (GetTutorialIdx() == 7) ReportTrigger(eTutoTriggerType::TutoFactory);
}

void UITutorial_CoralFactoryCreate::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (GetTutorialIdx() == 6) Timer(kFactoryTimer);
}

void UITutorial_CoralFactoryCreate::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    switch (GetTutorialIdx()) {
        case 4:
            SelectCoralFactory({});
            break;
        case kFactoryUpgradeStep: {
            const auto window = FindWindow<UIBuildingWindow>();
            PointAtTheEndOf(window ? window->GetNode() : nullptr, "Upgrade", kPointingLeft);
            break;
        }
        // The drag item sits under the tutorial's next button and may be inactive, since
        // OnEventTutorialClickUI switches it off after a planting. It is switched on and tied to
        // the field's model only when both are found; the finger animation plays in either case.
        case 11: {
            const auto next = m_cUITutorialWindow->m_goNextBtn;
            const auto item = next ? next->GetComponentInChildren<UICropPickingItem>(true) : nullptr;
            const auto field = FirstBuildingOfType(DEFINE_CORAL_FACTORY_TABLE_ID);
            if (item && field) {
                item->GetNode()->SetActive(true);
                item->SetUID(field->GetModel<FarmlandModel>());
            }
            Finger("TouchMove11");
            break;
        }
        default:
            break;
    }
}

// The decoration page listens to the same event, so a page has to check that it is showing and
// that its own drag step is current. An event arriving at step 10, say, is ignored here. At step
// 11 this handler hides the drag item and moves the lesson on, because OnClickNext returns without
// playing at that step.
void UITutorial_CoralFactoryCreate::OnEventTutorialClickUI() {
    if (!GetNode()->IsActiveInHierarchy() || GetTutorialIdx() != 11) return;
    const auto next = m_cUITutorialWindow ? m_cUITutorialWindow->m_goNextBtn : nullptr;
    if (const auto item = next ? next->GetComponentInChildren<UICropPickingItem>(true) : nullptr) {
        item->GetNode()->SetActive(false);
    }
    m_cTutorialSystem->Play(static_cast<int>(eTutoTriggerType::TutoFactory));
}

void UITutorial_CoralFactoryCreate::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 4:
            if (const auto field = FirstBuildingOfType(DEFINE_CORAL_FACTORY_TABLE_ID)) {
                ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Crop, static_cast<int>(field->uid()), true});
            }
            break;
        case 5:
            if (const auto window = FindWindow<UIBuildingWindow>()) window->OnClickUpgrade();
            break;
        case 10:
            CloseWindow("UIBuildingWindow");
            // A uid of 0 means no field was found, and the HUD window is then not opened, though
            // the lesson still goes on.
            if (const int uid = GetEntityModelUID(DEFINE_CORAL_FACTORY_TABLE_ID)) {
                ShowWindow("UIStoneHudWindow", {Define_UI::eMenu::Crop, uid});
            }
            break;
        case 11:
            // The player drags the crop onto the field; the planting plays on.
            return;
        default:
            break;
    }
    PlayOn(static_cast<int>(eTutoTriggerType::TutoFactory));
}

// The second area.

NEROVA_COMPONENT(UITutorial_SecondAreaPreview);

// The HUDs are switched back on only if the quest window was really open and has just been hidden;
// otherwise they keep their present state.
void UITutorial_SecondAreaPreview::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    if (const auto window = FindWindow("UIQuestManageWindow"); IsOpen(window)) {
        window->Hide();
        HudsOn(true);
    }
    // The landmark, its HUD part and the HUD itself may each be absent, so every link is checked
    // before the layer is shown. A gap anywhere skips the layer and nothing else.
    if (GetTutorialIdx() == 1) {
        ReportTrigger(eTutoTriggerType::TutoExpand);
        const auto entities = FieldEntities();
        const auto landmark = entities ? entities->landMarkList.Get(DEFINE_LANDMARK_TABLE_ID) : nullptr;
        const auto part = landmark ? landmark->HudPart() : nullptr;
        const auto hud = part ? part->Gethud_inhudpart() : nullptr;
        if (hud && hud->NonButton_Layer) hud->NonButton_Layer->SetActive(true);
    }
    ShowButtons(true, {kAll});
}

// Moves the camera to a temporary node instead of the landmark itself. The node is created after
// the early return, so a missing landmark or camera system leaves no stray node in the scene.
void UITutorial_SecondAreaPreview::SelectLandMarkFactory(int nTableID) {
    const auto entities = FieldEntities();
    const Handle<ActorEntity> landmark = entities ? entities->landMarkList.Get(nTableID) : nullptr;
    if (!landmark || !m_cUIEventInteractiveSystem) return;
    const auto centre = CentreOrTop(landmark);
    // A stand-in target that looks at the landmark from this side of the field.
    const Handle<Node> dummy = Node::Create("Tutorial_Dummy");
    // Only z follows the landmark; x and y are fixed. A landmark centred at z 12 gives a target at
    // (-40, -5, 12), turned the same way as the centre.
    dummy->SetPosition({kLandmarkLookout.x, kLandmarkLookout.y, centre->Position().z});
    dummy->SetRotation(centre->Rotation());
    // The camera needs the target for the whole move, so the node is destroyed in the arrival
    // callback and not straight after this call. The handle is checked there in case the node has
    // already gone.
    m_cUIEventInteractiveSystem->Send_FollowCamEvent(
        dummy, static_cast<int>(landmark->uid()), static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)),
        {this,
         [dummy] {
             if (dummy) dummy->DestroyImmediate();
         }},
        false);
}

// Puts the hand, the next button and the square highlight on the landmark's screen position, so
// that the tap area and both markers coincide. It reads the position once and does not follow
// later camera movement; it has to be called again after the view changes.
void UITutorial_SecondAreaPreview::SetIndicatorMoveLandMarkPos() {
    const auto entities = FieldEntities();
    const auto landmark = entities ? entities->landMarkList.Get(DEFINE_LANDMARK_TABLE_ID) : nullptr;
    const auto part = landmark ? landmark->HudPart().As<LandmarkHudPart>() : nullptr;
    if (!part || !m_cUITutorialWindow) return;
    const Vector3 at = part->GetScreenPos();
    for (const auto& node :
         {m_cUITutorialWindow->m_goHand, m_cUITutorialWindow->m_goNextBtn, m_cUITutorialWindow->m_rtEffectSquare}) {
        if (node) node->SetPosition(at);
    }
}

// Step 2 sends the camera to the landmark and step 3 opens its expansion window, so the order of
// the messages matters. Step 5 closes that window, and step 7 refreshes the user data display.
void UITutorial_SecondAreaPreview::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 2:
            SelectLandMarkFactory(DEFINE_LANDMARK_TABLE_ID);
            break;
        case 3:
            if (const auto landmark = GetLandMarkEntity(DEFINE_LANDMARK_TABLE_ID)) {
                ShowWindow("UIAreaExpandWindow", {eBuildingType::Landmark, landmark});
            }
            break;
        case 5:
            CloseWindow("UIAreaExpandWindow");
            break;
        case 7:
            ShowButtons(true, {kAll});
            if (const auto root = UIFieldRootPageWindow::GetInstance()) {
                if (const auto money = root->GetUserDataWindow()) money->UpdateUserDataUI();
            }
            break;
        default:
            break;
    }
    PlayOn(static_cast<int>(eTutoTriggerType::TutoExpand));
}

// The first expedition.

NEROVA_DESCRIBE(UITutorial_Expedition, METHODS(DelayedPlay));
NEROVA_COMPONENT(UITutorial_Expedition);

void UITutorial_Expedition::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    ShowButtons(true, {kAll});
    if (GetTutorialIdx() != 2) return;
    HideIfOpen("UIExpandResultWindow");
    const auto house = UserHouse();
    const auto entities = FieldEntities();
    if (!house || !entities) return;
    // Takes the first fish in list order at exactly the wanted level. With levels 1, 4, 3, 3 the
    // third fish is chosen and the last is not looked at. If none matches, the camera does not
    // move.
    for (const auto& fish : house->user_FishDataList) {
        if (fish->GrowthLevel != kExpeditionFishLevel) continue;
        CameraToFish(entities->FindFishEntity(fish->fishUID));
        break;
    }
}

void UITutorial_Expedition::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    if (GetTutorialIdx() == kVoyageStep && m_cUIFieldRoot) {
        PointAtARoundSign(m_cUIFieldRoot->GetNode(), "Btn_Expedition", kPointingDown);
    } else if (GetTutorialIdx() == kSendFromTheHudStep) {
        const auto window = FindWindow<UIExpeditionHudWindow>();
        PointAtTheEndOf(window ? window->GetNode() : nullptr, "Send", kPointingLeft);
    } else if (GetTutorialIdx() == kSendStep) {
        const auto window = FindWindow<UIExpeditionSystemWindow>();
        PointAtTheEndOf(window ? window->GetNode() : nullptr, "SendButton", kPointingLeft);
    }
}

// Only step 1 has work of its own: it marks the trigger, announces that expeditions are open, then
// lets the timer hold the step.
void UITutorial_Expedition::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (GetTutorialIdx() != 1) return;
    MarkTrigger(eTutoTriggerType::TutoExpeditionStart);
    if (const auto events = Framework::GetEvent<QuestSystem::Event>()) events->Send_ExpeditionOpen();
    Timer(kExpeditionTimer);
}

// The delayed end of step 4, doing the PlayOn that OnClickNext skipped when it started the
// timeline.
void UITutorial_Expedition::DelayedPlay() {
    PlayOn(static_cast<int>(eTutoTriggerType::TutoExpeditionStart));
}

void UITutorial_Expedition::OnClickNext() {
    switch (GetTutorialIdx()) {
        // Starts the departure timeline and clears the tutorial's hand, text, button and
        // highlights out of its way. With the next button hidden, a second tap on it cannot start
        // the timeline again.
        case 4: {
            if (NerovaMainManager::Inst) NerovaMainManager::Inst->ShowExpeditionStartTimeline(true);
            const auto window = m_cUITutorialWindow;
            for (const auto& node : {window->m_goHand, window->m_goTextBoxArea, window->m_goNextBtn,
                                     window->m_rtEffectSquare, window->m_rtEffectCircle}) {
                if (node) node->SetActive(false);
            }
            CallLater(kExpeditionTimer, {this, [this] { DelayedPlay(); }}, "DelayedPlay");
            // Returning here keeps PlayOn from showing the next message over the timeline;
            // DelayedPlay does it when the wait ends.
            return;
        }
        case 7:
            if (const auto map = FindWindow<UIWorldMapWindow>())
                map->OnClickNodeAction(DEFINE_TUTORIAL_EXPEDITION_NODE_ID);
            break;
        case 11:
            if (const auto hud = FindWindow<UIExpeditionHudWindow>()) hud->OnClickBtnExpeditionFishListByTutorial();
            break;
        case 14:
            if (const auto hud = FindWindow<UIExpeditionHudWindow>()) {
                if (const auto cell = hud->GetTutorialItemFish()) cell->OnClickItem();
            }
            break;
        // Sends the fish, marks this lesson's trigger, sets the last ID to 0 and then plays the
        // reward lesson. The ID is reset before Play so that the new lesson does not carry on from
        // this one's message. The return is needed because the PlayOn below would ask for the
        // expedition lesson again.
        case 17:
            if (const auto system = FindWindow<UIExpeditionSystemWindow>()) system->OnClickBtnSendFishByTutorial();
            MarkTrigger(eTutoTriggerType::TutoExpeditionStart);
            if (m_cTutorialInfo) m_cTutorialInfo->SetLastTutorialID(0);
            // The reward lesson follows from its first message.
            m_cTutorialSystem->Play(static_cast<int>(eTutoTriggerType::TutoExpeditionReward));
            return;
        default:
            break;
    }
    PlayOn(static_cast<int>(eTutoTriggerType::TutoExpeditionStart));
}

// The first expedition's reward.

NEROVA_COMPONENT(UITutorial_ExpeditionRewardDesc);

void UITutorial_ExpeditionRewardDesc::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    if (GetTutorialIdx() == 1) ReportTrigger(eTutoTriggerType::TutoExpeditionReward);
}

// Step 2 scrolls the world map to the expedition's node and step 4 opens that same node, so both
// must use the same ID.
void UITutorial_ExpeditionRewardDesc::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 2:
            if (const auto map = FindWindow<UIWorldMapWindow>())
                map->TargetScroll(DEFINE_TUTORIAL_EXPEDITION_NODE_ID, {});
            break;
        case 4:
            if (const auto map = FindWindow<UIWorldMapWindow>())
                map->OnClickNodeAction(DEFINE_TUTORIAL_EXPEDITION_NODE_ID);
            break;
        case 6:
            // The window is found by name, without its own type, so its method is called by name
            // too. Renaming that method would not be caught by the compiler.
            if (const auto result = FindWindow("UIItemresultWindow")) result->CallByName("OnClickEndNext");
            break;
        default:
            break;
    }
    PlayOn(static_cast<int>(eTutoTriggerType::TutoExpeditionReward));
}

// Placing a decoration.

NEROVA_COMPONENT(UITutorial_DecoCreate);

// Subscribes to the event that ends the drag of step 7; the removal below must name the same
// method.
void UITutorial_DecoCreate::_OnAddEventListener() {
    UITutorial_Base::_OnAddEventListener();
    if (const auto events = Framework::GetEvent<TutorialSystem::Event>()) {
        events->Event_TutorialClickUI.Add(this, &UITutorial_DecoCreate::OnEventTutorialClickUI);
    }
}

void UITutorial_DecoCreate::_OnRemoveEventListener() {
    UITutorial_Base::_OnRemoveEventListener();
    if (const auto events = Framework::GetEvent<TutorialSystem::Event>()) {
        events->Event_TutorialClickUI.Remove(this, &UITutorial_DecoCreate::OnEventTutorialClickUI);
    }
}

void UITutorial_DecoCreate::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    QuestWindowAway();
    const auto window = m_cUITutorialWindow;
    switch (GetTutorialIdx()) {
        case 1:
            ShowButtons(true, {kAll});
            ReportTrigger(eTutoTriggerType::TutoDecoPlace);
            break;
        case 3:
            ShowButtons(false, {kAll});
            break;
        case 7:
            // The player drags a decoration out of the shop onto the field.
            if (window->m_goDim) window->m_goDim->SetActive(false);
            if (window->m_goNextBtn) window->m_goNextBtn->SetActive(false);
            Finger("TouchMove06");
            break;
        default:
            break;
    }
}

// Unlike the crop page, which plays its next message after the drag, this one closes the tutorial
// window. Both page and step are checked because the crop page shares the event.
void UITutorial_DecoCreate::OnEventTutorialClickUI() {
    if (!GetNode()->IsActiveInHierarchy() || GetTutorialIdx() != 7) return;
    if (m_cUITutorialWindow) m_cUITutorialWindow->OnClickBtnClose();
}

void UITutorial_DecoCreate::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 2:
            ShowWindow("UIObjectShopWindow", {static_cast<int>(UIObjectShopWindow::ToggleType::Tap_ObjLive)});
            break;
        // Switches the shop, opened on another tab at step 2, to the tab the decoration is dragged
        // from at step 7.
        case 6:
            if (const auto shop = FindWindow<UIObjectShopWindow>())
                shop->SetToggleTap(UIObjectShopWindow::ToggleType::Tap_ObjToy);
            break;
        default:
            break;
    }
    PlayOn(static_cast<int>(eTutoTriggerType::TutoDecoPlace));
}

// What decorations do.

NEROVA_COMPONENT(UITutorial_DecoDesc);

void UITutorial_DecoDesc::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    if (GetTutorialIdx() == 1) ReportTrigger(eTutoTriggerType::TutoDecoEffect);
}

void UITutorial_DecoDesc::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (GetTutorialIdx() == 1) Timer(kDecoEffectTimer);
}

// Calls Play directly because its result decides the ending. While it returns true there was
// another message to show and nothing else is done. When it returns false the lesson is over: the
// window closes and the gift box, if the pollution system has one, is set to its idle state.
void UITutorial_DecoDesc::OnClickNext() {
    if (m_cTutorialSystem->Play(static_cast<int>(eTutoTriggerType::TutoDecoEffect))) return;
    if (m_cUITutorialWindow) m_cUITutorialWindow->OnClickBtnClose();
    const auto pollution = PollutionSystem::Get();
    if (const auto box = pollution ? pollution->FindGiftboxEntity() : nullptr) {
        if (box->behaviourStatePart)
            box->behaviourStatePart->SetActiveState(static_cast<int>(Actor::eState::GiftBox_Idle));
    }
}

}  // namespace Game
