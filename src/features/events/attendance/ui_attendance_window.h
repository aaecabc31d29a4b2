// The attendance calendar: a cell for each day of the month with its reward, today's to take, yesterday's to take
// late by advert, and the row of days towards the continuous reward of the month's current goal. Its template is
// named "UICalendarWindow".
#pragma once

#include <vector>

#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace CommonLib::Protocol {
// Item2 is only declared here, which is enough for ShowReward to take a reference to a vector of
// it; code that builds or reads such a list needs the full type.
class Item2;
}

namespace Game {

namespace Protocol = CommonLib::Protocol;

class AttendanceDataModel;
class UIAttendanceWindow;
class UserAccountSystem;
class UserDatabase;
struct AttendanceContinuous_Data;
struct AttendanceRewardContinueRecvPacket;
struct AttendanceRewardDailyRecvPacket;
struct AttendanceRewardYesterdayRecvPacket;
struct AttendanceUpdateContinueRecvPacket;

// One day of the calendar. Month or day 0 makes a blank cell.
class UIListItemDailyAttendance : public UIObject {
public:
    static void Describe(Type<UIListItemDailyAttendance>& type);

    // Three bools in a row follow two ints, so arguments in the wrong order still compile: month,
    // day, then today, yesterday, complete.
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
    // The reward requests are public members of the window, so this handle is the cell's way to
    // them.
    Handle<UIAttendanceWindow> m_cUIAttendanceWindow;

    // Zero is the blank cell's value, so a cell that has not been filled yet does not pass for a
    // real date.
    int m_nMonth = 0;
    int m_nDay = 0;
    bool m_isToday = false;
    bool m_isYesterday = false;
    bool m_isComplete = false;

private:
    void RefreshUI();
    void RefreshUI_AdBtn();
    void WriteAdCount();
    // A coroutine, like AdGauge below: it can run on across frames, unlike the plain refreshes
    // above.
    Routine RefreshAdLater();
    Routine AdGauge();
};

class UIAttendanceWindow : public PopupUI {
public:
    static void Describe(Type<UIAttendanceWindow>& type);

    // Default arguments follow the static type a call is made through, not the override that runs,
    // so a default changed here would not reach calls made through a PopupUI handle.
    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;

    void OnClickBtnRewardContinuous();
    void ReqAttendanceRewardDaily();
    void ReqAttendanceRewardYesterday(bool isTicket);
    void ReqAttendanceRewardContinue();
    // Two bools side by side, advert first and ticket second; swapped arguments would compile.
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
    std::vector<Handle<Node>> m_arrContinuousDayStepBg;
    std::vector<Handle<Node>> m_arrContinuousDayStepForward;
    Handle<Animator> m_cContinuousAnim;

    Ref<UserDatabase> m_cUserInfo;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    Ref<AttendanceDataModel> m_cAttendanceInfo;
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

    // Each of the four requests above has its reply handler here, told apart by the packet type it
    // takes.
    void OnRewardDaily(const Ref<AttendanceRewardDailyRecvPacket>& reply);
    void OnRewardYesterday(const Ref<AttendanceRewardYesterdayRecvPacket>& reply);
    void OnRewardContinue(const Ref<AttendanceRewardContinueRecvPacket>& reply);
    void OnUpdateContinue(const Ref<AttendanceUpdateContinueRecvPacket>& reply);
    // Five ints in a row, so only their order tells the amounts apart at a call.
    void ShowReward(int life, int cash, int ao, int coral, int seaweed, const std::vector<Protocol::Item2>& items,
                    bool isContinuous);

    RoutineHandle m_DayBoundary;
};

}  // namespace Game
