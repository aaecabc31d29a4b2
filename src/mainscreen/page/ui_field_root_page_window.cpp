/*
 * Runs the field's main screen: it shows and hides the buttons around the field and turns commands
 * into windows. Subscribe connects the page to the menu, picking, cut-scene and UI events, and
 * their handlers open or close popups by name and slide the buttons to match. Most of them go
 * through SetFieldRootBtnVisible, which leaves the buttons alone while a tutorial plays. The page
 * also keeps a stack of its own widgets, drives the storage building's effects and reports which
 * parts of the screen its controls cover. Everything starts hidden in _OnInitialize and stays so
 * until the start of the field unlocks it.
 */
#include "mainscreen/page/ui_field_root_page_window.h"

#include "features/social/community/community_system.h"
#include "features/social/visit/ui_friend_global_panel.h"

#include "data/account/user_account_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/edit/ui_edit_panel_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "bootstrap/config/game_config.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/fx_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/events/tables/trigger_banner_table.h"
#include "features/fish/creation/creation_fish_timeline.h"
#include "features/fish/models/fish_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/quests/cinematics/cinematic_system.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tables/tutorial_tables.h"
#include "features/quests/windows/quest/ui_field_menu_quest.h"
#include "features/shop/models/box_data_model.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/entity/entity_animator.h"
#include "mainscreen/page/ui_global_panel.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/animation/timeline.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Store.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/btn_object_pool.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/message_windows.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

using Define_UI::eMainUIBtns;
using Define_UI::eMenu;

// Above this aspect the canvas scales by height, otherwise by width. A 1920 by 1080 screen gives
// about 1.778 and still matches the width, while 2400 by 1080 gives about 2.22 and matches the
// height.
constexpr float kWideScreenAspect = 1.78f;
constexpr Vector3 kUpdateNoticePos{0, 100, 0};

// The buttons that fold away with the counters whenever only some of them are asked for.
constexpr eMainUIBtns kAssetButtons[] = {
    eMainUIBtns::AO,         eMainUIBtns::Coral,      eMainUIBtns::Seaweed,   eMainUIBtns::Life, eMainUIBtns::Cash,
    eMainUIBtns::Attendance, eMainUIBtns::Friend,     eMainUIBtns::Achieve,   eMainUIBtns::Mail, eMainUIBtns::Watch,
    eMainUIBtns::Cameralock, eMainUIBtns::EventQuest, eMainUIBtns::Touchlock,
};

bool IsAssetKey(eMainUIBtns key) {
    using enum eMainUIBtns;
    const int value = static_cast<int>(key);
    // The range test relies on the order of the enum: a key inserted between AO and Watch becomes
    // an asset key without being named here. The other keys lie outside that rule and are listed
    // one by one.
    return (value >= static_cast<int>(AO) && value <= static_cast<int>(Watch)) || key == Achieve || key == Attendance ||
           key == Friend || key == Cameralock || key == Touchlock;
}

// The window that a close command stands for.
const char* WindowOfCloseCommand(eMenu menu) {
    switch (menu) {
        case eMenu::Crop_Seed:
            return "UICropWindow";
        case eMenu::Crop_Harvest:
            return "UIHarvestWindow";
        case eMenu::Reward_Close:
            return "UIRewardWindow";
        case eMenu::Warning_Close:
            return "UIWarningWindow";
        case eMenu::LevelUp_Close:
            return "UILevelupPopup";
        case eMenu::LevelInfo_Close:
            return "UILevelInfoWindow";
        case eMenu::ExpandWindow_Close:
            return "UIExpandWindow";
        default:
            // A command with no window here gives null, and CheckCurrentWindowAndClose then does
            // nothing. LevelCheckpoint_Close, which OnUIMenuEvent passes on, is one of them.
            return nullptr;
    }
}

void ShaderOff() {
    if (const auto bus = UIBus()) bus->Send_Event_ShaderEvent(false, true);
}

void HudOn(bool on) {
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(on);
}

void HidePopup(const std::string& name) {
    if (const auto manager = GlobalPopupManager::Inst()) manager->HidePopup(name);
}

void AnimatedObjectsOn(bool on) {
    if (const auto system = Framework::GetGameSystem<UIAnimatedObjectSystem>()) system->SetRootEnable(on);
}

}  // namespace

NEROVA_DESCRIBE(UIFieldRootPageWindow,
                FIELDS(m_goIntroDim, TopRightGroup, TopLeftBuffGroup, normalModeObjects, socialModeObjects, MainUIBtns,
                       uiGlobalPanel, btnObjectPool, m_cIntroTimeline, cleanPointTargetHome, cleanPointTargetAway,
                       triggerBannerIcon, triggerTimer, friendNoti, ResourceAir, ResourceClean, ResourceDeco,
                       UIMenuWindowPanel, uiFieldMenuQuest, serverInfo, uiFriendGlobalPanel),
                METHODS(OnClickFriendProfile, OnClickEnvironment, OnClickBtnBuyCash));
NEROVA_COMPONENT(UIFieldRootPageWindow);

// ---------------------------------------------------------------------------------------------------------------
// Life cycle

void UIFieldRootPageWindow::_OnInitialize() {
    UIPageWindow::_OnInitialize();
    // ControlsOnScreen is static and reaches the page through this pointer.
    instance = this;
    // The dim covers the field from here until GameIntroPreSetting or TutorialStart switches it
    // off.
    if (m_goIntroDim) m_goIntroDim->SetActive(true);
    // Templates hold no materials here, so the page makes its grey-scale material itself, fully grey.
    if (!grayScaleMaterial) {
        grayScaleMaterial = MakeRef<Material>("Grayscale");
        grayScaleMaterial->SetFloat("_GrayscaleAmount", 1);
    }
    modeconfig = Framework::GetConfiguration<ModeConfigurationSystem>();
    cinematicSystem = CinematicSystem::Get();
    uiEventInteractiveSystem = UIBus();
    m_cTutorialSystem = TutorialSystem::Get();
    gameEntitySystem = FieldEntities();
    userdb = UserDB();

    if (const auto cameras = Framework::GetSystem<GUICameraSystem>(); cameras && canvas()) {
        canvas()->SetCamera(cameras->GetCamera());
    }
    // Reference units per screen pixel along the width: with a reference 1920 wide, a screen of
    // 960 pixels would give 2.
    relativeUIAspectRatio = Canvas::kReferenceSize.x / static_cast<float>(Screen::Width());
    if (const auto rootCanvas = canvas())
        rootCanvas->matchWidthOrHeight = Screen::Aspect() > kWideScreenAspect ? 1.0f : 0.0f;

    if (UserAccount()->isLevelUp) {
        ::Game::ShowWindow("UILevelupPopup");
        SetFieldRootBtnVisible(false);
    }
    SetNormalMode(true);
    // The buttons, the HUD and the animated objects go off together here, and UnlockField turns
    // the same three on again once the intro is over or the tutorial starts.
    SetFieldRootBtnVisible(false);
    HudOn(false);
    AnimatedObjectsOn(false);

    const auto chapters = Framework::RequireTable<TutorialChapter_Table>();
    // A chapter missing from the table gives 0. The checks against these IDs ask whether the last
    // chapter is at least that number, so a missing row holds nothing back.
    const auto chapterOf = [&](eTutoContinueType type) {
        const auto row = chapters->GetDataTutoByContinueType(type);
        return row ? row->ID : 0;
    };
    m_nQuestOpenTutoChapterID = chapterOf(eTutoContinueType::TutoQuest);
    m_nFishAOTutoChapterID = chapterOf(eTutoContinueType::TutoFishAO);
    m_nCoralGroupTutoChapterID = chapterOf(eTutoContinueType::TutoNature);
}

