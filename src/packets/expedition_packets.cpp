/*
 * Prepares the expedition requests, from listing and opening maps to starting, shortening,
 * finishing and selling. Each preSetData first stores its arguments in the packet, then ties the
 * packet to one NetworkManager call that takes its values from those fields. Most success handlers
 * log a text form of the reply, and some also copy request values into the receive packet, because
 * the listener needs to know which expedition was meant. Those handlers read the packet's fields
 * through this, so the fields must not change while a request is under way.
 */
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
    // Kept as an int here and narrowed only at the call. Levels have to lie within 0 to 255 to
    // arrive unchanged: 300 would go out as 44.
    this->openLevel = openLevel;
    // The level travels as a byte.
    Start([this](NetworkManager& network, ResultCallback done) {
        // Start is used instead of CallWith because the field needs a cast on its way out. The
        // callback is moved into the call, so done must not be used after this line.
        network.RequestExpeditionOpenMap(static_cast<uint8_t>(this->openLevel), std::move(done));
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_OPEN_MAP ====>", Protocol::DiagnosticText(reply));
    });
}

void ExpeditionStartSendPacket::preSetData(int fishUID, int16_t expeditionID, int16_t useItem, bool isTutorial,
                                           PacketAction onStarted) {
    this->fishUID = fishUID;
    this->expeditionID = expeditionID;
    this->useItem = useItem;
    this->isTutorial = isTutorial;
    // Assigned even when the caller gave no action, so one from an earlier call cannot remain.
    callBackActionParam = onStarted;
    using Self = ExpeditionStartSendPacket;
    // expeditionID and useItem are both int16_t, so swapping them in this list would go unnoticed
    // by the compiler.
    CallWith(&NetworkManager::RequestExpeditionStart, &Self::fishUID, &Self::expeditionID, &Self::useItem,
             &Self::isTutorial);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_START ====>", Protocol::DiagnosticText(reply));
    });
}

void ExpeditionSubTimeSendPacket::preSetData(int16_t expeditionID, bool isTicket) {
    this->expeditionID = expeditionID;
    // Turned into an int for the request: true is sent as 1, false as 0.
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestExpeditionSubTime, &ExpeditionSubTimeSendPacket::expeditionID,
             &ExpeditionSubTimeSendPacket::isTicket);
}

void ExpeditionCompleteSendPacket::preSetData(int16_t expeditionID) {
    this->expeditionID = expeditionID;
    CallWith(&NetworkManager::RequestExpeditionComplete, &ExpeditionCompleteSendPacket::expeditionID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_COMPLETE ====>", Protocol::DiagnosticText(reply));
        packet.fishUID = this->expeditionID;
        // Reports the cash value from the reply under the expedition-time reason; the value is not
        // put into the receive packet by this handler.
        LogCollectSystem::UseCashWhenChanged(LogCollectSystem::Cash_ExpeditionTime, reply.updatednerovacash());
    });
}

void ExpeditionRewardSendPacket::preSetData(int16_t expeditionID) {
    this->expeditionID = expeditionID;
    CallWith(&NetworkManager::RequestExpeditionReward, &ExpeditionRewardSendPacket::expeditionID);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_REWARD ====>", Protocol::DiagnosticText(reply));
    });
}

void ExpeditionSellItemSendPacket::preSetData(int16_t expeditionID, int itemCount) {
    this->expeditionID = expeditionID;
    this->itemCount = itemCount;
    CallWith(&NetworkManager::RequestExpeditionSellItem, &ExpeditionSellItemSendPacket::expeditionID,
             &ExpeditionSellItemSendPacket::itemCount);
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_SELLITEM ====>", Protocol::DiagnosticText(reply));
        // Taken from the request, and widened from int16_t to int without loss.
        packet.expeditionID = this->expeditionID;
    });
}

void ExpeditionSellFishSendPacket::preSetData(int16_t expeditionID, const std::vector<int>& fishUIDs) {
    this->expeditionID = expeditionID;
    deleteFisheUIDs = fishUIDs;
    CallWith(&NetworkManager::RequestExpeditionSellFish, &ExpeditionSellFishSendPacket::expeditionID,
             &ExpeditionSellFishSendPacket::deleteFisheUIDs);
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_EXPEDITION_SELLFISH ====>", Protocol::DiagnosticText(reply));
        packet.expeditionID = this->expeditionID;
        // Copied rather than moved, so the packet's own list stays whole. These are the fish that
        // were asked to be sold, not a list confirmed by the reply. An empty request gives an
        // empty list.
        packet.deleteFisheUIDs = deleteFisheUIDs;
    });
}

// Hands the eight expedition packets to RegisterPackets when the program's static objects are
// built; a new send packet has to be added here.
static const RegisterPackets<ExpeditionListSendPacket, ExpeditionOpenMapSendPacket, ExpeditionStartSendPacket,
                             ExpeditionSubTimeSendPacket, ExpeditionCompleteSendPacket, ExpeditionRewardSendPacket,
                             ExpeditionSellItemSendPacket, ExpeditionSellFishSendPacket>
    kPackets;

}  // namespace Game
