/*
 * Shows the player's resources, level, buffs and alerts as counters on the main screen. Values
 * reach it in two ways: the Update methods write absolute amounts from the account model, while
 * the event handlers animate a single gauge by the amount that changed. Experience and level
 * changes are also passed to the global panel, which in return triggers CheckRedDot here. The
 * account model is the source of all amounts, so it must be up to date before a refresh is called.
 */
#include "mainscreen/page/ui_user_data_window.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/gui_tables.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/events/noti/noti_point_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Clean.pb.h"
#include "ui/bus/ui_event.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/counters/ui_score_object.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

// Distance to the right by which _OnStart moves the experience counter and the population display
// when a profile icon is in use.
constexpr float kProfileIconShift = 190;
// The largest 32-bit signed value, used as the limit when the clean gauge is animated, so that in
// practice the change is not capped.
constexpr int kClipMax = 2'147'483'647;

// The kinds of the pollution popup.
constexpr int kPollutantCleanGuide = 0;
constexpr int kPollutionUpGuide = 1;

// Writes an absolute value and its limit into a counter. Counters that the template leaves out are
// skipped, so callers need no check of their own.
void Show(const Handle<UIScoreObject>& counter, int64_t current, int64_t limit) {
    if (counter) counter->Initialize(current, limit, false);
}

// Reaches the global panel through the root page. If either is absent the refresh is dropped,
// which can happen while the screen is being built.
void RefreshGlobalPanel() {
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto panel = page->GetGlobalPanel()) panel->UpdateUI();
    }
}

// Adds to the present position, so two calls with 190 move a node by 380. Callers have to make
// sure it runs once.
void Shift(const Handle<Node>& node, float dx) {
    if (node) node->SetLocalPosition(node->LocalPosition() + Vector3(dx, 0, 0));
}

}  // namespace

// Buttons and fields are listed by their member names; a new counter or button handler of this
// window needs an entry here as well as in the class.
NEROVA_DESCRIBE(UIUserDataWindow,
                FIELDS(userLevel, expScore, heartScore, cashScore, aoScore, coralScore, seaweedsScore, fishairScore,
                       usableairScore, cleanScore, decoPointScore, userPopulation, uiBuffObject, storageButtonCanvas,
                       DropMenuOn, DropMenuOff, DropAnimator, attendRedDot, sideMenuRedDot, m_goCleanAlert,
                       m_goCleanAlertSpeechBubble, m_goCleanAlertEffect, m_txtCleanAlertSpeechBubble),
                METHODS(OnClickBtnFishManager, OnClickBtnAir, OnClickBtnClean, OnClickBtnDecoPoint, OnClickBtnAO,
                        OnClickBtnCoral, OnClickBtnSeaweed, OnClickBtnBuff, OnClickShowDropMenuOn,
                        OnClickShowDropMenuOff, OnClickCashShop, OnClickBtnAttendance, OnClickBtnCleanAlert));
NEROVA_COMPONENT(UIUserDataWindow);

void UIUserDataWindow::_OnAwake() {
    UIWindow::_OnAwake();
    userDB = UserDB();
    // The string maker hangs two levels below the framework, and both levels may be empty, hence
    // the double check.
    strMaker = Framework::Get() && Framework::Get()->standard ? Framework::Get()->standard->stringMaker : nullptr;
    userAccountSystem = UserAccountSys();
    m_cPollutionSystem = PollutionSystem::Get();
    _AddEventListener();
}

void UIUserDataWindow::_OnStart() {
    UIWindow::_OnStart();
    gameUserInputSystem = InputHub();
    UpdateUserDataUI();
    // The shift belongs in the start and not in _OnEnable or _OnOpen: it is relative, so running
    // it on each opening would push the counters further right every time. A counter at x = 100
    // ends up at 290.
    if (userDB->userHouseModel->user_ProfileDataInfo->profileIconUse) {
        Shift(expScore ? expScore->GetNode() : nullptr, kProfileIconShift);
        // Moves the parent, so whatever sits beside the population text under the same node moves
        // along with it.
        Shift(userPopulation ? userPopulation->GetNode()->Parent() : nullptr, kProfileIconShift);
    }
}

void UIUserDataWindow::_OnEnable() {
    UIWindow::_OnEnable();
    // Icons still in flight move the gauges themselves when they land.
    const auto flights = Framework::GetGameSystem<UIAnimatedObjectSystem>();
    // Without the animation system nothing can be in flight, so the refresh runs in that case too.
    if (!flights || !flights->isWorkAniObject()) UpdateUserDataUI();
}