void UIFieldRootPageWindow::_OnOpen() {
    UIPageWindow::_OnOpen();
    // The counters widget opens before the listeners are added, because OnUpdateUI looks it up by
    // this name and drops an update when it is not there.
    widgetManager()->OpenWidget("UIUserDataWindow");
    _AddEventListener();
}

void UIFieldRootPageWindow::_OnClose() {
    UIPageWindow::_OnClose();
}

void UIFieldRootPageWindow::_OnAddEventListener() {
    Subscribe(true);
}

void UIFieldRootPageWindow::_OnRemoveEventListener() {
    Subscribe(false);
}

// Adding and removing share this one body, so a handler connected here is also disconnected here.
// An event source that does not exist is passed over, and the others are still wired.
void UIFieldRootPageWindow::Subscribe(bool isAdded) {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Toggle(isAdded, this, &UIFieldRootPageWindow::OnFinishLoading);
    }
    if (const auto input = InputEvents()) {
        input->Event_UIMenuEvent.Toggle(isAdded, this, &UIFieldRootPageWindow::OnMenuPayload);
        input->Event_UIMenuCloseEvent.Toggle(isAdded, this, &UIFieldRootPageWindow::OnMenuClosePayload);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Toggle(isAdded, this, &UIFieldRootPageWindow::OnPickingPayload);
    }
    // A cut-scene's interface payload comes on the cinematic system's own event, not on the menu event above.
    if (const auto cinematics = CinematicSystem::Events()) {
        cinematics->Event_CutSceneUI.Toggle(isAdded, this, &UIFieldRootPageWindow::OnCutScenePayload);
    }
    const auto events = UIEvents();
    // Nothing below this line is wired without the UI events, so a subscription that does not
    // depend on them belongs above it.
    if (!events) return;
    events->Event_UpdateUI.Toggle(isAdded, this, &UIFieldRootPageWindow::OnUpdateUI);
    events->Event_UIEditPanelActive.Toggle(isAdded, this, &UIFieldRootPageWindow::OnEditPanel);
    events->Event_EnvironmentEvent.Toggle(isAdded, this, &UIFieldRootPageWindow::OnEnvironment);
    events->Event_EtcBoxIconOnOff.Toggle(isAdded, this, &UIFieldRootPageWindow::OnEtcBoxIcon);
}

// ---------------------------------------------------------------------------------------------------------------
// Buttons

Handle<Node> UIFieldRootPageWindow::MainUIBtn(eMainUIBtns key) const {
    // The enum value is the index into MainUIBtns, so the order of that list has to follow the
    // enum. A key past its end gives null, which SlideButton and PoolButton accept.
    const auto index = static_cast<size_t>(key);
    return index < MainUIBtns.size() ? MainUIBtns[index] : nullptr;
}

bool UIFieldRootPageWindow::IsTutorialPlaying() const {
    const auto tutorials = TutorialSystem::Get();
    return tutorials && tutorials->IsPlayingTutorial();
}

bool UIFieldRootPageWindow::IsDailyQuestOpen() const {
    // The daily quest counts as open while its chapter exists and its reward field is still 0. A
    // missing model, quest or chapter counts as closed.
    const auto quests = UserDB()->questModel;
    const auto daily = quests ? quests->m_cDailyQuestInfo : nullptr;
    return daily && daily->m_cChapterInfo && daily->m_cChapterInfo->m_byReward == 0;
}

// Calls to show or hide the buttons have no effect during a tutorial, whatever command they come
// from. Code that must move a button in that time calls SetMainUIBtnVisible or
// SetMainQuestBtnVisible, which do not make this check.
void UIFieldRootPageWindow::SetFieldRootBtnVisible(bool isVisible) {
    if (IsTutorialPlaying()) return;
    SetMainUIBtnVisible(isVisible, {eMainUIBtns::All});
}

// Moves a button between its two tween ends, To for shown and From for hidden, and leaves its
// active flag alone. A button without a KinetMove does not move.
void UIFieldRootPageWindow::SlideButton(const Handle<Node>& button, bool isVisible) {
    if (!button) return;
    const auto tween = button->GetComponent<KinetMove>();
    if (!tween) return;
    using State = KinetMove::eCurPosState;
    // The state test keeps a button that is already at the wanted end from playing its slide
    // again, which matters because many commands ask for the same visibility in a row.
    if (isVisible && tween->m_eCurPosState != State::To) {
        tween->Kinet();
    } else if (!isVisible && tween->m_eCurPosState != State::From) {
        tween->KinetReverse();
    }
}

void UIFieldRootPageWindow::SlideTopGroups(bool isVisible) {
    SlideButton(TopLeftBuffGroup, isVisible);
    SlideButton(TopRightGroup, isVisible);
}

// Switches a button on or off through the pool rather than on the node itself. With the button or
// the pool missing, nothing changes.
void UIFieldRootPageWindow::PoolButton(bool isVisible, eMainUIBtns key) {
    const auto button = MainUIBtn(key);
    if (button && btnObjectPool) btnObjectPool->ReplaceSetActive(isVisible, key, button);
}

