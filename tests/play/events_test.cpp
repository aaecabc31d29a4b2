#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/events/models/attendance_data_model.h"
#include "field/map/input/game_user_input_system.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace Game;

Ref<AttendanceDataModel> Attendance() {
    return UserDB()->m_cAttendanceDataModel;
}

void WaitForTheField(Player& player) {
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
}

void TakeTheRewards(Player& player) {
    player.WaitFor("UIItemresultWindow/Next");
    while (player.IsShown("UIItemresultWindow/Next")) {
        player.Tap("UIItemresultWindow/Next");
        player.Wait(0.5s);
    }
    player.WaitUntilGone("UIItemresultWindow");
}

// The calendar asks whether today counts towards the row, and a video answers yes.
void CountTodayByAdvert(Player& player, int count) {
    player.WaitFor("UIConfirmWindow/Ad");
    player.Tap("UIConfirmWindow/Ad");
    player.WaitUntil("the counted day", [&] { return Attendance()->m_nContinuousCnt == count; }, 30s);
}

TEST(PlayEvents, TheCalendarCountsTheRowAndPaysTodayYesterdayAndTheRow) {
    Player player(Account().Level(5).TutorialsDone().AttendanceDue().Coral(0).AO(0).Cash(0));
    WaitForTheField(player);

    player.WaitFor("UICalendarWindow/Day2", 30s);
    EXPECT_TRUE(player.Sees("Rewards of month 3"));
    CountTodayByAdvert(player, 1);
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Step1/Filled"));

    // Today is the 2nd, and the 1st is yesterday's, which a video pays late.
    player.Tap("UICalendarWindow/Day2");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 200);
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Day2/Complete"));

    const int adverts = UserAccount()->adCount;
    player.Tap("UICalendarWindow/Day1");
    player.WaitUntil("yesterday's reward", [&] { return Attendance()->m_isCheckYesterday; }, 30s);
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCoral, 100);
    EXPECT_EQ(UserAccount()->adCount, adverts - 1);

    // Each new day closes the calendar, and the next start opens it again.
    for (const int count : {2, 3}) {
        player.SkipTime(24h);
        player.WaitFor("UIConfirmWindow/Confirm");
        player.Tap("UIConfirmWindow/Confirm");
        player.WaitUntilGone("UICalendarWindow");
        player.Restart();
        WaitForTheField(player);
        CountTodayByAdvert(player, count);
    }
    EXPECT_TRUE(player.Sees("Ready to collect!"));
    const int cash = UserAccount()->userCash;
    player.Tap("UICalendarWindow/Plate");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCash, cash + 30);
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Plate/Taken"));
    player.Tap("UICalendarWindow/Close");
    player.WaitUntilGone("UICalendarWindow");
}

TEST(PlayEvents, DecliningTheQuestionUsesUpTheDayAndKeepsTheRow) {
    Player player(Account().Level(5).TutorialsDone().AttendanceDue());
    WaitForTheField(player);
    player.WaitFor("UIConfirmWindow/Cancel", 30s);
    player.Tap("UIConfirmWindow/Cancel");
    player.WaitUntil("the answer", [&] { return Attendance()->m_lLastUpdateTicksContinuous > 0; });
    EXPECT_EQ(Attendance()->m_nContinuousCnt, 0);
    player.Tap("UICalendarWindow/Close");
    player.WaitUntilGone("UICalendarWindow");

    // Answered for today, the calendar opens without asking again, as today's reward is still to take.
    player.Restart();
    WaitForTheField(player);
    player.WaitFor("UICalendarWindow/Day2", 30s);
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIConfirmWindow"));
}

// The options open from the profile's settings, which the main screen asks for by the menu event.
// TODO(social): tap through "UIAccountProfileWindow"'s settings panel once it is on main.
void OpenTheOptions(Player& player) {
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    InputHub()->Send_MenuBtnEvent(Define_UI::eMenu::Option);
    player.WaitFor("UIOptionWindow/ShowSetting");
}

TEST(PlayEvents, AGoodCouponPaysOutAndABadOneOnlyGivesTheErrorPopup) {
    Player player(Account().Level(5).TutorialsDone().Cash(0));
    WaitForTheField(player);
    OpenTheOptions(player);
    player.Tap("UIOptionWindow/ShowSetting");
    player.Tap("UIOptionWindow/SettingBoard/Coupon");

    player.Type("UICouponNumberWindow/Code", "NOSUCHCODE");
    player.Tap("UICouponNumberWindow/Send");
    player.WaitUntil("the refusal", [&] { return player.Sees("There is no such coupon"); });
    player.TapText("OK");
    EXPECT_TRUE(player.IsShown("UICouponNumberWindow"));

    player.Type("UICouponNumberWindow/Code", "WEL🎁COME");
    EXPECT_EQ(player.Text("UICouponNumberWindow/Code"), "WELCOME");
    player.Tap("UICouponNumberWindow/Send");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCash, 30);
    EXPECT_FALSE(player.IsShown("UICouponNumberWindow"));

    player.Tap("UIOptionWindow/SettingBoard/Coupon");
    player.Type("UICouponNumberWindow/Code", "WELCOME");
    player.Tap("UICouponNumberWindow/Send");
    player.WaitUntil("the refusal", [&] { return player.Sees("already been used"); });
    player.TapText("OK");
    EXPECT_EQ(UserAccount()->userCash, 30);
}

}  // namespace
}  // namespace Testing
