// The calendar: a reward for each day, and goals for days in a row.
#include "protocol/messages/Event.pb.h"
#include "server/operation.h"

namespace Server {
namespace {

int MonthOf(int day) {
    return static_cast<int>(static_cast<unsigned>(DateOfDay(day).month()));
}

const Rows::Attendance_Day* FindDay(const User& user, int day) {
    const int month = MonthOf(day);
    const int dayOfMonth = static_cast<int>(static_cast<unsigned>(DateOfDay(day).day()));
    return user.data.First<Rows::Attendance_Day>(
        [&](const auto& row) { return row.Month == month && row.Day == dayOfMonth; });
}

const Rows::Attendance_Continuous* FindGoal(const User& user, int order) {
    const int month = MonthOf(user.Today());
    return user.data.First<Rows::Attendance_Continuous>(
        [&](const auto& row) { return row.Month == month && row.Month_Order == order; });
}

void StartGoal(AttendanceSave& attendance, int order) {
    attendance.set_goal_order(order);
    attendance.set_goal_days(0);
    attendance.set_goal_rewarded_on(0);
}

// Moves on to the month's first goal, or to the next one on the day after a reward. A missed day breaks the row.
AttendanceSave& AttendanceToday(User& user) {
    AttendanceSave& attendance = *user.save.mutable_attendance();
    const int today = user.Today();
    const int month = static_cast<int>(DateOfDay(today).year()) * 12 + MonthOf(today);
    if (attendance.goal_month() != month) StartGoal(attendance, 1);
    attendance.set_goal_month(month);

    const int rewardedOn = attendance.goal_rewarded_on();
    if (rewardedOn != 0 && rewardedOn < today && FindGoal(user, attendance.goal_order() + 1)) {
        StartGoal(attendance, attendance.goal_order() + 1);
    }
    const auto* goal = FindGoal(user, attendance.goal_order());
    const bool reached = goal && attendance.goal_days() >= goal->Continuous_Attendance_Num;
    if (!reached && user.data.DayOf(attendance.step_time()) < today - 1) attendance.set_goal_days(0);
    // A new account has no row to keep going yet: its first day starts one, without a video.
    if (user.StartedToday() && attendance.step_time() == 0) {
        attendance.set_step_time(user.now);
        attendance.set_goal_days(1);
    }
    return attendance;
}

// A new account missed no day before its first.
bool IsYesterdayClaimed(const User& user) {
    const AttendanceSave& attendance = user.save.attendance();
    return user.StartedToday() || attendance.yesterday_claimed_on() == user.Today() ||
           user.data.DayOf(attendance.claim_time()) == user.Today() - 1;
}

void TellAttendance(User& user, const Attendance_Info_Request&, Attendance_Info_Response& reply) {
    const AttendanceSave& attendance = AttendanceToday(user);
    // Without a calendar there is nothing to claim, which keeps the client from opening one.
    const bool hasCalendar = FindDay(user, user.Today()) != nullptr;
    reply.set_yesterday(!hasCalendar || IsYesterdayClaimed(user));
    reply.set_lastupdateticks(hasCalendar ? attendance.claim_time() : user.now);
    reply.set_continuelastupdatetick(hasCalendar ? attendance.step_time() : user.now);
    reply.set_continueorder(attendance.goal_order());
    reply.set_continueday(attendance.goal_days());
    reply.set_continuereward(attendance.goal_rewarded_on() != 0);
}

void RewardToday(User& user, const Attendance_Reward_Daily_Request&, Attendance_Reward_Daily_Response& reply) {
    AttendanceSave& attendance = AttendanceToday(user);
    const auto& day = Found(FindDay(user, user.Today()), Result::ATTENDANCE_REWARD_DAILY_NO_TABLE);
    Require(user.data.DayOf(attendance.claim_time()) < user.Today(), Result::ATTENDANCE_REWARD_DAILY_ALREADY_REWARDED);
    if (IsYesterdayClaimed(user)) attendance.set_yesterday_claimed_on(user.Today());
    attendance.set_claim_time(user.now);
    user.Give(day.Reward_Item_ID, day.Reward_Item_Count);
    reply.set_lastupdateticks(user.now);
}

void RewardYesterday(User& user, const Attendance_Reward_Yesterday_Request& request,
                     Attendance_Reward_Yesterday_Response&) {
    const auto& day = Found(FindDay(user, user.Today() - 1), Result::ATTENDANCE_REWARD_YESTERDAY_NO_TABLE);
    Require(!IsYesterdayClaimed(user), Result::ATTENDANCE_REWARD_YESTERDAY_ALREADY_REWARDED);
    user.WatchAd(request.isticket(), Result::ATTENDANCE_REWARD_YESTERDAY_NOT_ENOUGH_AD_COUNT);
    user.Record(eQuestType::Watch_AD);
    user.save.mutable_attendance()->set_yesterday_claimed_on(user.Today());
    user.Give(day.Reward_Item_ID, day.Reward_Item_Count);
}

// Declining uses up the day without counting it, and keeps the days counted so far.
void TakeStep(User& user, const Attendance_Update_Continue_Request& request,
              Attendance_Update_Continue_Response& reply) {
    AttendanceSave& attendance = AttendanceToday(user);
    // The client counts an advert watched for every answer to this request, however it was asked.
    user.Record(eQuestType::Watch_AD);
    if (user.data.DayOf(attendance.step_time()) < user.Today()) {
        const auto* goal = FindGoal(user, attendance.goal_order());
        attendance.set_step_time(user.now);
        if (request.watchad() == 1 && goal) {
            user.SpendTicket(request.isticket());
            attendance.set_goal_days(std::min<int>(attendance.goal_days() + 1, goal->Continuous_Attendance_Num));
        }
    }
    reply.set_continueday(attendance.goal_days());
    reply.set_continuelastupdatetick(attendance.step_time());
}

void RewardGoal(User& user, const Attendance_Reward_Continue_Request&, Attendance_Reward_Continue_Response&) {
    AttendanceSave& attendance = AttendanceToday(user);
    const auto& goal = Found(FindGoal(user, attendance.goal_order()), Result::ATTENDANCE_REWARD_CONTINUE_WRONG_DATE);
    Require(attendance.goal_rewarded_on() == 0, Result::ATTENDANCE_REWARD_CONTINUE_FAIL);
    Require(attendance.goal_days() >= goal.Continuous_Attendance_Num,
            Result::ATTENDANCE_REWARD_CONTINUE_NOT_ENOUGH_COUNT);
    attendance.set_goal_rewarded_on(user.Today());
    user.Give(goal.Reward_Item_ID, goal.Reward_Item_Count);
}

const Operations kOperations = {
    Serve<ProtocolType::Attendacne_Info>(TellAttendance),
    Serve<ProtocolType::Attendance_Reward_Daily>(RewardToday),
    Serve<ProtocolType::Attendance_Reward_Yesterday>(RewardYesterday),
    Serve<ProtocolType::Attendance_Update_Continue>(TakeStep),
    Serve<ProtocolType::Attendance_Reward_Continue>(RewardGoal),
};

}  // namespace
}  // namespace Server
