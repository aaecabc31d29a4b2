/*
 * Prepares the crop field requests and turns their replies into receive packets. The
 * GameNetworkSystem methods at the end queue a send packet with the arguments of its preSetData,
 * which stores them, chooses the server call and sets a success handler. That handler fills the
 * receive packet from the reply and adds client-side values, such as the HUD entity, from the send
 * packet. The list request has no arguments and does its whole setup in Initialize.
 */
#include "packets/production_packets.h"

#include "bootstrap/services/log_collect_system.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void ReqProductionListSendPacket::Initialize() {
    SendPacket::Initialize();
    Call(&NetworkManager::RequestProductionList);
    OnSuccess([](Recv& packet, const Response& reply) {
        // Each record is copied into a shared object of its own, which can outlive the reply. The
        // order is that of the reply, and a reply without farmlands leaves the list empty.
        for (const Protocol::Farmland& farmland : reply.farmlands()) {
            packet.FarmlandList.push_back(MakeRef<Protocol::Farmland>(farmland));
        }
    });
}

void ReqCreateFarmlandProductionSendPacket::preSetData(int buildingUID, int16_t itemID) {
    buildingNetUID = buildingUID;
    this->itemID = itemID;
    CallWith(&NetworkManager::RequestCreateFarmlandProduction, &ReqCreateFarmlandProductionSendPacket::buildingNetUID,
             &ReqCreateFarmlandProductionSendPacket::itemID);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.buildingUID = reply.buildinguid();
        // Protobuf returns a default record for a message field that is not set, so without this
        // check an absent product would become a blank crop instead of an empty reference.
        if (reply.has_addedproduct()) packet.addedProduct = MakeRef<Protocol::Farmland>(reply.addedproduct());
    });
}

void ReqCompleteFarmlandProductionSendPacket::preSetData(int buildingUID, Handle<ActorEntity> hudEntity) {
    this->hudEntity = hudEntity;
    buildingNetUID = buildingUID;
    CallWith(&NetworkManager::RequestCompleteFarmlandProduction,
             &ReqCompleteFarmlandProductionSendPacket::buildingNetUID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.buildingUID = reply.buildinguid();
        packet.cash = reply.nerovacash();
        // The reply handler captures only this, so the bare name would mean the parameter, which
        // is gone by then; this-> picks the stored field.
        packet.hudEntity = this->hudEntity;
        LogCollectSystem::UseCashWhenChanged(LogCollectSystem::Cash_FactoryCreateTime, reply.nerovacash());
    });
}

void ReqAcquireFarmlandProductionSendPacket::Initialize() {
    SendPacket::Initialize();
    // An object that is initialized again starts without the IDs of its previous use.
    buildingUIDList.clear();
}

void ReqAcquireFarmlandProductionSendPacket::preSetData(const std::vector<int>& buildingUIDs, const Vector3& effectPos,
                                                        bool isCoral) {
    buildingUIDList = buildingUIDs;
    this->effectPos = Vector2(effectPos);
    this->isCoral = isCoral;
    CallWith(&NetworkManager::RequestAcquireFarmlandProduction,
             &ReqAcquireFarmlandProductionSendPacket::buildingUIDList);
    // Only the ID list goes to the server. The effect position and the coral flag wait in the send
    // packet and join the reply here, so that packet must still exist when the handler runs.
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.buildingUID = ToVector(reply.buildinguids());
        packet.level = reply.level();
        packet.exp = reply.exp();
        packet.life = reply.life();
        packet.Coral = reply.coral();
        packet.SeaWeed = reply.seaweed();
        packet.pos = this->effectPos;
        packet.rewards = ToVector(reply.rewards());
        packet.isCoral = this->isCoral;
    });
}

void ReqProductionFarmlandSubTimeSendPacket::preSetData(int buildingUID, bool isTicket) {
    BuildingUID = buildingUID;
    // The request carries the flag as an int: true is stored as 1 and false as 0.
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestSubTimeFarmlandProduction, &ReqProductionFarmlandSubTimeSendPacket::BuildingUID,
             &ReqProductionFarmlandSubTimeSendPacket::isTicket);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.BuildingUID = reply.buildinguid();
        if (reply.has_updatedproduct()) packet.UpdatedProduct = MakeRef<Protocol::Farmland>(reply.updatedproduct());
        packet.AdCount = reply.adcount();
        packet.AdLastUpdateTime = reply.adlastupdatetime();
    });
}

Ref<GameNetSendPacket> GameNetworkSystem::ReqAcquireFarmlandProduction(const std::vector<int>& buildingUIDs,
                                                                       const Vector3& pos, bool isCoral) {
    return QueuePacket<ReqAcquireFarmlandProductionSendPacket>(buildingUIDs, pos, isCoral);
}

Ref<GameNetSendPacket> GameNetworkSystem::ReqCompleteFarmlandProduction(int buildingUID,
                                                                        Handle<ActorEntity> hudTargetEntity) {
    return QueuePacket<ReqCompleteFarmlandProductionSendPacket>(buildingUID, hudTargetEntity);
}

Ref<GameNetSendPacket> GameNetworkSystem::ReqCreateFarmlandProduction(int buildingUID, int16_t itemID) {
    return QueuePacket<ReqCreateFarmlandProductionSendPacket>(buildingUID, itemID);
}

// The last two entries are receive packets, listed directly because no send packet names them as
// its pair.
static const RegisterPackets<ReqProductionListSendPacket, ReqCreateFarmlandProductionSendPacket,
                             ReqCompleteFarmlandProductionSendPacket, ReqAcquireFarmlandProductionSendPacket,
                             ReqProductionFarmlandSubTimeSendPacket, ReqCompleteFactoryProductionRecvPacket,
                             ReqCompleteFarmProductionRecvPacket>
    kPackets;

}  // namespace Game
