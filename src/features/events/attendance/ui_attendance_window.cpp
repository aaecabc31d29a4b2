// The attendance calendar: a cell for each day of the month with its reward, today's to take, yesterday's to take
// late by advert, and the row of days towards the continuous reward of the month's current goal. Its template is
// named "UICalendarWindow".

#include <functional>
#include <vector>

#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/events/models/attendance_data_model.h"
#include "features/events/models/game_day.h"
#include "features/events/tables/attendance_tables.h"
#include "features/production/windows/result/reward_result.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/logger.h"
#include "framework/util/std.h"
#include "mainscreen/info/ui_info_popup_window.h"
#include "mainscreen/info_popup_category.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/event_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"
#include "ui/window/ui_confirm_window.h"
#include "ui/window/window_effects.h"

namespace Game {

namespace Protocol = CommonLib::Protocol;

// Draws the calendar from the player's attendance model and the reward tables, and turns clicks
// into requests to the server. A cell hands its claim to the window, which queues a packet; the
// model changes only when the matching reply reaches an OnEventNet_Result. Rewards are redrawn
// once the result popup closes, a changed day count at once. Open must fetch the model before
// anything draws, and the completion callback added in Show starts the check of the continuous
// row. A routine watches for the turn of the game day until the window hides.
class UIAttendanceWindow;

// One day of the calendar. Month or day 0 makes a blank cell.
class UIListItemDailyAttendance : public UIObject {
public:
    static void Describe(Type<UIListItemDailyAttendance>& type);

    void Set(const Handle<UIAttendanceWindow>& window, int month, int day, bool isToday, bool isYesterday,
             bool isComplete);
    void OnClickDayBtn();

    Handle<Node> m_go4thDay;
    Handle<Node> m_go7thDay;
    Handle<Node> m_goComplete;
    Handle<Node> m_goAds;
    Handle<Node> m_goToday;
    Handle<Text> m_txtDay;
    Handle<Text> m_txtAdWatchCnt;
    Handle<Image> m_imgAdGauge;
    Handle<Animator> m_cAnim;
    Handle<Node> adSkipToolTipObj;
    // The window that sends this cell's claims. Set passes it in, so a cell must be set before it
    // can be clicked.
    Handle<UIAttendanceWindow> m_cUIAttendanceWindow;