// Refreshes without asking about icons in flight, unlike _OnEnable, so opening the window always
// ends with the model's values on show.
void UIUserDataWindow::_OnOpen() {
    UIWindow::_OnOpen();
    GetNode()->SetActive(true);
    showSlide = false;
    UpdateUserDataUI();
}

// Each handler added here is removed in _OnRemoveEventListener; the two lists have to change
// together.
void UIUserDataWindow::_OnAddEventListener() {
    UIEvents()->Event_OnGainExp.Add(this, &UIUserDataWindow::OnGainExp);
    UIEvents()->Event_OnChangeCashValue.Add(this, &UIUserDataWindow::OnChangeCashValue);
    UIEvents()->Event_OnLevelUp.Add(this, &UIUserDataWindow::OnLevelUp);
}

void UIUserDataWindow::_OnRemoveEventListener() {
    UIEvents()->Event_OnGainExp.Remove(this, &UIUserDataWindow::OnGainExp);
    UIEvents()->Event_OnChangeCashValue.Remove(this, &UIUserDataWindow::OnChangeCashValue);
    UIEvents()->Event_OnLevelUp.Remove(this, &UIUserDataWindow::OnLevelUp);
}

// Polls the buffs every frame, so a buff that starts or runs out is picked up without an event of
// its own.
void UIUserDataWindow::Update() {
    UpdateUIBuff();
}

// Animates the experience gauge by the amount gained and then refreshes the profile picture, which
// shows the same figures.
void UIUserDataWindow::OnGainExp(const Ref<UIEventPayloads::UserAccount_ExpEventData>& data) {
    earnedExp = data->gainExp;
    const Ref<AccountModel> account = UserAccount();
    const auto levels = Framework::RequireTable<ExpLevelTable>();
    // After a level-up the model already holds the new level, but the gain belongs to the bar of
    // the level before. With userLv at 6 and isLevelUp set, the row of level 5 supplies the limit.
    const int level = account->isLevelUp ? account->userLv - 1 : account->userLv;
    const auto row = levels->GetExpLevelData(level);
    // A level without a table row only skips the animation; the global panel is still refreshed.
    if (row && expScore) expScore->SetGauge(earnedExp, row->exp, eLocalCategory::Exp, true);
    RefreshGlobalPanel();
}

// Picks the gauge and the limit that belong to the changed resource. The value is the signed
// change and not the new total.
void UIUserDataWindow::OnChangeCashValue(const Ref<UIEventPayloads::UserAccount_CashEventData>& data) {
    using enum eLocalCategory;
    const Ref<AccountModel> account = UserAccount();
    // Zero counts as no increase. A coral change of -20, for instance, reaches coralScore with
    // -20, the coral limit and false.
    const bool increase = data->value > 0;
    const auto animate = [&](const Handle<UIScoreObject>& gauge, int64_t limit) {
        if (gauge) gauge->SetGauge(data->value, limit, data->type, increase);
    };
    switch (data->type) {
        case NerovaCash:
            return animate(cashScore, account->userCashLimit);
        case Life:
            return animate(heartScore, account->userLifeLimit);
        case AO:
            return animate(aoScore, account->userNerovaOrganicLimit);
        case Coral:
            return animate(coralScore, account->userCoralLimit);
        case Seaweeds:
            return animate(seaweedsScore, account->userSeaweedsLimit);
        case fishAir:
            return animate(fishairScore, account->userEnableAirCount());
        case usableAir:
            return animate(usableairScore, account->userEnableAirCount());
        case Clean:
            animate(cleanScore, kClipMax);
            // The colour of this gauge depends on the state of cleanliness, so it is updated along
            // with the amount, as in UpdateCleanCount.
            if (cleanScore) cleanScore->UpdateCleanColor();
            return;
        case DecoPoint:
            return animate(decoPointScore, account->userDecoPointLimit);
        // Other categories have no counter in this window and are ignored.
        default:
            return;
    }
}

// Changes only the number and the profile picture; the experience bar is brought to the new level
// by UpdateExpCount.
void UIUserDataWindow::OnLevelUp() {
    if (userLevel) userLevel->SetText(std::to_string(UserAccount()->userLv));
    RefreshGlobalPanel();
}

// Rewrites every gauge with absolute values and so replaces whatever an animation was showing.
// This is why _OnEnable holds it back while icons are in flight.
void UIUserDataWindow::UpdateUserDataUI() {
    UpdateExpCount();
    UpdateLifeCount();
    UpdateCashCount();
    UpdateCoralCount();
    UpdateAOCount();
    UpdateSeaweedsCount();
    UpdatefishAirCount();
    UpdateusableAirCount();
    UpdateCleanCount();
    UpdateDecoCount();
    UpdateUIBuff();
    if (userLevel) userLevel->SetText(std::to_string(UserAccount()->userLv));
}