// Has two modes. With All among the keys, it moves the whole set and ignores the other keys.
// Otherwise it first switches the asset buttons off, unless ExceptAsset is given, and then applies
// isVisible to the named keys. So {Clean, ExceptAsset} with true slides in one button and leaves
// the counters alone, while {Clean} with true also switches the asset buttons off.
void UIFieldRootPageWindow::SetMainUIBtnVisible(bool isVisible, const std::vector<eMainUIBtns>& args) {
    const bool all = std::ranges::count(args, eMainUIBtns::All) > 0;
    const bool exceptAsset = std::ranges::count(args, eMainUIBtns::ExceptAsset) > 0;

    if (all) {
        // OnEnvironment reads this to decide whether a gained item can fly at once or a button has
        // to be brought in first.
        m_AllOpen = isVisible;
        SlideTopGroups(isVisible);
        const int lastChapter = UserDB()->m_cTutorialDataModel->m_nLastTutorialChapterID;
        for (size_t index = 0; index < MainUIBtns.size(); ++index) {
            const auto key = static_cast<eMainUIBtns>(index);
            // Showing everything still respects what the player has opened. With the AO chapter at
            // 5, a last chapter of 4 switches the AO button off and 5 switches it on; the coral
            // and seaweed buttons follow their own chapter in the same way.
            if (isVisible) {
                switch (key) {
                    case eMainUIBtns::DailyQuest:
                        PoolButton(IsDailyQuestOpen(), key);
                        break;
                    case eMainUIBtns::AO:
                        PoolButton(lastChapter >= m_nFishAOTutoChapterID, key);
                        break;
                    case eMainUIBtns::Coral:
                    case eMainUIBtns::Seaweed:
                        PoolButton(lastChapter >= m_nCoralGroupTutoChapterID, key);
                        break;
                    case eMainUIBtns::Gacha:
                        // When the box is not ready, this also starts the wait for it afresh, so
                        // showing all buttons renews that wait.
                        OnGacahButtonOnOff(UserDB()->boxDataModel->isGachaReady);
                        break;
                    default:
                        PoolButton(true, key);
                        break;
                }
            } else if (key == eMainUIBtns::SideMenu) {
                // On hiding, the side menu is the one button that is switched off as well as slid
                // away. The rest keep their active state and just move out.
                PoolButton(false, key);
            }
            SlideButton(MainUIBtns[index], isVisible);
        }
        return;
    }

    if (!exceptAsset) {
        // These go off whatever isVisible says; the loop below then puts back the named ones when
        // it is true.
        for (const eMainUIBtns key : kAssetButtons) PoolButton(false, key);
    }
    for (const eMainUIBtns key : args) {
        if (IsAssetKey(key)) {
            // One asset key is enough to move both top groups, since the groups slide as a whole
            // and the button itself is switched through the pool.
            SlideTopGroups(isVisible);
            PoolButton(isVisible, key);
        } else if (key == eMainUIBtns::SideMenu) {
            PoolButton(isVisible, key);
        } else if (key != eMainUIBtns::ExceptAsset) {
            SlideButton(MainUIBtn(key), isVisible);
            // The daily quest button slides like the others but is also switched off when the
            // quest is not open, so a request to show it cannot bring back a finished quest.
            if (key == eMainUIBtns::DailyQuest) PoolButton(isVisible && IsDailyQuestOpen(), key);
        }
    }
}

// Moves the main quest button by itself, also during a tutorial, because it does not pass through
// SetFieldRootBtnVisible.
void UIFieldRootPageWindow::SetMainQuestBtnVisible(bool isVisible) {
    SlideButton(MainUIBtn(eMainUIBtns::MainQuest), isVisible);
}

// The two object lists take opposite states, so one layout is up at a time: the normal one on the
// player's own field, the social one on a visit. The friend panel is refreshed on the way into a
// visit.
void UIFieldRootPageWindow::SetNormalMode(bool isMyField) {
    for (const auto& node : normalModeObjects) {
        if (node) node->SetActive(isMyField);
    }
    for (const auto& node : socialModeObjects) {
        if (node) node->SetActive(!isMyField);
    }
    if (uiFriendGlobalPanel && !isMyField) uiFriendGlobalPanel->UpdateUI();
}

// Shows or hides the trigger banner's button. Hiding stops after the button and leaves the timer
// as it was; showing also sets up the countdown and the icon. The end time comes from the
// account's current banner, while the icon comes from the argument.
void UIFieldRootPageWindow::SetActiveTriggerBannerIcon(bool isActive, int iconID) {
    if (const auto button = MainUIBtn(eMainUIBtns::TriggerBanner)) button->SetActive(isActive);
    if (!isActive || !triggerTimer) return;
    triggerTimer->SetTextFormat("{0}:{1}:{2}");
    triggerTimer->SetGetOnlyNum();
    // When the time runs out with the banner's popup open, the banner is left in place. Otherwise
    // it is cleared through the account system, or, without that system, on the account itself,
    // and then the page hides the icon here.
    triggerTimer->timeEndAction = {this, [this] {
                                       if (FindWindow("UITrigerBannerPopup")) return;
                                       if (const auto accounts = UserAccountSys()) {
                                           accounts->ClearActiveTriggerBannerData();
                                       } else {
                                           UserAccount()->ClearActiveTriggerBanner();
                                           SetActiveTriggerBannerIcon(false, 0);
                                       }
                                   }};
    if (const auto banner = UserAccount()->currTriggerBannerData) {
        triggerTimer->SetServerEndTime(banner->triggerBannerTick);
    }
    if (triggerBannerIcon) triggerBannerIcon->SetSprite(GUI::GetIconSprite(iconID));
}

void UIFieldRootPageWindow::SetActiveEventIcon(bool isActive) {
    if (const auto button = MainUIBtn(eMainUIBtns::Event)) button->SetActive(isActive);
}

void UIFieldRootPageWindow::SetActiveEventPassIcon(bool isActive) {
    if (const auto button = MainUIBtn(eMainUIBtns::EventQuest)) button->SetActive(isActive);
}

// Besides switching the button, turning it off starts a wait for the next box. The wait aims at
// the earliest refresh time among the ad and timer boxes.
void UIFieldRootPageWindow::OnGacahButtonOnOff(bool isOn) {
    if (const auto button = MainUIBtn(eMainUIBtns::Gacha)) button->SetActive(isOn);
    if (isOn) return;

    // Zero means that no time was found, as with fewer than two boxes or none of the wanted types.
    // BoxReadiness then ends its wait at once, because the server time is not below 0.
    int64_t readyTick = 0;
    const auto& boxes = UserDB()->boxDataModel->BoxList();
    if (boxes.size() >= 2) {
        const auto shop = Framework::RequireTable<Shop_Table>();
        for (const auto& box : boxes) {
            const auto row = shop->GetShopBoxData(box->shopid());
            if (!row) continue;
            if (row->boxType != eBoxType::ETC_AdBox && row->boxType != eBoxType::ETC_TimerBox) continue;
            // The first fitting box replaces the 0 and later ones replace it only when they are
            // earlier: times of 500, 300 and 400 leave 300.
            if (readyTick == 0 || box->refreshtime() < readyTick) readyTick = box->refreshtime();
        }
    }
    // The former wait is stopped first, so repeated calls do not leave several routines announcing
    // the box.
    StopRoutine(boxRefleshCo);
    boxRefleshCo = StartRoutine(BoxReadiness(readyTick));
}

