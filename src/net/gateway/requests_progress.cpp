/*
 * Prepares the requests for quests, achievements, attendance and the event pass, then gives each
 * to Execute with the caller's callback. Rewards are chosen by what the caller passes in: a type
 * with an index, target or level, or a tick value for attendance. Nothing here reads the clock or
 * tracks progress, so the calling code must hold the current values and pass them on each call.
 */
#include "net/gateway/request_steps.h"
#include "protocol/messages/Achievement.pb.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Quest.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestQuestList(ResultCallback done) {
    Execute<ProtocolType::Quest_List>(Quest_List_Request(), done);
}

void NetworkManager::RequestQuestUpdate(ResultCallback done) {
    Execute<ProtocolType::Quest_Update>(Quest_Update_Request(), done);
}

// Picks one reward by type and index together, so the same index under another quest type is a
// different request.
void NetworkManager::RequestQuestReward(Protocol::eReqQuestType type, int index, ResultCallback done) {
    Quest_Reward_Request request;
    request.set_type(type);
    request.set_index(index);
    Execute<ProtocolType::Quest_Reward>(request, done);
}

// Sends the quest type without an index, which is what separates it from RequestQuestReward and
// its single entry.
void NetworkManager::RequestQuestRewardTotal(Protocol::eReqQuestType type, ResultCallback done) {
    Quest_Reward_Total_Request request;
    request.set_type(type);
    Execute<ProtocolType::Quest_Reward_Total>(request, done);
}

void NetworkManager::RequestQuestOpenMain(ResultCallback done) {
    Execute<ProtocolType::Quest_Open_Main>(Quest_Open_Main_Request(), done);
}

void NetworkManager::RequestQuestTakePicture(int fishID, ResultCallback done) {
    Quest_Take_Picture_Request request;
    request.set_fishid(fishID);
    Execute<ProtocolType::Quest_Take_Picture>(request, done);
}

void NetworkManager::RequestQuestSharePicture(ResultCallback done) {
    Execute<ProtocolType::Quest_Share_Picture>(Quest_Share_Picture_Request(), done);
}

void NetworkManager::RequestAchievementList(ResultCallback done) {
    Execute<ProtocolType::Achievement_List>(Achievement_List_Request(), done);
}

// type is a plain int16_t, not a protobuf enum as in the quest calls, so the compiler does not
// check that the number is a known achievement type.
void NetworkManager::RequestAchievementReward(int16_t type, int targetID, ResultCallback done) {
    Achievement_Reward_Request request;
    request.set_type(type);
    request.set_targetid(targetID);
    Execute<ProtocolType::Achievement_Reward>(request, done);
}

void NetworkManager::RequestAttendanceInfo(ResultCallback done) {
    // The enumerator is spelled Attendacne while the message uses Attendance; both names must be
    // written as they are declared.
    Execute<ProtocolType::Attendacne_Info>(Attendance_Info_Request(), done);
}

// nowTicks is the caller's own idea of the current time and is copied into attendancereqticks
// unchanged. The daily, yesterday and continue rewards all use this field, so they should be fed
// from the same time source.
void NetworkManager::RequestAttendanceRewardDaily(int64_t nowTicks, ResultCallback done) {
    Attendance_Reward_Daily_Request request;
    request.set_attendancereqticks(nowTicks);
    Execute<ProtocolType::Attendance_Reward_Daily>(request, done);
}

void NetworkManager::RequestAttendanceRewardYesterday(int64_t nowTicks, int isTicket, ResultCallback done) {
    Attendance_Reward_Yesterday_Request request;
    request.set_attendancereqticks(nowTicks);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Attendance_Reward_Yesterday>(request, done);
}

void NetworkManager::RequestAttendanceRewardContinue(int64_t nowTicks, ResultCallback done) {
    Attendance_Reward_Continue_Request request;
    request.set_attendancereqticks(nowTicks);
    Execute<ProtocolType::Attendance_Reward_Continue>(request, done);
}

// Carries no tick value, unlike the attendance reward calls. watchAD and isTicket are sent
// separately, and neither is derived from the other, so the caller sets both.
void NetworkManager::RequestAttendanceUpdateContinue(bool watchAD, int isTicket, ResultCallback done) {
    Attendance_Update_Continue_Request request;
    request.set_watchad(watchAD);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Attendance_Update_Continue>(request, done);
}

void NetworkManager::RequestEventPassInfo(ResultCallback done) {
    Execute<ProtocolType::EventPass_Info>(EventPass_Info_Request(), done);
}

// Uses a different enum from RequestEventPassPointReward and selects by index, where that one
// selects by level. Protobuf enums do not convert to each other implicitly, so passing the wrong
// type value fails to compile.
void NetworkManager::RequestEventPassChallengeReward(Protocol::eReqChallengeType type, int index, ResultCallback done) {
    EventPass_Challenge_Reward_Request request;
    request.set_type(type);
    request.set_index(index);
    Execute<ProtocolType::EventPass_Challenge_Reward>(request, done);
}

void NetworkManager::RequestEventPassPointReward(Protocol::eReqPassType type, int level, ResultCallback done) {
    EventPass_Point_Reward_Request request;
    request.set_type(type);
    request.set_level(level);
    Execute<ProtocolType::EventPass_Point_Reward>(request, done);
}

}  // namespace NetworkLayer
