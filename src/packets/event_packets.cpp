#include "packets/event_packets.h"

#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void AttendanceInfoSendPacket::preSetData(bool isNeedCheckAutoOpen) {
    Call(&NetworkManager::RequestAttendanceInfo);
    OnSuccess([isNeedCheckAutoOpen](Recv& packet, const Response& reply) {
        packet.Yesterday = reply.yesterday();
        packet.LastUpdateTicks = reply.lastupdateticks();
        packet.ContinueOrder = reply.continueorder();
        packet.ContinueDay = reply.continueday();
        packet.ContinueReward = reply.continuereward();
        packet.ContinueLastUpdateTick = reply.continuelastupdatetick();
        packet.m_isNeedCheckAutoOpen = isNeedCheckAutoOpen;
    });
}

void AttendanceRewardDailySendPacket::preSetData(int64_t nowTicks) {
    Call(&NetworkManager::RequestAttendanceRewardDaily, nowTicks);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.LastUpdateTicks = reply.lastupdateticks();
        TakeCurrencies(packet, reply);
        packet.Items = ToVector(reply.items());
    });
}

void AttendanceRewardYesterdaySendPacket::preSetData(int64_t nowTicks, bool isTicket) {
    Call(&NetworkManager::RequestAttendanceRewardYesterday, nowTicks, isTicket);
}

void AttendanceRewardContinueSendPacket::preSetData(int64_t nowTicks) {
    Call(&NetworkManager::RequestAttendanceRewardContinue, nowTicks);
    OnSuccess([](Recv& packet, const Response& reply) {
        TakeCurrencies(packet, reply);
        packet.Items = ToVector(reply.items());
    });
}

void AttendanceUpdateContinueSendPacket::preSetData(bool isWatchAD, bool isTicket) {
    Call(&NetworkManager::RequestAttendanceUpdateContinue, isWatchAD, isTicket);
}

void EventpassInfoSendPacket::preSetData(Action<> afterAction) {
    Call(&NetworkManager::RequestEventPassInfo);
    OnSuccess([afterAction](Recv& packet, const Response& reply) { packet.afterAction = afterAction; });
}

void EventpassChallengeRewardSendPacket::preSetData(Protocol::eReqChallengeType challengeType, int index, int questID) {
    Call(&NetworkManager::RequestEventPassChallengeReward, challengeType, index);
    OnSuccess([challengeType, questID](Recv& packet, const Response& reply) {
        packet.challengeType = challengeType;
        packet.questID = questID;
    });
}

void EventpassPointRewardSendPacket::preSetData(int eventID, Protocol::eReqPassType passType, int level) {
    Call(&NetworkManager::RequestEventPassPointReward, passType, level);
    OnSuccess([eventID, passType, level](Recv& packet, const Response& reply) {
        packet.eventID = eventID;
        packet.rewardLevel = level;
        packet.rewardType = passType;
    });
}

static const RegisterPackets<AttendanceInfoSendPacket, AttendanceRewardDailySendPacket,
                             AttendanceRewardYesterdaySendPacket, AttendanceRewardContinueSendPacket,
                             AttendanceUpdateContinueSendPacket, EventpassInfoSendPacket,
                             EventpassChallengeRewardSendPacket, EventpassPointRewardSendPacket>
    kPackets;

}  // namespace Game