Routine UIFieldRootPageWindow::BoxReadiness(int64_t readyTick) {
    while (ServerNow() < readyTick) co_await NextFrame();
    // The flag is set before the event goes out, so a listener that reads it already finds the box
    // ready.
    UserDB()->boxDataModel->isGachaReady = true;
    if (const auto bus = UIBus()) bus->Send_Event_OnEtcBoxIconOnOff(true);
}

// Gives null as long as the page has no owner or widget manager, or the widget is not open.
// Callers have to test the result.
Handle<UIUserDataWindow> UIFieldRootPageWindow::GetUserDataWindow() const {
    if (!ownerWorkPage() || !widgetManager()) return nullptr;
    return widgetManager()->GetWidget("UIUserDataWindow").As<UIUserDataWindow>();
}

Handle<UIGlobalPanel> UIFieldRootPageWindow::GetGlobalPanel() const {
    return uiGlobalPanel ? uiGlobalPanel->GetComponent<UIGlobalPanel>() : nullptr;
}

// Hides the window that a close command stands for, if it is open. A command without a window does
// nothing, so callers can pass their command on without checking it.
void UIFieldRootPageWindow::CheckCurrentWindowAndClose(eMenu attemptClose) {
    const char* name = WindowOfCloseCommand(attemptClose);
    if (name && FindWindow(name)) HidePopup(name);
}

// Announces a change of the decoration points once. Going from 120 to 150 shows the message for a
// rise and then stores 150 as the previous value, so the next call with 150 stays silent.
void UIFieldRootPageWindow::CheckDecoPoint() {
    const auto account = UserAccount();
    if (account->userDecoPoint == account->userPrevDecoPoint) return;
    const bool rose = account->userDecoPoint > account->userPrevDecoPoint;
    ShowMessage(LocalString::Get(rose ? "AlertDescDecoPointUp" : "AlertDescDecoPointDown"));
    account->userPrevDecoPoint = account->userDecoPoint;
}

// The away target is used on a visit to another field; on the player's own field, or without a
// community system, it is the home target. An unset target gives the origin.
Vector3 UIFieldRootPageWindow::GetCleanPointTargetPos() const {
    const auto community = CommunitySystem::Get();
    const auto& target = community && !community->IsMyField() ? cleanPointTargetAway : cleanPointTargetHome;
    return target ? target->Position() : Vector3(0);
}

void UIFieldRootPageWindow::SetRedDotEndTuto() {
    if (const auto panel = GetGlobalPanel()) {
        if (panel->guestBookNoti) panel->guestBookNoti->SetActive(true);
        panel->blockProfileNoti = true;
    }
    if (friendNoti) friendNoti->SetActive(true);
}

void UIFieldRootPageWindow::DisableRedDotFriendNoti() {
    if (friendNoti) friendNoti->SetActive(false);
}

void UIFieldRootPageWindow::FieldEditModeUIVisible(bool isVisible) {
    if (isVisible) {
        ::Game::ShowWindow("UIEditPanelWindow");
        SetFieldRootBtnVisible(false);
    } else {
        // The panel is closed through its own close button handler, so the steps it takes there
        // also run when the page ends edit mode. The buttons come back even if no panel was open.
        if (const auto panel = FindWindow("UIEditPanelWindow")) panel->OnClickBtnClose();
        SetFieldRootBtnVisible(true);
    }
}

// The visit layout's profile button belongs to the friend panel, which gives it a handler of its own with these
// same steps; so no template binds this one.
void UIFieldRootPageWindow::OnClickFriendProfile() {
    const auto community = CommunitySystem::Get();
    if (!community) return;
    // The ID is taken now and carried through both replies, so the profile asked for is that of
    // the field shown at the click, even if the player has moved on by then.
    const uint32_t shown = static_cast<uint32_t>(community->currWorldGameUID);
    const Handle<CommunitySystem> system = community;
    community->NetSend_GuestBookList(
        shown, 1, {this, [system, shown] {
                       // The reply can arrive after the system has gone, so the captured handle is
                       // tested before the second request. The profile window opens after both
                       // replies.
                       if (!system) return;
                       system->NetSend_GetUserDetail(
                           shown, {system.Get(), [] { ::Game::ShowWindow("UIAccountProfileWindow", {0}); }});
                   }});
}

// ---------------------------------------------------------------------------------------------------------------
// The page's own widgets

void UIFieldRootPageWindow::ShowWindow(const std::string& templateName, eMenu openWindow) {
    // Opening the widget that is already current is ignored, so it is neither raised nor stacked
    // twice. Inside the class the plain name ShowWindow means this method, which is why popups are
    // opened through ::Game::ShowWindow.
    if (currentWidget && currentWidget->Name() == templateName) return;
    // The order is read back from the current widget, so the new one lands directly above it: with
    // the current canvas at 7, the new one gets 8.
    if (currentWidget && currentWidget->canvas()) sortOrder = currentWidget->canvas()->SortingOrder();
    const auto widget = widgetManager()->OpenWidget(templateName);
    currentWidget = widget;
    if (!widget) return;
    if (const auto canvas = widget->canvas()) {
        canvas->SetSortingOrder(++sortOrder);
    }
    // The command is stacked with the widget, so that CloseWindow can send it again when this
    // widget becomes current once more.
    widgetManager()->StackWindow(widget, openWindow);
}