void UIUserDataWindow::UpdateExpCount() {
    const auto account = UserAccount();
    const auto levels = Framework::RequireTable<ExpLevelTable>();
    const auto row = levels->GetExpLevelData(account->userLv);
    // Without a row for the level there is no limit to show, so the counter keeps its last value
    // and the global panel is not refreshed either.
    if (!row) return;
    Show(expScore, account->userExp, row->exp);
    RefreshGlobalPanel();
}

void UIUserDataWindow::UpdateLifeCount() {
    Show(heartScore, UserAccount()->userLife, UserAccount()->userLifeLimit);
}

void UIUserDataWindow::UpdateCashCount() {
    Show(cashScore, UserAccount()->userCash, UserAccount()->userCashLimit);
}

void UIUserDataWindow::UpdateAOCount() {
    Show(aoScore, UserAccount()->userNerovaOrganic, UserAccount()->userNerovaOrganicLimit);
}

void UIUserDataWindow::UpdateCoralCount() {
    Show(coralScore, UserAccount()->userCoral, UserAccount()->userCoralLimit);
}

void UIUserDataWindow::UpdateSeaweedsCount() {
    Show(seaweedsScore, UserAccount()->userSeaweeds, UserAccount()->userSeaweedsLimit);
}

void UIUserDataWindow::UpdatefishAirCount() {
    Show(fishairScore, UserAccount()->fishAir, UserAccount()->userAirMaxLimit);
}

void UIUserDataWindow::UpdateusableAirCount() {
    Show(usableairScore, UserAccount()->userEnableAirCount(), UserAccount()->userAirMaxLimit);
}

void UIUserDataWindow::UpdateCleanCount() {
    Show(cleanScore, UserAccount()->userClean(), UserAccount()->userClenMaxLimit);
    if (cleanScore) cleanScore->UpdateCleanColor();
}

void UIUserDataWindow::UpdateDecoCount() {
    Show(decoPointScore, UserAccount()->userDecoPoint, UserAccount()->userDecoPointLimit);
}

// Shows each buff icon while at least one buff of its kind is active.
void UIUserDataWindow::UpdateUIBuff() {
    // The order is a contract with the template: the first icon in uiBuffObject stands for Event,
    // the second for Item, the third for Special.
    const eBuffKindType kinds[] = {eBuffKindType::Event, eBuffKindType::Item, eBuffKindType::Special};
    // Stops at the shorter of the two lists, so a template with two icons simply never shows
    // Special.
    for (size_t index = 0; index < uiBuffObject.size() && index < std::size(kinds); ++index) {
        if (uiBuffObject[index]) uiBuffObject[index]->SetActive(!UserAccount()->GetBuffKind(kinds[index]).empty());
    }
}

// Called by UIGlobalPanel::CheckNoti; both dots are computed from the notification system and go
// off when it is absent.
void UIUserDataWindow::CheckRedDot() {
    AttendRedDotOnOff();
    SideMenuRedDotOnOff();
}

void UIUserDataWindow::AttendRedDotOnOff() {
    const auto marks = NotiPointSystem::Get();
    if (attendRedDot) attendRedDot->SetActive(marks && marks->isAttendaceRedPoint());
}

void UIUserDataWindow::SideMenuRedDotOnOff() {
    const auto marks = NotiPointSystem::Get();
    if (sideMenuRedDot) sideMenuRedDot->SetActive(marks && marks->isSideMenuRedPoint());
}

void UIUserDataWindow::CheckCleanAlertIcon() {
    if (!m_goCleanAlert) return;
    // Switching the node off first forces a real change from off to on when the alert is already
    // showing, so anything tied to activation starts again.
    m_goCleanAlert->SetActive(false);
    m_goCleanAlert->SetActive(UserAccountSystem::GetCleanState(UserAccount()->userClean()) !=
                              Define_UI::eCleanState::Normal);
}

