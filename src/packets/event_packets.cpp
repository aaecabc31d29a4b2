/*
 * Prepares the attendance and event-pass requests and shapes their replies for the listeners. In
 * each preSetData the arguments go into the packet's own fields; then Call or CallWith names the
 * NetworkManager method, and CallWith also points at the fields to send. An OnSuccess handler,
 * where there is one, gets the receive packet and the server's reply, and copies over reply
 * values, request values or both. Handlers that capture this read the fields only when the reply
 * is in, so the packet must still exist and hold the same request by then.
 */
#include "packets/event_packets.h"

#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void AttendanceInfoSendPacket::preSetData(bool isNeedCheckAutoOpen) {
    m_isNeedCheckAutoOpen = isNeedCheckAutoOpen;
    Call(&NetworkManager::RequestAttendanceInfo);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.Yesterday = reply.yesterday();
        packet.LastUpdateTicks = reply.lastupdateticks();
        packet.ContinueOrder = reply.continueorder();
        packet.ContinueDay = reply.continueday();
        packet.ContinueReward = reply.continuereward();
        packet.ContinueLastUpdateTick = reply.continuelastupdatetick();
        // The flag is not sent, as Call is given no field; it goes from the caller through the
        // packet to the listener.
        packet.m_isNeedCheckAutoOpen = m_isNeedCheckAutoOpen;
    });
}

void AttendanceRewardDailySendPacket::preSetData(int64_t nowTicks) {
    AttendanceReqTicks = nowTicks;
    CallWith(&NetworkManager::RequestAttendanceRewardDaily, &AttendanceRewardDailySendPacket::AttendanceReqTicks);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.LastUpdateTicks = reply.lastupdateticks();
        // No line here assigns Life, NerovaCash, AO, Coral or Seaweed. That is left to
        // TakeCurrencies, which the continue reward below uses for the same five fields.
        TakeCurrencies(packet, reply);
        packet.Items = ToVector(reply.items());
    });
}

void AttendanceRewardYesterdaySendPacket::preSetData(int64_t nowTicks, bool isTicket) {
    AttendanceReqTicks = nowTicks;
    // The parameter hides the field of the same name, hence this->. The bool is kept as an int,
    // true as 1 and false as 0, and that int is what CallWith points at.
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestAttendanceRewardYesterday,
             &AttendanceRewardYesterdaySendPacket::AttendanceReqTicks, &AttendanceRewardYesterdaySendPacket::isTicket);
}

void AttendanceRewardContinueSendPacket::preSetData(int64_t nowTicks) {
    AttendanceReqTicks = nowTicks;
    CallWith(&NetworkManager::RequestAttendanceRewardContinue, &AttendanceRewardContinueSendPacket::AttendanceReqTicks);
    OnSuccess([](Recv& packet, const Response& reply) {
        TakeCurrencies(packet, reply);
        packet.Items = ToVector(reply.items());
    });
}

void AttendanceUpdateContinueSendPacket::preSetData(bool isWatchAD, bool isTicket) {
    WatchAD = isWatchAD;
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestAttendanceUpdateContinue, &AttendanceUpdateContinueSendPacket::WatchAD,
             &AttendanceUpdateContinueSendPacket::isTicket);
}

void EventpassInfoSendPacket::Initialize() {
    SendPacket::Initialize();
    // The packet's own field hides the base's, so the left side is the packet's and the qualified
    // right side the base's. The copy follows the base's Initialize so that it takes what that
    // call leaves there.
    networkSystem = SendPacket::networkSystem;
    gameNetSystem = SendPacket::gameNetSystem;
}

void EventpassInfoSendPacket::preSetData(Action<> afterAction) {
    this->afterAction = afterAction;
    Call(&NetworkManager::RequestEventPassInfo);
    // The action travels to the listeners; nothing here runs it.
    OnSuccess([this](Recv& packet, const Response& reply) { packet.afterAction = this->afterAction; });
}

void EventpassChallengeRewardSendPacket::Initialize() {
    SendPacket::Initialize();
    networkSystem = SendPacket::networkSystem;
    gameNetSystem = SendPacket::gameNetSystem;
}

void EventpassChallengeRewardSendPacket::preSetData(Protocol::eReqChallengeType challengeType, int index, int questID) {
    this->challengeType = challengeType;
    this->index = index;
    this->questID = questID;
    CallWith(&NetworkManager::RequestEventPassChallengeReward, &EventpassChallengeRewardSendPacket::challengeType,
             &EventpassChallengeRewardSendPacket::index);
    OnSuccess([this](Recv& packet, const Response& reply) {
        // Inside the lambda the bare name would mean the parameter, which is not captured and
        // would not compile; this-> reaches the field.
        packet.challengeType = this->challengeType;
        packet.questID = this->questID;
    });
}

void EventpassPointRewardSendPacket::Initialize() {
    SendPacket::Initialize();
    networkSystem = SendPacket::networkSystem;
    gameNetSystem = SendPacket::gameNetSystem;
}

void EventpassPointRewardSendPacket::preSetData(int eventID, Protocol::eReqPassType passType, int level) {
    this->eventID = eventID;
    reqPassType = passType;
    this->level = level;
    CallWith(&NetworkManager::RequestEventPassPointReward, &EventpassPointRewardSendPacket::reqPassType,
             &EventpassPointRewardSendPacket::level);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.eventID = this->eventID;
        // The level that was asked for, not one read from the reply: a request for level 5 reaches
        // the listener as rewardLevel 5.
        packet.rewardLevel = this->level;
        packet.rewardType = reqPassType;
    });
}

static const RegisterPackets<AttendanceInfoSendPacket, AttendanceRewardDailySendPacket,
                             AttendanceRewardYesterdaySendPacket, AttendanceRewardContinueSendPacket,
                             AttendanceUpdateContinueSendPacket, EventpassInfoSendPacket,
                             EventpassChallengeRewardSendPacket, EventpassPointRewardSendPacket>
    kPackets;

}  // namespace Game
