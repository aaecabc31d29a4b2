#include "net/gateway/request_steps.h"
#include "protocol/messages/Achievement.pb.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Quest.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestQuestList(ResultCallback done) {
    Execute("POST", "Quest/List/", Quest_List_Request(), Parse<Quest_List_Response>(done));
}

void NetworkManager::RequestQuestUpdate(ResultCallback done) {
    Execute("POST", "Quest/Update/", Quest_Update_Request(), Parse<Quest_Update_Response>(done));
}

void NetworkManager::RequestQuestReward(Protocol::eReqQuestType type, int index, ResultCallback done) {
    Quest_Reward_Request request;
    request.set_type(type);
    request.set_index(index);
    Execute("POST", "Quest/Reward/", request, Parse<Quest_Reward_Response>(done));
}

void NetworkManager::RequestQuestRewardTotal(Protocol::eReqQuestType type, ResultCallback done) {
    Quest_Reward_Total_Request request;
    request.set_type(type);
    Execute("POST", "Quest/RewardTotal/", request, Parse<Quest_Reward_Total_Response>(done));
}

void NetworkManager::RequestQuestOpenMain(ResultCallback done) {
    Execute("POST", "Quest/OpenMain/", Quest_Open_Main_Request(), Parse<Quest_Open_Main_Response>(done));
}

void NetworkManager::RequestQuestTakePicture(int fishID, ResultCallback done) {
    Quest_Take_Picture_Request request;
    request.set_fishid(fishID);
    Execute("POST", "Quest/TakePicture/", request, Parse<Quest_Take_Picture_Response>(done));
}

void NetworkManager::RequestQuestSharePicture(ResultCallback done) {
    Execute("POST", "Quest/SharePicture/", Quest_Share_Picture_Request(), Parse<Quest_Share_Picture_Response>(done));
}

void NetworkManager::RequestAchievementList(ResultCallback done) {
    Execute("Get", "Achievement/", Achievement_List_Request(), Parse<Achievement_List_Response>(done));
}

void NetworkManager::RequestAchievementReward(int16_t type, int targetID, ResultCallback done) {
    Achievement_Reward_Request request;
    request.set_type(type);
    request.set_targetid(targetID);
    Execute("Post", "Achievement/Reward/", request, Parse<Achievement_Reward_Response>(done));
}

void NetworkManager::RequestAttendanceInfo(ResultCallback done) {
    Execute("Post", "Event/Attendance/", Attendance_Info_Request(), Parse<Attendance_Info_Response>(done));
}

void NetworkManager::RequestAttendanceRewardDaily(int64_t nowTicks, ResultCallback done) {
    Attendance_Reward_Daily_Request request;
    request.set_attendancereqticks(nowTicks);
    Execute("Post", "Event/Attendance/Daily/", request, Parse<Attendance_Reward_Daily_Response>(done));
}

void NetworkManager::RequestAttendanceRewardYesterday(int64_t nowTicks, int isTicket, ResultCallback done) {
    Attendance_Reward_Yesterday_Request request;
    request.set_attendancereqticks(nowTicks);
    request.set_isticket(isTicket);
    Execute("Post", "Event/Attendance/Yesterday/", request, Parse<Attendance_Reward_Yesterday_Response>(done));
}

void NetworkManager::RequestAttendanceRewardContinue(int64_t nowTicks, ResultCallback done) {
    Attendance_Reward_Continue_Request request;
    request.set_attendancereqticks(nowTicks);
    Execute("Post", "Event/Attendance/Continue/", request, Parse<Attendance_Reward_Continue_Response>(done));
}

void NetworkManager::RequestAttendanceUpdateContinue(bool watchAD, int isTicket, ResultCallback done) {
    Attendance_Update_Continue_Request request;
    request.set_watchad(watchAD);
    request.set_isticket(isTicket);
    Execute("Post", "Event/Attendance/Update/", request, Parse<Attendance_Update_Continue_Response>(done));
}

void NetworkManager::RequestEventPassInfo(ResultCallback done) {
    Execute("Post", "Event/EventPass/", EventPass_Info_Request(), Parse<EventPass_Info_Response>(done));
}

void NetworkManager::RequestEventPassChallengeReward(Protocol::eReqChallengeType type, int index, ResultCallback done) {
    EventPass_Challenge_Reward_Request request;
    request.set_type(type);
    request.set_index(index);
    Execute("Post", "Event/EventPass/Challenge/", request, Parse<EventPass_Challenge_Reward_Response>(done));
}

void NetworkManager::RequestEventPassPointReward(Protocol::eReqPassType type, int level, ResultCallback done) {
    EventPass_Point_Reward_Request request;
    request.set_type(type);
    request.set_level(level);
    Execute("Post", "Event/EventPass/Point/", request, Parse<EventPass_Point_Reward_Response>(done));
}

}  // namespace NetworkLayer