// Compares the state before and after a change and announces a recovery by one step, from Danger
// to Warning or from Warning to Normal.
void UIUserDataWindow::ShowCleanSpeechBubble(int nBeforeCnt, int nAfterCnt) {
    using enum Define_UI::eCleanState;
    const Define_UI::eCleanState before = UserAccountSystem::GetCleanState(nBeforeCnt);
    const Define_UI::eCleanState after = UserAccountSystem::GetCleanState(nAfterCnt);
    const char* key = before == Warning && after == Normal   ? "UITooltipEnvironmentRecoveryNormal"
                      : before == Danger && after == Warning ? "UITooltipEnvironmentRecoveryWarning"
                                                             : nullptr;
    // Every other pair, such as an unchanged state, a worsening or a jump from Danger straight to
    // Normal, has no text and leaves the bubble as it is.
    if (!key) return;
    if (m_txtCleanAlertSpeechBubble) m_txtCleanAlertSpeechBubble->SetText(LocalString::Get(key));
    if (m_goCleanAlertSpeechBubble) m_goCleanAlertSpeechBubble->SetActive(true);
    if (m_goCleanAlertEffect) m_goCleanAlertEffect->SetActive(true);
    // Cancels the hiding of an earlier bubble. With a display time of 5 seconds and a second
    // recovery after 3, the old routine would otherwise hide the new bubble after only 2 seconds.
    StopRoutine(bubbleHide);
    bubbleHide = StartRoutine(
        AutoDisableCleanSpeechBubble(static_cast<float>(GameConstant(eConstantType::EnvironmentNotiTime))));
}

// Checks the nodes again after the wait, since they may have gone in the meantime.
Routine UIUserDataWindow::AutoDisableCleanSpeechBubble(float seconds) {
    co_await Seconds(seconds);
    if (m_goCleanAlertSpeechBubble) m_goCleanAlertSpeechBubble->SetActive(false);
    if (m_goCleanAlertEffect) m_goCleanAlertEffect->SetActive(false);
}

// An unknown ID gives an empty string, so callers have to be ready for a missing icon name.
std::string UIUserDataWindow::GetIcon(int _iconTID) const {
    const auto icons = Framework::RequireTable<GUITable>();
    const auto row = icons->GetIconData(_iconTID);
    return row ? row->resName : std::string();
}

// Gives the screen rectangles of the direct children of UIRoot that are visible now, in their
// order in the hierarchy. The result is empty when the window is hidden or has no such root.
std::vector<Rect> UIUserDataWindow::ShownCountersOnScreen() const {
    std::vector<Rect> shown;
    const Handle<Node> root = GetNode()->IsActiveInHierarchy() ? GetNode()->Find("UIRoot") : nullptr;
    if (!root) return shown;
    for (const auto& counter : root->ChildList()) {
        // Tests the whole chain of parents, so a child that is switched on under a hidden parent
        // is left out.
        if (counter->IsActiveInHierarchy()) shown.push_back(Canvas::ScreenBounds(counter.get()));
    }
    return shown;
}

// Static access for code that holds no reference to this window. No page or no counters window
// gives an empty list, the same answer as a hidden window.
std::vector<Rect> UIUserDataWindow::MainScreensCountersOnScreen() {
    const auto page = UIFieldRootPageWindow::GetInstance();
    const auto counters = page ? page->GetUserDataWindow() : nullptr;
    return counters ? counters->ShownCountersOnScreen() : std::vector<Rect>();
}

// Not part of UpdateUserDataUI, so a full refresh leaves the population text alone. The text has
// the form current/maximum, for example 12/30.
void UIUserDataWindow::UpdateFishCount() {
    const Ref<AccountModel> account = UserAccount();
    if (userPopulation) {
        userPopulation->SetText(std::to_string(account->userPopulation) + "/" +
                                std::to_string(account->systemMaxPopulation));
    }
}

void UIUserDataWindow::OnClickBtnFishManager() {
    ShowWindow("UIObjectManageWindow");
}

// Opens the shared tooltip window and attaches it to the node of the given counter.
void UIUserDataWindow::ShowTooltip(const Handle<UIScoreObject>& at, eToolTipType type, const std::string& title,
                                   const std::string& text) {
    const auto tooltip = ShowWindow("UIToolTipPopupWindow").As<UIToolTipPopupWindow>();
    if (tooltip && at) tooltip->SetData(at->GetNode(), type, title, text);
}

void UIUserDataWindow::OnClickBtnAir() {
    // No title or text is passed for AirInfo, nor for CleanInfo below; the type alone tells the
    // tooltip what is wanted, while the Normal tooltips bring their own strings.
    ShowTooltip(fishairScore, eToolTipType::AirInfo, {}, {});
}

void UIUserDataWindow::OnClickBtnClean() {
    ShowTooltip(cleanScore, eToolTipType::CleanInfo, {}, {});
}

void UIUserDataWindow::OnClickBtnDecoPoint() {
    ShowTooltip(decoPointScore, eToolTipType::Normal, LocalString::Get("Tooltip_DecoPoint_Name"),
                LocalString::Get("Tooltip_DecoPoint_Desc"));
}

