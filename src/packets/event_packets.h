// The packets of the attendance boards and the event pass.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Event.pb.h"

namespace Game {

// The defaults stand until the sender's success handler fills the fields, all from the reply
// except the last.
struct AttendanceInfoRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_ATTENDANCE_INFO, Protocol::Attendance_Info_Response> {
    int Yesterday = 0;
    int64_t LastUpdateTicks = 0;
    int ContinueOrder = 0;
    int ContinueDay = 0;
    int ContinueReward = 0;
    // A second time value beside LastUpdateTicks. The reply has a field for each, so one must not
    // be used for the other.
    int64_t ContinueLastUpdateTick = 0;
    bool m_isNeedCheckAutoOpen = false;
};
// The receive type is the template argument and brings the protocol id and the response type with
// it, so both halves of a pair are bound to the same message.
struct AttendanceInfoSendPacket : SendPacket<AttendanceInfoRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(bool isNeedCheckAutoOpen);

    bool m_isNeedCheckAutoOpen = false;
};

struct AttendanceRewardDailyRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_ATTENDANCE_REWARD_DAILY, Protocol::Attendance_Reward_Daily_Response> {
    int64_t LastUpdateTicks = 0;
    int Life = 0;
    int NerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    // Converted from the reply's repeated field, and empty when the server lists no items.
    std::vector<Protocol::Item2> Items;
};
struct AttendanceRewardDailySendPacket : SendPacket<AttendanceRewardDailyRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int64_t nowTicks);

    // Comes from the caller's nowTicks; the packet reads no clock itself.
    int64_t AttendanceReqTicks = 0;
};

// Has no fields of its own, and its sender sets no success handler, so no reply value is copied
// out for this pair.
struct AttendanceRewardYesterdayRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ATTENDANCE_REWARD_YESTERDAY,
                                                        Protocol::Attendance_Reward_Yesterday_Response> {};
struct AttendanceRewardYesterdaySendPacket
    : SendPacket<AttendanceRewardYesterdayRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int64_t nowTicks, bool isTicket);

    int64_t AttendanceReqTicks = 0;
    // Holds 1 for a ticket and 0 for none, converted from the bool in preSetData.
    int isTicket = 0;
};

// Carries the same amounts and items as the daily reward, but no LastUpdateTicks.
struct AttendanceRewardContinueRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_ATTENDANCE_REWARD_CONTINUE, Protocol::Attendance_Reward_Continue_Response> {
    int Life = 0;
    int NerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    std::vector<Protocol::Item2> Items;
};
struct AttendanceRewardContinueSendPacket
    : SendPacket<AttendanceRewardContinueRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int64_t nowTicks);

    int64_t AttendanceReqTicks = 0;
};

struct AttendanceUpdateContinueRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_ATTENDANCE_UPDATE_CONTINUE, Protocol::Attendance_Update_Continue_Response> {
};
// The two flags are independent, and nothing here stops both from being set. WatchAD stays a bool,
// while isTicket becomes 0 or 1.
struct AttendanceUpdateContinueSendPacket
    : SendPacket<AttendanceUpdateContinueRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(bool isWatchAD, bool isTicket);

    bool WatchAD = false;
    int isTicket = 0;
};

struct EventpassInfoRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EVENTPASS_INFO, Protocol::EventPass_Info_Response> {
    // Can be empty, because preSetData defaults to an empty Action.
    Action<> afterAction;
};
// The three event-pass requests keep the network system under their own two names as well, filled alike.
struct EventpassInfoSendPacket : SendPacket<EventpassInfoRecvPacket, kLogsFail> {
    void Initialize() override;
    // The field is assigned on every call, so calling without an argument also replaces an action
    // left from an earlier call.
    void preSetData(Action<> afterAction = {});

    // Hides the base's handle of the same name. It is only set in Initialize, so it is not to be
    // used before that has run.
    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Action<> afterAction;
};

// Both fields repeat the request, so the listener knows which challenge the reply belongs to.
struct EventpassChallengeRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EVENTPASS_CHALLENGE_REWARD, Protocol::EventPass_Challenge_Reward_Response> {
    Protocol::eReqChallengeType challengeType{};
    int questID = 0;
};
struct EventpassChallengeRewardSendPacket : SendPacket<EventpassChallengeRewardRecvPacket, kLogsFail> {
    void Initialize() override;
    void preSetData(Protocol::eReqChallengeType challengeType, int index, int questID);

    Protocol::eReqChallengeType challengeType{};
    // Sent with the request but not passed on: the listener gets challengeType and questID only.
    int index = 0;
    int questID = 0;  // Not sent: only the listener reads it.
    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;
};

// All three fields are taken from the request that was answered, none from the reply.
struct EventpassPointRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EVENTPASS_POINT_REWARD, Protocol::EventPass_Point_Reward_Response> {
    int eventID = 0;
    int rewardLevel = 0;
    Protocol::eReqPassType rewardType{};
};
struct EventpassPointRewardSendPacket : SendPacket<EventpassPointRewardRecvPacket, kLogsFail> {
    void Initialize() override;
    void preSetData(int eventID, Protocol::eReqPassType passType, int level);

    int eventID = 0;  // Not sent: only the listener reads it.
    // Named differently from the passType parameter, so the success handler can use it without
    // this->.
    Protocol::eReqPassType reqPassType{};
    int level = 0;
    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;
};

}  // namespace Game