// Closes the current widget and returns to the one beneath it. The window and its command are
// popped as a pair, since ShowWindow stacked them together, and this happens before the stack is
// checked, so that what remains is the previous widget. The argument is not used.
void UIFieldRootPageWindow::CloseWindow(eMenu) {
    const auto manager = widgetManager();
    manager->PopWindow();
    manager->PopMenu();
    if (currentWidget) {
        currentWidget->Close();
        --sortOrder;
    }
    if (manager->CheckWindowStack()) {
        currentWidget = manager->GetPrevWindow();
        // The previous widget's command is sent again, so that the listeners react as if it had
        // just been chosen. With the stack empty, the bus is told that the popups are closed.
        if (const auto input = InputHub()) input->Send_MenuBtnEvent(manager->GetPrevMenu());
    } else {
        if (const auto bus = UIBus()) bus->Send_Event_OnPopupClosed();
        currentWidget = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Open routing

void UIFieldRootPageWindow::OnMenuPayload(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    if (data) OnUIMenuEvent(data->cur_Sel_Menu, data->parameters);
}

void UIFieldRootPageWindow::OnMenuClosePayload(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data) {
    if (data) OnUIMenuCloseEvent(data->cur_CloseMenu, data->isCloseAll, data->parameters);
}

// Carries out the menu commands that open something, along with several that close a window. A
// case that covers the field also hides the buttons or the HUD, and the matching close command has
// to bring them back. Commands not listed are ignored.
void UIFieldRootPageWindow::OnUIMenuEvent(eMenu menu, const Values& parameters) {
    switch (menu) {
        case eMenu::None:
            if (fieldUIStateMenu != Define_UI::eFieldUIStateMenu::None) {
                SetFieldRootBtnVisible(true);
                // The stored state tells which crop window is still open. It is read here before
                // it is reset below; resetting it first would close the seed window in both cases.
                CheckCurrentWindowAndClose(fieldUIStateMenu == Define_UI::eFieldUIStateMenu::Crop_Harvest
                                               ? eMenu::Crop_Harvest
                                               : eMenu::Crop_Seed);
            }
            fieldUIStateMenu = Define_UI::eFieldUIStateMenu::None;
            break;
        case eMenu::Edit_Mode_Close:
            SetFieldRootBtnVisible(true);
            break;
        case eMenu::Option:
            ::Game::ShowWindow("UIOptionWindow");
            break;
        case eMenu::Select_Crop:
            SelectCrop(parameters);
            break;
        case eMenu::FreeView:
            ::Game::ShowWindow("UIViewWindow");
            SetFieldRootBtnVisible(false);
            HudOn(false);
            break;
        case eMenu::Reward_Close:
        case eMenu::Warning_Close:
        case eMenu::LevelCheckpoint_Close:
        case eMenu::LevelInfo_Close:
        case eMenu::ExpandWindow_Close:
            // These commands pass through WindowOfCloseCommand, so a new close command needs an
            // entry there as well as here.
            CheckCurrentWindowAndClose(menu);
            break;
        case eMenu::Warning_Notenough_Heart:
        case eMenu::Warning_Notenough_Cash:
        case eMenu::Warning_Notenought_Item:
        case eMenu::Warning_Over_Asset:
        case eMenu::Warning_Notenough_Upgrade:
            // The window takes its text from the command, which a show by name does not pass on.
            if (const auto warning = ::Game::ShowWindow("UIWarningWindow", {menu}).As<UIWarningWindow>()) {
                warning->SetWarningWindow(menu);
            }
            ShaderOff();
            break;
        case eMenu::LevelUp:
            ::Game::ShowWindow("UILevelupPopup");
            SetFieldRootBtnVisible(false);
            break;
        case eMenu::LevelUp_Close:
            CheckCurrentWindowAndClose(menu);
            SetFieldRootBtnVisible(true);
            HudOn(true);
            break;
        case eMenu::LevelInfo:
            ::Game::ShowWindow("UILevelInfoWindow");
            break;
        case eMenu::Storage:
            // Both crop windows are closed before the inventory opens, whichever of them is up; a
            // window that is not open is passed over.
            CheckCurrentWindowAndClose(eMenu::Crop_Seed);
            CheckCurrentWindowAndClose(eMenu::Crop_Harvest);
            ::Game::ShowWindow("UIInventoryWindow");
            ShaderOff();
            break;
        case eMenu::Notice_NeedCash:
            ::Game::ShowWindow("UINeedCashWindow");
            ShaderOff();
            break;
        case eMenu::Notice_MaxFishLimit:
            ::Game::ShowWindow("UIMaxFishLimitWindow");
            ShaderOff();
            break;
        case eMenu::HudUI:
            SetFieldRootBtnVisible(true);
            HudOn(true);
            break;
        case eMenu::FishCreation:
            HudOn(false);
            ShaderOff();
            ::Game::ShowWindow("UIRecipeSelectWindow");
            break;
        case eMenu::Notice_CashBoost:
            ::Game::ShowWindow("UIBoostWindow");
            ShaderOff();
            break;
        case eMenu::DataCompare:
            ::Game::ShowWindow("UIDataCompareWindow", parameters);
            ShaderOff();
            break;
        case eMenu::Quest:
            // No window is opened here: the case just clears the screen. OnUIMenuCloseEvent brings
            // the buttons and the HUD back for the same command.
            SetFieldRootBtnVisible(false);
            HudOn(false);
            break;
        case eMenu::AcountProfile:
            ::Game::ShowWindow("UIStoneHudWindow", {eMenu::StoneHud});
            ShaderOff();
            break;
        default:
            break;
    }
}

// Opens the seed window for a field picked by its ID, which must be the first parameter. The field
// has to exist in the home world and be empty: one that is ready to harvest or already has a crop
// is ignored.
void UIFieldRootPageWindow::SelectCrop(const Values& parameters) {
    if (!parameters.Has(0)) return;
    const auto world = HomeWorld();
    const auto field = world ? world->GetStructureModel(static_cast<int>(parameters.Get<EntityUID>(0))) : nullptr;
    if (!field || field->canHarvest || field->currentCropID != 0) return;
    // The field is selected before the window opens and the control state changes, so that it is
    // already set when they take effect.
    if (const auto snapping = Snapping())
        snapping->SetSelectedFarmField(field->uid, field->actorData ? field->actorData->id : 0);
    CheckCurrentWindowAndClose(eMenu::Crop_Harvest);
    ::Game::ShowWindow("UICropWindow", {eMenu::Crop_Seed});
    SetFieldRootBtnVisible(false);
    // The None command reads this later to know that the seed window is the one to close.
    fieldUIStateMenu = Define_UI::eFieldUIStateMenu::Crop_Seed;
    if (const auto input = InputHub()) input->Send_Event_ChangeControlState(eControlState::Crop);
}

void UIFieldRootPageWindow::OnCutScenePayload(const Ref<CutSceneUI_EventData>& data) {
    // Only a payload that IsAllOnOrOff accepts moves the buttons; the others are ignored by the
    // page.
    if (IsAllOnOrOff(*data)) OnCutSceneUI(data->UIVisible);
}

void UIFieldRootPageWindow::OnCutSceneUI(bool visible) {
    enabledAllUI = visible;
    SetFieldRootBtnVisible(visible);
}

// ---------------------------------------------------------------------------------------------------------------
// Close routing

void UIFieldRootPageWindow::OnUIMenuCloseEvent(eMenu menu, bool, const Values& parameters) {
    // How a case ends matters here: break leads on to PlayStorageOpen at the bottom, while return
    // skips it. Unlisted commands reach it too.
    switch (menu) {
        case eMenu::Shop_Deco:
            if (NerovaMainManager::Inst) {
                const auto creation = NerovaMainManager::Inst->GetFishCreationTimeline();
                // While the fish creation timeline is showing, closing the shop must not bring the
                // buttons and the HUD back over it, so the method ends here.
                if (creation && creation->GetNode()->IsActiveInHierarchy()) return;
            }
            SetFieldRootBtnVisible(true);
            if (const auto huds = Framework::GetGameSystem<HudSystem>()) huds->HudOnOff(true);
            break;
        case eMenu::Edit_Mode:
            if (const auto bus = UIBus()) {
                bus->Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType::None, 0, 0, Define_UI::eShopSubMenu::NONE,
                                           -1);
            }
            SetFieldRootBtnVisible(true);
            break;
        case eMenu::Option:
            HidePopup("UIOptionWindow");
            break;
        case eMenu::Crop_Seed:
            HidePopup("UICropWindow");
            SetFieldRootBtnVisible(true);
            break;
        case eMenu::Crop_Harvest:
            HidePopup("UIHarvestWindow");
            SetFieldRootBtnVisible(true);
            break;
        case eMenu::FreeView:
            HidePopup("UIViewWindow");
            SetFieldRootBtnVisible(true);
            break;
        case eMenu::Warning_Notenough_Heart:
        case eMenu::Warning_Notenough_Cash:
        case eMenu::Warning_Notenought_Item:
        case eMenu::Warning_Over_Asset:
        case eMenu::Warning_Notenough_Upgrade:
            HidePopup("UIWarningWindow");
            break;
        case eMenu::LevelUp:
            HidePopup("UILevelupPopup");
            SetFieldRootBtnVisible(true);
            HudOn(true);
            break;
        case eMenu::Factory_A:
        case eMenu::Farm:
            // The factory and farm windows are not hidden here; the case just returns the buttons
            // that OnUIPickingObjEvent hid when it opened them.
            SetFieldRootBtnVisible(true);
            break;
        case eMenu::ExpandWindow_Field:
        case eMenu::ExpandWindow_Storage:
        case eMenu::ExpandWindow_Building:
            HidePopup("UIExpandWindow");
            SetFieldRootBtnVisible(true);
            break;
        case eMenu::Storage:
            // Closing the storage counts as having seen the new items: the buildings go back to
            // idle and the list is emptied. PlayStorageOpen then stays quiet until the list has
            // entries again.
            PlayStorageIdle();
            UserHouse()->m_lstStorageNewItems.clear();
            return;
        case eMenu::Notice_StorageFull:
            HidePopup("UIStorageFullWindow");
            break;
        case eMenu::Notice_NeedMaterial:
            HidePopup("UINeedMaterialWindow");
            break;
        case eMenu::Notice_NeedCash:
            HidePopup("UINeedCashWindow");
            break;
        case eMenu::Notice_MaxFishLimit:
            HidePopup("UIMaxFishLimitWindow");
            break;
        case eMenu::HudUI:
            SetFieldRootBtnVisible(false);
            HudOn(false);
            break;
        case eMenu::FishCreation:
            HudOn(true);
            break;
        case eMenu::Notice_CashBoost:
            HidePopup("UIBoostWindow");
            break;
        case eMenu::Quest:
            // During a tutorial nothing is restored, the HUD included.
            if (!IsTutorialPlaying()) {
                SetFieldRootBtnVisible(true);
                HudOn(true);
                // Within this block, menu is the quest menu and hides the command parameter of the
                // same name.
                if (const auto menu = UIFieldMenuQuest::Get()) {
                    menu->UpdateQuestButtons();
                    // The first parameter is optional and counts as false when it is absent, so
                    // the side information opens only on request.
                    if (parameters.GetOr(0, false)) {
                        menu->MainQuestSideInfoOn();
                    }
                }
            }
            break;
        case eMenu::Mail:
            if (const auto panel = GetGlobalPanel()) panel->CheckNoti();
            break;
        case eMenu::AcountProfile:
            HidePopup("UIStoneHudWindow");
            SetFieldRootBtnVisible(true);
            break;
        default:
            break;
    }
    // A closing window is the moment when the storage shows that new items have come in. With no
    // new items the call does nothing.
    PlayStorageOpen();
}

namespace {

// Both numbers are keys of FXTable and are also handed to the building's effect part.
constexpr int kStorageIdleEffect = 10143;
constexpr int kStorageOpenEffect = 10144;

// The list is gathered afresh on each call, so buildings added or removed since the last one are
// taken into account. Without an entity system it is empty, and the callers' loops do nothing.
std::vector<Handle<StructureEntity>> StorageBuildings() {
    std::vector<Handle<StructureEntity>> found;
    const auto entities = FieldEntities();
    if (!entities) return found;
    for (const auto& structure : entities->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        if (structure->GetBuildingModel()->BuildingType() == eBuildingType::Storage) found.push_back(structure);
    }
    return found;
}

// One controller per effect serves every storage building: made on the first one that plays it, replayed afterwards.
void PlayStorageEffect(const Handle<StructureEntity>& storage, int effect, Handle<ParticleController>& kept) {
    if (kept) {
        kept->Play(false);
        return;
    }
    // If the effect part returns nothing, kept stays empty and the next storage building, or the
    // next call, tries again.
    kept = storage->EffectPart()->Play(effect, false);
    const auto row = Framework::GetTable<FXTable>()->GetEffectData(effect);
    const auto building = storage->GetBuildingModel()->BuildingData();
    if (kept && row && row->scaleable && building) {
        // The effect takes the size of the building, with sizeY used for both the second and the
        // third axis: a building of 3 by 2 gives a scale of 3, 2, 2.
        kept->GetNode()->SetLocalScale(Vector3(building->sizeX, building->sizeY, building->sizeY));
    }
}

}  // namespace

void UIFieldRootPageWindow::PlayStorageIdle() {
    for (const auto& storage : StorageBuildings()) {
        if (const auto animator = storage->AnimatorPart()) animator->Play("Storage_01_Idle");
        PlayStorageEffect(storage, kStorageIdleEffect, m_cStorageIdleParticleController);
    }
    // The open effect is stopped here, because it would otherwise play on beside the idle one. Its
    // controller is kept, so PlayStorageOpen can replay it.
    if (m_cStorageOpenParticleController) m_cStorageOpenParticleController->Stop();
}

void UIFieldRootPageWindow::PlayStorageOpen() {
    // The list of new items is the switch for this effect: OnFinishLoading and closing the storage
    // empty it, and with it empty the buildings are left as they are.
    if (UserHouse()->m_lstStorageNewItems.empty()) return;
    for (const auto& storage : StorageBuildings()) {
        if (const auto animator = storage->AnimatorPart()) animator->Play("Storage_01_Open");
        PlayStorageEffect(storage, kStorageOpenEffect, m_cStorageOpenParticleController);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Picking routing

void UIFieldRootPageWindow::OnPickingPayload(const Ref<EventData>& data) {
    // The event carries the general payload type, so a payload of another kind gives null here and
    // is dropped.
    const auto pick = data.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick) return;
    OnUIPickingObjEvent(pick->cur_Sel_Menu, pick->actorModel, pick->fishModel, pick->actorEntity,
                        static_cast<Actor::eState>(pick->current_State));
}

// Opens the window that fits a picked object. The menu value says what was picked, and the models
// or the entity may be null depending on the kind, so each case checks those it uses before it
// passes them on.
void UIFieldRootPageWindow::OnUIPickingObjEvent(eMenu menu, const Ref<BuildingModel>& actorModel,
                                                const Ref<FishModel>& fishModel, const Handle<ActorEntity>& actorEntity,
                                                Actor::eState currentState) {
    // This stands before the early returns, so the interface accepts input again even when the
    // pick leads to no window.
    if (const auto input = InputHub()) input->SetInteractableUI(true);
    if (actorModel) {
        const int openArea = UserAccount()->openArea;
        const bool isLandmark = actorModel->BuildingType() == eBuildingType::Landmark;
        // Objects in areas not yet open are ignored, except that a landmark may lie one area
        // ahead. With area 2 open, a landmark on terrain 3 is handled, an ordinary building there
        // is not, and terrain 4 is closed to both.
        if (actorModel->terrainID > openArea + (isLandmark ? 1 : 0)) return;
    }
    const auto closeCropWindows = [this] {
        CheckCurrentWindowAndClose(eMenu::Crop_Seed);
        CheckCurrentWindowAndClose(eMenu::Crop_Harvest);
    };
    // All three construction states keep the factory and farm windows shut.
    const auto isConstructing = [currentState] {
        using enum Actor::eState;
        return currentState == Structure_Constructing || currentState == Structure_Construct_Finish ||
               currentState == Structure_ConstructingSecond;
    };
    switch (menu) {
        case eMenu::Select_EmptyField:
        case eMenu::Nature: {
            if (!actorModel) return;
            // An empty field goes on to the window as Crop, while Nature keeps its own value.
            const eMenu kind = menu == eMenu::Nature ? eMenu::Nature : eMenu::Crop;
            // The network ID decides the window: a model with one goes to the HUD window, and a
            // model whose ID is 0 goes to the building window.
            if (actorModel->net_Uid != 0) {
                ::Game::ShowWindow("UIStoneHudWindow", {kind, actorModel->uid});
            } else {
                ::Game::ShowWindow("UIBuildingWindow", {kind, actorModel->uid, true});
            }
            break;
        }
        case eMenu::Select_Fish:
            if (fishModel) ::Game::ShowWindow("UIStoneHudWindow", {eMenu::Select_Fish, EntityUID(fishModel->fishuID)});
            break;
        case eMenu::Deco:
        case eMenu::ETC:
            // With the edit panel open, a pick of a decoration or an ETC object does not put the
            // HUD window over it.
            if (actorModel && !FindWindow("UIEditPanelWindow")) {
                ::Game::ShowWindow("UIStoneHudWindow", {menu, actorModel->uid});
            }
            break;
        case eMenu::Factory_A:
        case eMenu::Farm:
            // The crop windows close even if the next line ends the case, so picking a building
            // under construction still clears them away.
            closeCropWindows();
            if (isConstructing() || !actorEntity) return;
            if (menu == eMenu::Factory_A) {
                ::Game::ShowWindow("UIFactoryWindow", {actorEntity});
            } else {
                ::Game::ShowWindow("UIFarmWindow", {actorEntity});
            }
            SetFieldRootBtnVisible(false);
            break;
        case eMenu::ExpandWindow_Terrain:
            if (actorModel) RouteLandmark(actorModel, actorEntity);
            break;
        case eMenu::Storage:
            closeCropWindows();
            ::Game::ShowWindow("UIInventoryWindow");
            ShaderOff();
            break;
        default:
            break;
    }
}

// Chooses a landmark's window by its level, its terrain and its state. Level 0 leads to the area
// expansion window on any terrain. Above that, each terrain listed below has its own window and
// its own condition for opening it.
void UIFieldRootPageWindow::RouteLandmark(const Ref<BuildingModel>& model, const Handle<ActorEntity>& entity) {
    const auto landmark = model->BuildingData().As<LandmarkData>();
    const int level = model->BuildingLevel();
    if (level == 0) {
        ::Game::ShowWindow("UIAreaExpandWindow", {eBuildingType::Landmark, entity});
        return;
    }
    // Without an entity the state is None. Terrains 2 and 3 still open then, as they only rule out
    // the finished state, but terrain 4 does not, as it waits for LandmarkTimeDone.
    const Actor::eState state = entity ? entity->ActiveState() : Actor::eState::None;
    const bool hasContents = landmark && landmark->contentsType != eLandmarkContentsType::None;
    const auto openHud = [&](const char* window) {
        if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(false);
        ::Game::ShowWindow(window, {model->actorData ? model->actorData->id : 0, entity});
    };
    switch (model->terrainID) {
        case 2:
            if (hasContents && state != Actor::eState::LandmarkFinish) openHud("UILandmarkHudWindow");
            return;
        case 3:
            if (hasContents && state != Actor::eState::LandmarkFinish) openHud("UILandmarkClamHudWindow");
            return;
        case 4:
            if (state == Actor::eState::LandmarkTimeDone) openHud("UILandmarkLightTowerHudWindow");
            return;
        case 6:
            ::Game::ShowWindow("UILandmarkIcebergHudWindow", {entity});
            return;
        default:
            if (const auto bus = UIBus()) {
                // Landmarks on other terrains have no window, so the player gets a short notice
                // instead.
                bus->Send_Event_TextNoti(nullptr, kUpdateNoticePos, LocalString::Get("UICommonUpdate"), 30);
            }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The UI bus

void UIFieldRootPageWindow::OnUpdateUI(const Ref<UIEvent::Event_UpdateUIData>& data) {
    if (!data) return;
    // The payload only names the counter to refresh and carries no amount into it. Without the
    // counters widget there is nothing to refresh, and the event is dropped.
    const auto counters = GetUserDataWindow();
    if (!counters) return;
    switch (data->cur_Sel_Menu) {
        case eMenu::UpdateLifeData:
            counters->UpdateLifeCount();
            break;
        case eMenu::UpdateCashData:
            counters->UpdateCashCount();
            break;
        case eMenu::UpdateAOData:
            counters->UpdateAOCount();
            break;
        case eMenu::UpdateCoralData:
            counters->UpdateCoralCount();
            break;
        case eMenu::UpdateSeaweedsData:
            counters->UpdateSeaweedsCount();
            break;
        case eMenu::UpdateLevelData:
            counters->UpdateExpCount();
            break;
        default:
            break;
    }
}

// Follows the edit state sent over the UI bus. None returns the controls to normal, and the three
// listed edit states clear the screen and open the edit panel for the given building. Other states
// are ignored.
void UIFieldRootPageWindow::OnEditPanel(const Ref<UIEvent::Event_UIEditPanelActiveData>& data) {
    if (!data) return;
    using enum Define_UI::EditBuildingUIMenuType;
    switch (data->editState) {
        case None:
            if (const auto input = InputHub()) input->Send_Event_ChangeControlState(eControlState::Normal);
            break;
        case Edit_Preview:
        case Edit_Created:
        case Edit_Depoly:
            CheckCurrentWindowAndClose(eMenu::Crop_Seed);
            CheckCurrentWindowAndClose(eMenu::Crop_Harvest);
            // All popups are closed before the edit panel opens; in the reverse order the panel
            // would be closed along with them.
            if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
            if (const auto panel = ::Game::ShowWindow("UIEditPanelWindow").As<UIEditPanelWindow>()) {
                panel->SetBuildingData(data->editState, data->buildingTID, data->buildingLevel, data->eMenu);
                // An index of -1 means that the building did not come from the object shop.
                if (data->objectShopIndex != -1) panel->SetHideObjectShopData(data->objectShopIndex);
            }
            SetFieldRootBtnVisible(false);
            if (const auto input = InputHub()) {
                // A preview is a purchase not yet made, so it gets the Buy controls; the created
                // and deploy states get the Edit controls.
                input->Send_Event_ChangeControlState(data->editState == Edit_Preview ? eControlState::Buy
                                                                                     : eControlState::Edit);
            }
            break;
    }
}

// Shows a change of the air or clean values in one of three ways. Without animation the bus just
// gets the new amount. With all buttons shown, the item flies at once from the middle of the
// screen. Otherwise the button concerned is brought in first and the flight follows a little
// later.
void UIFieldRootPageWindow::OnEnvironment(const Ref<UIEvent::Event_EnviromentData>& data) {
    if (!data) return;
    const auto bus = UIBus();
    if (!bus) return;
    if (data->menu == eLocalCategory::Clean) {
        // A clean change also passes the current environment state to the fish HUDs, whether or
        // not an animation follows.
        if (const auto accounts = UserAccountSys()) bus->Send_Event_FishHudbyEnviroment(accounts->GetEnviromnetState());
    }
    if (!data->isAnimatorShow) {
        bus->Send_Event_OnChangeCashValue(data->changeCount, data->menu);
        return;
    }
    if (m_AllOpen) {
        const Vector3 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0);
        bus->Send_ItemGetEvent(false, data->menu, true, centre, 0, data->changeCount, "", 0, nullptr);
        return;
    }
    // All is the fallback: a value that is neither air nor clean brings in the whole set of
    // buttons, since SetMainUIBtnVisible tests for All before anything else.
    eMainUIBtns button = eMainUIBtns::All;
    if (data->menu == eLocalCategory::fishAir || data->menu == eLocalCategory::usableAir) button = eMainUIBtns::Air;
    if (data->menu == eLocalCategory::Clean) button = eMainUIBtns::Clean;
    // ExceptAsset keeps the counters as they are while this one button slides in.
    SetMainUIBtnVisible(true, {button, eMainUIBtns::ExceptAsset});
    StartRoutine(DelayedItemFlight(data->changeCount, data->menu));
}

// Waits for two frame ends, so that the button brought in by OnEnvironment has begun to appear
// before the item flies. The count and the category are taken by value, because the event's
// payload may be gone by the time the routine resumes.
Routine UIFieldRootPageWindow::DelayedItemFlight(int changeCount, eLocalCategory menu) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    const Vector3 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0);
    if (const auto bus = UIBus()) bus->Send_ItemGetEvent(false, menu, true, centre, 0, changeCount, "", 0, nullptr);
}

namespace {

// What a subtree draws, as one rectangle of the screen: its own graphic and those of its shown children.
std::optional<Rect> DrawnBounds(Node& node) {
    // Stays empty if neither this node nor its shown children draw anything. Otherwise the result
    // is the smallest rectangle around all the pieces: corners 0,0 to 10,10 and 5,5 to 20,12 join
    // to 0,0 to 20,12.
    std::optional<Rect> drawn;
    if (node.GetComponent<Graphic>()) drawn = Canvas::ScreenBounds(Handle<Node>(&node));
    for (const auto& child : node.ChildList()) {
        // A hidden child is skipped together with everything below it, so a badge that is off does
        // not widen its button.
        if (!child->IsActiveInHierarchy()) continue;
        if (const auto below = DrawnBounds(*child)) {
            drawn = drawn
                        ? Rect::FromCorners(glm::min(drawn->Min(), below->Min()), glm::max(drawn->Max(), below->Max()))
                        : *below;
        }
    }
    return drawn;
}

// Each button, and each drawn piece that is not part of one, is one control: a button's caption and badges go with
// it. A piece as large as a good part of the screen is a backdrop or a dim, which covers the field on purpose.
void GatherControls(Node& node, const Node* counters, float largest, std::vector<Rect>& found) {
    // The counters widget is left out with its whole subtree, and so is whatever is not active.
    if (!node.IsActiveInHierarchy() || &node == counters) return;
    if (node.GetComponent<Graphic>() || node.GetComponent<Button>()) {
        const auto drawn = DrawnBounds(node);
        if (drawn && drawn->width > 0 && drawn->height > 0 && drawn->width * drawn->height <= largest) {
            found.push_back(*drawn);
        }
        // The search stops here even when the piece was rejected for its size, so the children of
        // a backdrop with a graphic of its own are not gathered either. Nodes that draw nothing
        // are passed through to their children.
        return;
    }
    for (const auto& child : node.ChildList()) GatherControls(*child, counters, largest, found);
}

}  // namespace

std::vector<Rect> UIFieldRootPageWindow::ControlsOnScreen() {
    // Every widget over the field asks each frame, and the answer is the same for all of them in one frame.
    static int64_t askedAt = -1;
    static std::vector<Rect> controls;
    // The exchange stores the current frame and hands back the one stored before. If 41 was stored
    // and the frame is 42, the list is rebuilt; a second call in frame 42 gets 42 back and returns
    // the list as it stands. The initial -1 makes the first call build it.
    if (std::exchange(askedAt, Time::FrameCount()) == Time::FrameCount()) return controls;
    // The list is cleared before the page is looked up, so a page that is missing or hidden gives
    // an empty list and not the controls of an earlier frame.
    controls.clear();
    const Handle<Node> root =
        instance && instance->GetNode()->IsActiveInHierarchy() ? instance->GetNode()->Find("UIRoot") : nullptr;
    if (!root) return controls;
    const auto counters = instance->GetUserDataWindow();
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    // A quarter of the screen is the limit for one control. At 1920 by 1080 that is 518,400 square
    // pixels, so a piece of 960 by 540 still counts and a larger one is taken for a backdrop.
    GatherControls(*root, counters ? counters->GetNode().Get() : nullptr, screen / 4, controls);
    return controls;
}

}  // namespace Game