    int m_nMonth = 0;
    int m_nDay = 0;
    bool m_isToday = false;
    bool m_isYesterday = false;
    bool m_isComplete = false;

private:
    void RefreshUI();
    void RefreshUI_AdBtn();
    void WriteAdCount();
    Routine RefreshAdLater();
    Routine AdGauge();
};

class UIAttendanceWindow : public PopupUI {
public:
    static void Describe(Type<UIAttendanceWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;

    void OnClickBtnRewardContinuous();
    void ReqAttendanceRewardDaily();
    void ReqAttendanceRewardYesterday(bool isTicket);
    void ReqAttendanceRewardContinue();
    void ReqAttendanceUpdateContinue(bool isAdsWatch, bool isTicket);

    Handle<Node> m_goDayBtnsRoot;
    Handle<Node> m_goContinuousComplete;
    Handle<Node> m_goEnableGetContinuousReward;
    Handle<Node> m_goEnableContinuousRewordFX;
    Handle<Text> m_txtTitle;
    Handle<Text> m_txtPeriod;
    Handle<Text> m_txtContinuousTitle;
    Handle<Text> m_txtContinuousDay;
    Handle<Text> m_txtContinuousRewardCnt;
    Handle<Text> m_txtContinuousRewardName;
    Handle<Image> m_imgContinuousRewardIcon;
    // Index 0 stands for day 1. The steps cover only the days before the goal; the goal day itself
    // is shown by the reward plate.
    std::vector<Handle<Node>> m_arrContinuousDayStepBg;
    std::vector<Handle<Node>> m_arrContinuousDayStepForward;
    Handle<Animator> m_cContinuousAnim;

    // Fetched anew in Open. The methods that draw, answer clicks or take replies use
    // m_cAttendanceInfo without a null test, so none of them may run before Open.
    Ref<UserDatabase> m_cUserInfo;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    Ref<AttendanceDataModel> m_cAttendanceInfo;
    // Entry i - 1 shows day i, so the order in which the cells are found under the root is the
    // order of the days.
    std::vector<Handle<UIListItemDailyAttendance>> m_lstDayBtns;

protected:
    void OnCreate() override;
    void Open(const Values& values) override;
    void AddEventListener() override;

private:
    void RefreshAll();
    void RefreshUI_Daily();
    void RefreshUI_Continuous();
    void ContinousAttendanceAnimationPlay();
    void CheckContinuous();
    // The month's current goal, logged when the calendar has none.
    Ref<AttendanceContinuous_Data> CurrentGoal() const;
    Handle<Node> PlateChild(const std::string& path) const;
    Routine DayBoundary();

    // One for each reply the window listens for.
    void OnEventNet_Result(const Ref<AttendanceRewardDailyRecvPacket>& reply);
    void OnEventNet_Result(const Ref<AttendanceRewardYesterdayRecvPacket>& reply);
    void OnEventNet_Result(const Ref<AttendanceRewardContinueRecvPacket>& reply);
    void OnEventNet_Result(const Ref<AttendanceUpdateContinueRecvPacket>& reply);
    void ShowReward(int life, int cash, int ao, int coral, int seaweed, const std::vector<Protocol::Item2>& items,
                    bool isContinuous);

    // Kept so that Open and Hide can stop the routine; Open stops the old one before starting
    // another, so at most one watches at a time.
    RoutineHandle m_DayBoundary;
};
namespace {

constexpr int kLastCurrencyItem = 6;
constexpr int kDayCompleteSound = 10018;
constexpr int kAllCompleteSound = 10033;
constexpr float kAdRefreshDelay = 0.3f;
constexpr eADType kAdAttendance = eADType(6);

using AdShowType = LogCollectSystem::AdShowType;

// The result can be null and both callers test it: a blank cell asks for month 0 and day 0.
Ref<AttendanceDay_Data> DayReward(int month, int day) {
    const auto table = Framework::RequireTable<AttendanceDay_Table>();
    return table->GetData(month, day);
}

Ref<Items_Data> ItemOf(int itemID) {
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    if (!item) Logger::Error("Cant find Items_Data in Items_Table : {0}", itemID);
    return item;
}

// Items that are no currency must fit into storage before they are asked for.
bool HasRoomFor(int itemID, int count) {
    // Id 6 passes at once, while id 7 goes on to the storage check with its count.
    if (itemID <= kLastCurrencyItem) return true;
    return UserAccountSys()->CheckStoreSpace(true, true, itemID, count);
}

// The rewarded video of the calendar, unless a buff or a ticket stands in for it.
void WatchAdvert(Component* owner, const std::function<void(bool isTicket)>& send, AdShowType shown) {
    // The buff is tried first, so a ticket is not offered up while the buff holds. send gets true
    // only for a ticket; a buff and a watched video both arrive as false, and the server request
    // cannot tell them apart by this flag.
    if (UserAccount()->HasAdSkipBuff()) return send(false);
    if (UserAccountSys()->HasAdSkipTicket()) return send(true);
    const auto mediation = Framework::RequireSystem<MediationSystem>();
    if (mediation->IsShowVideo()) RequestLogAdStartSendPacket::RequestLogAdStart(kAdAttendance);
    // Here send waits for the callback, unlike in the two cases above, where it runs before this
    // function returns. Callers must cope with both.
    mediation->ShowVideo({owner, [send, shown] {
                              LogCollectSystem::AdSHow(shown);
                              send(false);
                          }});
}

// Accepts a null node, so that callers can pass a field left unset, or the result of a failed
// Find, without a test of their own.
void SetActive(const Handle<Node>& node, bool isActive) {
    if (node) node->SetActive(isActive);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A day

NEROVA_DESCRIBE(UIListItemDailyAttendance,
                FIELDS(m_go4thDay, m_go7thDay, m_goComplete, m_goAds, m_goToday, m_txtDay, m_txtAdWatchCnt,
                       m_imgAdGauge, m_cAnim, adSkipToolTipObj),
                METHODS(OnClickDayBtn));
NEROVA_COMPONENT(UIListItemDailyAttendance);

void UIListItemDailyAttendance::Set(const Handle<UIAttendanceWindow>& window, int month, int day, bool isToday,
                                    bool isYesterday, bool isComplete) {
    // The members are written before RefreshUI, which takes no arguments and draws from them
    // alone.
    m_cUIAttendanceWindow = window;
    m_nMonth = month;
    m_nDay = day;
    m_isToday = isToday;
    m_isYesterday = isYesterday;
    m_isComplete = isComplete;
    RefreshUI();
    // Only the cell that shows the advert button needs its count and gauge, which is yesterday's
    // while it is unclaimed.
    if (m_isYesterday && !m_isComplete) StartRoutine(RefreshAdLater(), "RefreshAd");
}

void UIListItemDailyAttendance::RefreshUI() {
    // A blank cell is hidden as a whole here; the lines below still run for it until the reward
    // lookup.
    GetNode()->SetActive(m_nMonth >= 1 && m_nDay > 0);
    // Days 4, 11, 18 and 25 of the month show the first mark, and days 7, 14, 21 and 28 the
    // second.
    SetActive(m_go4thDay, m_nDay % 7 == 4);
    SetActive(m_go7thDay, m_nDay % 7 == 0);
    SetActive(m_goComplete, m_isComplete);
    SetActive(m_goAds, m_isYesterday && !m_isComplete);
    SetActive(m_goToday, m_isToday && !m_isComplete);
    if (m_cAnim) m_cAnim->SetEnabled(m_isToday);
    m_txtDay->SetText(std::to_string(m_nDay));
    SetActive(adSkipToolTipObj, m_isYesterday && !m_isComplete && UserAccountSys()->HasAdSkipTicket());

    const auto reward = DayReward(m_nMonth, m_nDay);
    if (!reward) return;
    // Thousands are grouped, so a count of 1500 reads x1,500.
    text_Count->SetText(STD::Format("x{0:#,###}", reward->Reward_Item_Count));
    if (const auto item = ItemOf(reward->Reward_Item_ID)) image_Icon->SetSprite(GetIcon(item->iconID));
}

Routine UIListItemDailyAttendance::RefreshAdLater() {
    co_await Seconds(kAdRefreshDelay);
    RefreshUI_AdBtn();
}

void UIListItemDailyAttendance::WriteAdCount() {
    m_txtAdWatchCnt->SetText(
        LocalString::Get("UiCommonADCount02", UserAccount()->adCount, GameConstant(eConstantType::AD_Max_Count)));
}

void UIListItemDailyAttendance::RefreshUI_AdBtn() {
    WriteAdCount();
    // With no advert left the gauge follows the recharge frame by frame; with at least one it is
    // simply full.
    if (UserAccount()->adCount < 1) {
        StartRoutine(AdGauge(), "AdGauge");
    } else {
        m_imgAdGauge->SetFillAmount(1);
    }
}

Routine UIListItemDailyAttendance::AdGauge() {
    co_await EndOfFrame();
    // Reads the account afresh on each frame, so the routine ends by itself as soon as the count
    // reaches 1, whoever raised it.
    while (UserAccount()->adCount < 1) {
        m_imgAdGauge->SetFillAmount(static_cast<float>(NN::Util_GameMath::CalculateAdChargeGauge()));
        co_await NextFrame();
    }
    co_await EndOfFrame();
    // The count has changed since RefreshUI_AdBtn wrote it, so the text is written again.
    WriteAdCount();
}

void UIListItemDailyAttendance::OnClickDayBtn() {
    const auto reward = DayReward(m_nMonth, m_nDay);
    if (!reward) {
        Logger::Error("Cant find AttendanceDay_Data in AttendanceDay_Table : {0} / {1}", m_nMonth, m_nDay);
        return;
    }
    // Only an unclaimed cell of today or yesterday makes a claim. Any other click falls through to
    // the item's info popup at the end.
    if (!m_isComplete && (m_isToday || m_isYesterday)) {
        // Checked before the advert as well as before the request, so that the player does not
        // watch a video for an item that cannot be stored.
        if (!HasRoomFor(reward->Reward_Item_ID, reward->Reward_Item_Count)) return;
        if (m_isToday) return m_cUIAttendanceWindow->ReqAttendanceRewardDaily();

        const auto account = UserAccount();
        // This comes before WatchAdvert, so an empty advert count stops the claim even for a
        // player with a buff or a ticket.
        if (account->adCount < 1) {
            // The charge time is in seconds and the account's time in ticks, hence the factor.
            // With a charge time of 600 seconds and the last update 475 seconds ago, 125 seconds
            // are left and the notice is given 2 minutes and 5 seconds.
            const int64_t charge =
                account->adLastUpdateTime + GameConstant(eConstantType::AD_Count_Charge_Time) * kTicksPerSecond;
            const TimeSpan left(charge - ServerNow());
            UIBus()->Send_Event_TextNoti(
                nullptr, {0, 1, 0}, LocalString::Get("SystemMessageAdCharging", left.Minutes(), left.Seconds()), 30);
            return;
        }
        // The callback can run long after the click, once the video ends, so it holds a handle of
        // its own and tests it instead of reaching the window through the cell.
        const Handle<UIAttendanceWindow> window = m_cUIAttendanceWindow;
        WatchAdvert(
            this,
            [window](bool isTicket) {
                if (window) window->ReqAttendanceRewardYesterday(isTicket);
            },
            AdShowType::Attendanceguage);
        return;
    }
    if (const auto info = ShowWindow<UIInfoPopupWindow>({InfoPopupCategory::Info_Item, int{reward->Reward_Item_ID}})) {
        info->SetItemCount(reward->Reward_Item_Count);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The calendar

NEROVA_DESCRIBE(UIAttendanceWindow,
                FIELDS(m_goDayBtnsRoot, m_goContinuousComplete, m_goEnableGetContinuousReward,
                       m_goEnableContinuousRewordFX, m_txtTitle, m_txtPeriod, m_txtContinuousTitle, m_txtContinuousDay,
                       m_txtContinuousRewardCnt, m_txtContinuousRewardName, m_imgContinuousRewardIcon,
                       m_arrContinuousDayStepBg, m_arrContinuousDayStepForward, m_cContinuousAnim),
                METHODS(OnClickBtnRewardContinuous));
NEROVA_COMPONENT(UIAttendanceWindow);

void UIAttendanceWindow::OnCreate() {
    PopupUI::OnCreate();
    // Collected once, so the later refreshes reuse the same cells and only change what they show.
    m_lstDayBtns = m_goDayBtnsRoot->GetComponentsInChildren<UIListItemDailyAttendance>(true);
}

void UIAttendanceWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Added after the show, which starts the list of completions afresh.
    completeAction.Add(this, &UIAttendanceWindow::CheckContinuous);
    // Holds the reward plate still until ContinousAttendanceAnimationPlay decides whether its
    // animation and effects are due.
    if (m_cContinuousAnim) m_cContinuousAnim->SetEnabled(false);
    SetActive(PlateChild("On/FX_UIREcipe_Effects"), false);
}

void UIAttendanceWindow::Open(const Values& values) {
    PopupUI::Open(values);
    // Read at each opening rather than once when the window is made: the same objects while the game runs, and
    // never those of the game before a reboot.
    m_cUserInfo = UserDB();
    m_cUserAccountSystem = UserAccountSys();
    m_cAttendanceInfo = m_cUserInfo->m_cAttendanceDataModel;
    RefreshAll();
    // Without this stop a second opening would leave two routines running, and each would ask its
    // question at the turn of the day.
    if (m_DayBoundary) m_DayBoundary.Stop();
    m_DayBoundary = StartRoutine(DayBoundary());
}

void UIAttendanceWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    // Pairs with the Add in Show, so that CheckContinuous is not left registered for a closed
    // window.
    completeAction.Remove(this, &UIAttendanceWindow::CheckContinuous);
    // Otherwise the notice of a new day could come up after the calendar was closed.
    if (m_DayBoundary) m_DayBoundary.Stop();
    // A claim made here can change what the red dot on the user panel should show, so it is worked
    // out again on leaving.
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto panel = page->GetUserDataWindow()) panel->CheckRedDot();
    }
}

// OnEventNet_Result is overloaded by packet type, so its bare name does not say which function is
// meant. Casting to this type picks the one for the packet; a further reply needs its overload,
// its cast and its ListenFor together.
template <class Packet>
using ReplyHandler = void (UIAttendanceWindow::*)(const Ref<Packet>&);

void UIAttendanceWindow::AddEventListener() {
    ListenFor<AttendanceRewardDailyRecvPacket>(
        static_cast<ReplyHandler<AttendanceRewardDailyRecvPacket>>(&UIAttendanceWindow::OnEventNet_Result));
    ListenFor<AttendanceRewardYesterdayRecvPacket>(
        static_cast<ReplyHandler<AttendanceRewardYesterdayRecvPacket>>(&UIAttendanceWindow::OnEventNet_Result));
    ListenFor<AttendanceRewardContinueRecvPacket>(
        static_cast<ReplyHandler<AttendanceRewardContinueRecvPacket>>(&UIAttendanceWindow::OnEventNet_Result));
    ListenFor<AttendanceUpdateContinueRecvPacket>(
        static_cast<ReplyHandler<AttendanceUpdateContinueRecvPacket>>(&UIAttendanceWindow::OnEventNet_Result));
}

Handle<Node> UIAttendanceWindow::PlateChild(const std::string& path) const {
    // Null when the plate is unset or has no such child. Callers either pass the result to
    // SetActive, which takes null, or test it.
    return m_goEnableGetContinuousReward ? m_goEnableGetContinuousReward->Find(path) : nullptr;
}

void UIAttendanceWindow::RefreshAll() {
    const DateTime today = GameDate(ServerNow());
    const DateTime first(today.Year(), today.Month(), 1);
    // The last day is the first of the next month less one day, which gets leap years right:
    // February 2024 gives 1 March less a day, the 29th. In December the year goes up and 12 % 12 +
    // 1 gives month 1, so the result is 31 December.
    const DateTime last =
        DateTime(today.Month() == 12 ? today.Year() + 1 : today.Year(), today.Month() % 12 + 1, 1).AddDays(-1);
    m_txtTitle->SetText(LocalString::Get("UIPopUpAttendanceTitle", today.Month()));
    m_txtPeriod->SetText(STD::Format("{0} ~ {1}", first.ToString("yyyy/MM/dd"), last.ToString("yyyy/MM/dd")));
    m_txtContinuousTitle->SetText(LocalString::Get("UiPopUpContinuousTitle", today.Month()));
    RefreshUI_Daily();
    RefreshUI_Continuous();
}

void UIAttendanceWindow::RefreshUI_Daily() {
    const DateTime today = GameDate(ServerNow());
    const int lastDay =
        DateTime(today.Month() == 12 ? today.Year() + 1 : today.Year(), today.Month() % 12 + 1, 1).AddDays(-1).Day();
    const Handle<UIAttendanceWindow> self(this);
    for (int i = 1; i <= std::ssize(m_lstDayBtns); ++i) {
        const auto& cell = m_lstDayBtns[i - 1];
        // There can be more cells than days. In a month of 30 days cell 31 is set to month 0 and
        // day 0, which hides it.
        if (i > lastDay) {
            cell->Set(self, 0, 0, false, false, false);
            continue;
        }
        const bool isToday = i == today.Day();
        // On the 1st this would need day 0, so no cell stands for yesterday then.
        const bool isYesterday = i == today.Day() - 1;
        // Only today and yesterday have a flag in the model; every other day starts as complete.
        // On the 10th, cell 10 follows m_isCheckToday, cell 9 follows m_isCheckYesterday, and
        // cells 1 to 8 show as complete.
        bool isComplete =
            isToday ? m_cAttendanceInfo->m_isCheckToday : (isYesterday ? m_cAttendanceInfo->m_isCheckYesterday : true);
        // Takes back the default of true for the days still to come, such as cells 11 and up on
        // the 10th.
        isComplete = isComplete && i <= today.Day();
        cell->Set(self, today.Month(), i, isToday, isYesterday, isComplete);
    }
}

Ref<AttendanceContinuous_Data> UIAttendanceWindow::CurrentGoal() const {
    const int month = GameDate(ServerNow()).Month();
    const int order = m_cAttendanceInfo->m_nContinuousOrder;
    // The goals of a month are numbered from 1, and an order of 0 in the model is read as the
    // first of them.
    const auto goal = Framework::GetTable<AttendanceContinuous_Table>()->GetData(month, order == 0 ? 1 : order);
    if (!goal) {
        Logger::Error("Cant find AttendanceContinuous_Data in AttendanceContinuous_Table : {0} / {1}", month, order);
    }
    return goal;
}

void UIAttendanceWindow::RefreshUI_Continuous() {
    const auto goal = CurrentGoal();
    if (!goal) return;
    const int need = goal->Continuous_Attendance_Num;
    const int count = m_cAttendanceInfo->m_nContinuousCnt;
    const bool taken = m_cAttendanceInfo->m_isGetContinuousReward;
    m_txtContinuousDay->SetText(LocalString::Get("UiPopUpContinuousDayNumDesc", need));
    m_txtContinuousRewardCnt->SetText(STD::Format("x{0}", goal->Reward_Item_Count));
    const auto item = ItemOf(goal->Reward_Item_ID);
    // Without the item's row the name, icon, plate and steps keep what they showed before; only
    // the two texts above have been renewed.
    if (!item) return;
    m_txtContinuousRewardName->SetText(STD::Format(
        "{0}\n{1}", LocalString::Get(count == need ? "UiPopUpContinuousCanGet" : "UiPopUpContinuousGetReward"),
        LocalString::Get(item->nameCode)));
    m_imgContinuousRewardIcon->SetSprite(NN::GUI::GetIconSprite(item->iconID));
    SetActive(m_goContinuousComplete, taken);
    // The plate stays on after the reward is taken, with the complete mark over it; the effect
    // alone goes away.
    SetActive(m_goEnableGetContinuousReward, count >= need);
    SetActive(m_goEnableContinuousRewordFX, count >= need && !taken);

    for (int k = 1; k <= std::ssize(m_arrContinuousDayStepBg); ++k) {
        const auto& step = m_arrContinuousDayStepBg[k - 1];
        // Shows the days reached and the one after them, but never the goal day. With a need of 5
        // and a count of 3, steps 1 to 4 are on and step 3 bears the today mark; with a count of
        // 1, only steps 1 and 2 are on.
        const bool isActive = k < need && k <= count + 1;
        step->SetActive(isActive);
        if (!isActive) continue;
        if (const auto day = step->Find("Text_Day")) {
            if (const auto text = day->GetComponent<Text>()) {
                text->SetText(LocalString::Get("UiPopUpContinuousDayNumDesc", k));
            }
        }
        SetActive(step->Find("Item_Today"), k == count);
    }
}

void UIAttendanceWindow::ContinousAttendanceAnimationPlay() {
    const auto goal = CurrentGoal();
    if (!goal) return;
    const int need = goal->Continuous_Attendance_Num;
    const int count = m_cAttendanceInfo->m_nContinuousCnt;
    for (int k = 1; k <= std::ssize(m_arrContinuousDayStepForward); ++k) {
        const auto& step = m_arrContinuousDayStepForward[k - 1];
        const auto animator = step->GetComponentInChildren<Animator>(true);
        // Each animator is switched off first, so that only the step of the current count is set
        // playing below.
        if (animator) animator->SetEnabled(false);
        // With a need of 5 and a count of 3, steps 1 and 2 are shown with a full gauge, step 3
        // plays its animation and sound, and step 4 stays off.
        step->SetActive(k < need && k <= count);
        if (k == count) {
            if (animator) {
                animator->SetEnabled(true);
                animator->SetTrigger("DayComplete");
            }
            PlaySound(kDayCompleteSound);
        } else if (k < count) {
            if (const auto gauge = step->Find("Gauge")) {
                if (const auto image = gauge->GetComponent<Image>()) image->SetFillAmount(1);
            }
        }
    }
    // What follows concerns the reward plate, which has nothing to play before the goal is
    // reached.
    if (count < need) return;
    // A reward already taken is shown in its final state, with the line full and no effects,
    // instead of celebrating again at each opening.
    if (m_cAttendanceInfo->m_isGetContinuousReward) {
        if (m_cContinuousAnim) m_cContinuousAnim->SetEnabled(false);
        if (const auto line = PlateChild("On/Line")) {
            if (const auto image = line->GetComponent<Image>()) image->SetFillAmount(1);
        }
        SetActive(PlateChild("On/FX_UIREcipe_Effects"), false);
        return;
    }
    if (m_cContinuousAnim) {
        // Show, or an earlier run for a taken reward, has disabled the animator, so it is enabled
        // before the trigger is set.
        m_cContinuousAnim->SetEnabled(true);
        m_cContinuousAnim->SetTrigger("AllComplete");
    }
    PlaySound(kAllCompleteSound);
}

void UIAttendanceWindow::CheckContinuous() {
    // Runs when the window reports its completion. With the flag set the row just plays; otherwise
    // the player is asked how to go on, and the animation waits for the reply to that request.
    if (m_cAttendanceInfo->m_isCheckContinuous) return ContinousAttendanceAnimationPlay();
    const auto goal = CurrentGoal();
    // The text names the days still missing: a goal of 5 with a count of 3 gives 2. Without a goal
    // the question is still asked, with an empty description.
    const std::string description =
        goal ? LocalString::Get("UiPopUpContinuousFailDesc",
                                goal->Continuous_Attendance_Num - m_cAttendanceInfo->m_nContinuousCnt)
             : std::string();
    const auto confirm = ShowWindow<UIConfirmWindow>({description, LocalString::Get("UiPopUpContinuousFailTitle")});
    if (!confirm) return;
    confirm->SetAdInfo();
    const Handle<UIAttendanceWindow> self(this);
    const auto watched = [self](bool isTicket) {
        if (self) self->ReqAttendanceUpdateContinue(true, isTicket);
    };
    // The third slot goes by way of the advert, or the buff or ticket in its place, and the fourth
    // declines it. Both end in the same request and differ in isAdsWatch.
    confirm->SetButtonAction({{},
                              {},
                              {this, [this, watched] { WatchAdvert(this, watched, AdShowType::Attendancereward); }},
                              {this, [self] {
                                   if (self) self->ReqAttendanceUpdateContinue(false, false);
                               }}});
}

void UIAttendanceWindow::OnClickBtnRewardContinuous() {
    const auto goal = CurrentGoal();
    if (!goal) return;
    if (!HasRoomFor(goal->Reward_Item_ID, goal->Reward_Item_Count)) return;
    // The same condition lights the effect on the plate in RefreshUI_Continuous, so the two should
    // change together. In any other state the click only shows the item.
    if (!m_cAttendanceInfo->m_isGetContinuousReward &&
        m_cAttendanceInfo->m_nContinuousCnt >= goal->Continuous_Attendance_Num) {
        return ReqAttendanceRewardContinue();
    }
    if (const auto info = ShowWindow<UIInfoPopupWindow>({InfoPopupCategory::Info_Item, int{goal->Reward_Item_ID}})) {
        info->SetItemCount(goal->Reward_Item_Count);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Requests and replies

void UIAttendanceWindow::ReqAttendanceRewardDaily() {
    if (!Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) return;
    // Only queued here. The day is not marked as taken until the reply comes, so a request that
    // fails leaves the model as it was.
    QueuePacket<AttendanceRewardDailySendPacket>(ServerNow());
}

void UIAttendanceWindow::ReqAttendanceRewardYesterday(bool isTicket) {
    if (!Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) return;
    QueuePacket<AttendanceRewardYesterdaySendPacket>(ServerNow(), isTicket);
}

void UIAttendanceWindow::ReqAttendanceRewardContinue() {
    if (!Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) return;
    QueuePacket<AttendanceRewardContinueSendPacket>(ServerNow());
}

void UIAttendanceWindow::ReqAttendanceUpdateContinue(bool isAdsWatch, bool isTicket) {
    if (!Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) return;
    // isAdsWatch is also true when a buff or a ticket replaced the video; isTicket then singles
    // out the ticket.
    QueuePacket<AttendanceUpdateContinueSendPacket>(isAdsWatch, isTicket);
}

void UIAttendanceWindow::OnEventNet_Result(const Ref<AttendanceRewardDailyRecvPacket>& reply) {
    m_cAttendanceInfo->m_lLastUpdateTicks = reply->LastUpdateTicks;
    // Must be set before ShowReward, since the refresh on closing the popup reads this flag to
    // draw today's cell as complete.
    m_cAttendanceInfo->m_isCheckToday = true;
    ShowReward(reply->Life, reply->NerovaCash, reply->AO, reply->Coral, reply->Seaweed, reply->Items, false);
}

void UIAttendanceWindow::OnEventNet_Result(const Ref<AttendanceRewardYesterdayRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    m_cAttendanceInfo->m_isCheckYesterday = true;
    // The claim can use up an advert, so the count and the time of its last change are taken from
    // the reply. OnClickDayBtn works out the remaining charge time from that pair, so they must be
    // updated together.
    UserAccount()->SetAdCount(message.adcount());
    UserAccount()->SetAdLastUpdateTime(message.adlastupdatetime());
    // The message holds its items in a repeated field, while ShowReward takes a vector, hence the
    // copy.
    const std::vector<Protocol::Item2> items(message.items().begin(), message.items().end());
    ShowReward(message.life(), message.nerovacash(), message.ao(), message.coral(), message.seaweed(), items, false);
}

void UIAttendanceWindow::OnEventNet_Result(const Ref<AttendanceRewardContinueRecvPacket>& reply) {
    // Closes the claim: after this a click on the plate shows the item's info instead of sending
    // another request.
    m_cAttendanceInfo->m_isGetContinuousReward = true;
    ShowReward(reply->Life, reply->NerovaCash, reply->AO, reply->Coral, reply->Seaweed, reply->Items, true);
}

void UIAttendanceWindow::OnEventNet_Result(const Ref<AttendanceUpdateContinueRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    // The count comes from the server as a whole and replaces the old one; nothing is added up
    // here.
    m_cAttendanceInfo->m_nContinuousCnt = message.continueday();
    m_cAttendanceInfo->m_lLastUpdateTicksContinuous = message.continuelastupdatetick();
    for (const auto& item : message.updateditems())
        m_cUserAccountSystem->SetStoredItemCount(item.itemid(), item.stack());
    // The plate and steps are set for the new count before the animation runs over them. No result
    // popup is involved, so both follow at once.
    RefreshUI_Continuous();
    ContinousAttendanceAnimationPlay();
}

void UIAttendanceWindow::ShowReward(int life, int cash, int ao, int coral, int seaweed,
                                    const std::vector<Protocol::Item2>& items, bool isContinuous) {
    const Handle<UIAttendanceWindow> self(this);
    // The callback runs when the popup is done, by which time the calendar may be gone, so it
    // tests its handle. It redraws only the part the reward belongs to, the cells or the
    // continuous row.
    m_cUserAccountSystem->ShowResultPopup(
        life, cash, ao, coral, seaweed, &items, nullptr,
        isContinuous ? eResultOpenType::Attendance_Continuous : eResultOpenType::Attendance_Daily,
        {this, [self, isContinuous](const Handle<PopupUI>&) {
             if (!self) return;
             if (isContinuous) {
                 self->RefreshUI_Continuous();
             } else {
                 self->RefreshUI_Daily();
             }
         }});
    // The panel with the player's totals is renewed right away, without waiting for the popup to
    // close.
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto panel = page->GetUserDataWindow()) panel->UpdateUserDataUI();
    }
}

// When the game day turns over while the calendar is open, every window closes, and a new request opens it again.
Routine UIAttendanceWindow::DayBoundary() {
    const int refreshHour = GameConstant(eConstantType::Contents_Refresh_Time);
    const DateTime now(ServerNow());
    DateTime boundary = now.Date();
    // If the refresh hour were 5, opening at 03:00 on the 10th would wait until 05:00 that day,
    // and opening at 18:00 until 05:00 on the 11th. The comparison includes the hour itself: at
    // 05:00 sharp the boundary would otherwise already be reached and the notice would come up at
    // once.
    if (now.Hour() >= refreshHour) boundary = boundary.AddDays(1);
    boundary = boundary.AddHours(refreshHour);
    while (ServerNow() < boundary.Ticks()) co_await NextFrame();

    const auto confirm = ShowWindow<UIConfirmWindow>(
        {LocalString::Get("UiPopUpAttendanceUpdatedDesc"), LocalString::Get("UiPopUpAttendanceUpdateTitle")});
    if (!confirm) co_return;
    // All four slots, so that the buttons of the window's last question do not stay.
    confirm->SetButtonAction({{this,
                               [] {
                                   // Closes all popups and not just this one, since the others may
                                   // also show the day that has ended.
                                   if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
                               }},
                              {},
                              {},
                              {}});
    confirm->SetButtonText(LocalString::Get("UiCommonOk"), {});
}

}  // namespace Game