void UIUserDataWindow::OnClickBtnAO() {
    ShowTooltip(aoScore, eToolTipType::Normal, LocalString::Get("NameItemAO"),
                LocalString::Get("Tooltip_Item_Desc_AO"));
}

void UIUserDataWindow::OnClickBtnCoral() {
    ShowTooltip(coralScore, eToolTipType::Normal, LocalString::Get("NameItemCoral"),
                LocalString::Get("Tooltip_Item_Desc_Coral"));
}

void UIUserDataWindow::OnClickBtnSeaweed() {
    ShowTooltip(seaweedsScore, eToolTipType::Normal, LocalString::Get("NameItemSeaweed"),
                LocalString::Get("Tooltip_Item_Desc_Seaweed"));
}

// The argument is a position in uiBuffObject, the same order that UpdateUIBuff uses.
void UIUserDataWindow::OnClickBtnBuff(int buffType) {
    // Four or more item buffs open the list window; with three or fewer the ordinary tooltip is
    // used.
    const bool many = UserAccount()->GetBuffKind(eBuffKindType::Item).size() >= 4;
    // The signed size lets a negative argument be compared correctly. An index outside the list
    // gives no icon, and then nothing opens.
    const Handle<Node> icon =
        buffType >= 0 && buffType < std::ssize(uiBuffObject) ? uiBuffObject.at(static_cast<size_t>(buffType)) : nullptr;
    if (!icon) return;
    if (many) {
        if (const auto list = ShowWindow("UIBuffToolTipWindow").As<UIBuffToolTipWindow>())
            list->SetData(icon, eToolTipType::ItemBuff, {}, {});
    } else if (const auto tooltip = ShowWindow("UIToolTipPopupWindow").As<UIToolTipPopupWindow>()) {
        tooltip->SetData(icon, eToolTipType::ItemBuff, {}, {});
    }
}

// Swaps the two menu nodes, plays the matching animation and refreshes the attendance dot, so the
// dot is current when the menu unfolds.
void UIUserDataWindow::OnClickShowDropMenuOn() {
    if (DropMenuOn) DropMenuOn->SetActive(true);
    if (DropMenuOff) DropMenuOff->SetActive(false);
    if (DropAnimator) DropAnimator->SetTrigger("On");
    AttendRedDotOnOff();
}

void UIUserDataWindow::OnClickShowDropMenuOff() {
    if (DropMenuOff) DropMenuOff->SetActive(true);
    if (DropMenuOn) DropMenuOn->SetActive(false);
    if (DropAnimator) DropAnimator->SetTrigger("Off");
    // The closed menu is marked by the side menu dot, so that is the one refreshed here, not the
    // attendance dot.
    SideMenuRedDotOnOff();
}

void UIUserDataWindow::OnClickCashShop(int _naviIndex) {
    // The second argument is true only for index 0, so opening the shop at any other index passes
    // false.
    ShowWindow("UICashShopWindow", {_naviIndex, _naviIndex == 0});
}

void UIUserDataWindow::OnClickBtnAttendance() {
    const auto tutorials = TutorialSystem::Get();
    // Until the scenario tutorial is complete the button does nothing, and it is just as silent
    // when there is no tutorial system.
    if (!tutorials || !tutorials->IsCompleteScenarioTutorial()) return;
    // Only sends the request. No window is opened here; UIGlobalPanel::OnAttendanceInfo handles
    // the attendance reply and decides whether the calendar appears.
    if (userAccountSystem) userAccountSystem->ReqAttendanceInfo(false);
}

void UIUserDataWindow::OnClickBtnCleanAlert() {
    // The state is worked out again at the click, because cleanliness may have recovered since the
    // alert was last updated.
    if (UserAccountSystem::GetCleanState(UserAccount()->userClean()) == Define_UI::eCleanState::Normal) return;
    const auto info = m_cPollutionSystem ? m_cPollutionSystem->NetCleanInfo() : nullptr;
    // The cleaning guide needs at least one area or random node on the list and no clean node ID
    // set. Two random nodes and an ID of 0 give the guide; the same nodes with an ID of 7, or no
    // information at all, give the other popup kind.
    const bool guide = info && (info->areanodes_size() > 0 || info->randomnodes_size() > 0) && info->cleannodeid() == 0;
    const int type = guide ? kPollutantCleanGuide : kPollutionUpGuide;
    if (const auto manager = SystemPopupManager::Inst()) manager->ShowPopup("UIPollutionPopup", {0, type});
}

}  // namespace Game
