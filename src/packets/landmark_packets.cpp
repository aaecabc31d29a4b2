/*
 * Sends the landmark requests: the overall list, the reward claims, the clam draws and the steps
 * of the ice crystal. Arguments are stored in the packet by preSetData and read from there when
 * the request starts. None of these methods takes a done action, so results are seen through the
 * response packets. Just the clam packet adds a success step, which records cash use.
 */
#include "packets/landmark_packets.h"

#include "bootstrap/services/log_collect_system.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void RequestLandmarkInfoSendPacket::preSetData() {
    Call(&NetworkManager::RequestLandmarkInfo);
}

void RequestLandmarkCoralSendPacket::preSetData(int buildingUID) {
    targetUID = buildingUID;
    CallWith(&NetworkManager::RequestLandmarkRewardCoralTree, &RequestLandmarkCoralSendPacket::targetUID);
}

void RequestLandmarkLightHouseSendPacket::preSetData(int buildingUID) {
    targetUID = buildingUID;
    CallWith(&NetworkManager::RequestLandmarkRewardLightHouse, &RequestLandmarkLightHouseSendPacket::targetUID);
}

void RequestLandmarkLightHouseReSendPacket::preSetData(int buildingUID, bool isTicket) {
    targetUID = buildingUID;
    // Stored as 1 or 0 because the field is an int and CallWith hands it to the gateway with its
    // declared type.
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestLandmarkRewardLightHouseRetry, &RequestLandmarkLightHouseReSendPacket::targetUID,
             &RequestLandmarkLightHouseReSendPacket::isTicket);
}

// Unlike the coral and lighthouse claims, this one also says how many rewards to take.
void RequestLandmarkVolcanoSendPacket::preSetData(int buildingUID, int rewardCount) {
    targetUID = buildingUID;
    this->rewardCount = rewardCount;
    CallWith(&NetworkManager::RequestLandmarkRewardVolcano, &RequestLandmarkVolcanoSendPacket::targetUID,
             &RequestLandmarkVolcanoSendPacket::rewardCount);
}

void LandmarkGiantCalmSendvPacket::preSetData(int buildingUID, int itemCount, int cashCount) {
    this->buildingUID = buildingUID;
    this->itemCount = itemCount;
    this->cashCount = cashCount;
    using Self = LandmarkGiantCalmSendvPacket;
    CallWith(&NetworkManager::RequestLandmarkGachaGiantClam, &Self::buildingUID, &Self::itemCount, &Self::cashCount);
    // Cash use is recorded once the reply has arrived, so a refused draw does not count. With
    // itemCount 3 and cashCount 0 nothing is recorded; with cashCount 2 there is one UseCash call,
    // not two.
    OnSuccess([this](Recv& packet, const Response& reply) {
        if (this->cashCount > 0) LogCollectSystem::UseCash(LogCollectSystem::Cash_GiantCalm);
    });
}

void LandmarkInputIceCrystalSendPacket::preSetData(int buildingUID, int nextStep) {
    this->buildingUID = buildingUID;
    // The field has 8 bits, so nextStep must lie between 0 and 255 to be sent unchanged.
    this->nextStep = static_cast<uint8_t>(nextStep);
    CallWith(&NetworkManager::RequestLandmarkInputIcecrystal, &LandmarkInputIceCrystalSendPacket::buildingUID,
             &LandmarkInputIceCrystalSendPacket::nextStep);
}

// Takes the ticket choice in the same 1 or 0 form as the lighthouse retry.
void LandmarkSubTimeIceCrystalSendPacket::preSetData(int buildingUID, bool isTicket) {
    this->buildingUID = buildingUID;
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestLandmarkSubTimeIcecrystal, &LandmarkSubTimeIceCrystalSendPacket::buildingUID,
             &LandmarkSubTimeIceCrystalSendPacket::isTicket);
}

void LandmarkCompleteIceCrystalSendPacket::preSetData(int buildingUID) {
    this->buildingUID = buildingUID;
    CallWith(&NetworkManager::RequestLandmarkCompleteIcecrystal, &LandmarkCompleteIceCrystalSendPacket::buildingUID);
}

void LandmarkRewardIceCrystalSendPacket::preSetData(int buildingUID) {
    this->buildingUID = buildingUID;
    CallWith(&NetworkManager::RequestLandmarkRewardIcecrystal, &LandmarkRewardIceCrystalSendPacket::buildingUID);
}

// A landmark send packet added above belongs in this list too; its response type comes along
// through Recv.
static const RegisterPackets<RequestLandmarkInfoSendPacket, RequestLandmarkCoralSendPacket,
                             RequestLandmarkLightHouseSendPacket, RequestLandmarkLightHouseReSendPacket,
                             RequestLandmarkVolcanoSendPacket, LandmarkGiantCalmSendvPacket,
                             LandmarkInputIceCrystalSendPacket, LandmarkSubTimeIceCrystalSendPacket,
                             LandmarkCompleteIceCrystalSendPacket, LandmarkRewardIceCrystalSendPacket>
    kPackets;

}  // namespace Game
