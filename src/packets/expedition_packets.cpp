#include "packets/expedition_packets.h"

#include "bootstrap/services/log_collect_system.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "protocol/message_util.h"

namespace Game {

void ExpeditionListSendPacket::preSetData() {
    Call(&NetworkManager::RequestExpeditionList);
}

void ExpeditionOpenMapSendPacket::preSetData(int openLevel) {
    Call(&NetworkManager::RequestExpeditionOpenMap, static_cast<uint8_t>(openLevel));
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_OPEN_MAP ====>", Protocol::DiagnosticText(reply));
    });
}

void ExpeditionStartSendPacket::preSetData(int fishUID, int16_t expeditionID, int16_t useItem, bool isTutorial,
                                           PacketAction onStarted) {
    callBackActionParam = onStarted;
    Call(&NetworkManager::RequestExpeditionStart, fishUID, expeditionID, useItem, isTutorial);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_START ====>", Protocol::DiagnosticText(reply));
    });
}

void ExpeditionSubTimeSendPacket::preSetData(int16_t expeditionID, bool isTicket) {
    Call(&NetworkManager::RequestExpeditionSubTime, expeditionID, isTicket);
}

void ExpeditionCompleteSendPacket::preSetData(int16_t expeditionID) {
    Call(&NetworkManager::RequestExpeditionComplete, expeditionID);
    OnSuccess([expeditionID](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_COMPLETE ====>", Protocol::DiagnosticText(reply));
        packet.fishUID = expeditionID;
        LogCollectSystem::UseCashWhenChanged(LogCollectSystem::Cash_ExpeditionTime, reply.updatednerovacash());
    });
}

void ExpeditionRewardSendPacket::preSetData(int16_t expeditionID) {
    Call(&NetworkManager::RequestExpeditionReward, expeditionID);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_REWARD ====>", Protocol::DiagnosticText(reply));
    });
}

void ExpeditionSellItemSendPacket::preSetData(int16_t expeditionID, int itemCount) {
    Call(&NetworkManager::RequestExpeditionSellItem, expeditionID, itemCount);
    OnSuccess([expeditionID](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_SELLITEM ====>", Protocol::DiagnosticText(reply));
        packet.expeditionID = expeditionID;
    });
}

void ExpeditionSellFishSendPacket::preSetData(int16_t expeditionID, const std::vector<int>& fishUIDs) {
    Call(&NetworkManager::RequestExpeditionSellFish, expeditionID, fishUIDs);
    OnSuccess([expeditionID, fishUIDs](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_SELLFISH ====>", Protocol::DiagnosticText(reply));
        packet.expeditionID = expeditionID;
        packet.deleteFisheUIDs = fishUIDs;
    });
}

static const RegisterPackets<ExpeditionListSendPacket, ExpeditionOpenMapSendPacket, ExpeditionStartSendPacket,
                             ExpeditionSubTimeSendPacket, ExpeditionCompleteSendPacket, ExpeditionRewardSendPacket,
                             ExpeditionSellItemSendPacket, ExpeditionSellFishSendPacket>
    kPackets;

}  // namespace Game
