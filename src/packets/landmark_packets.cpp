#include "packets/landmark_packets.h"

#include "bootstrap/services/log_collect_system.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void RequestLandmarkInfoSendPacket::preSetData() {
    Call(&NetworkManager::RequestLandmarkInfo);
}

void RequestLandmarkCoralSendPacket::preSetData(int buildingUID) {
    Call(&NetworkManager::RequestLandmarkRewardCoralTree, buildingUID);
}

void RequestLandmarkLightHouseSendPacket::preSetData(int buildingUID) {
    Call(&NetworkManager::RequestLandmarkRewardLightHouse, buildingUID);
}

void RequestLandmarkLightHouseReSendPacket::preSetData(int buildingUID, bool isTicket) {
    Call(&NetworkManager::RequestLandmarkRewardLightHouseRetry, buildingUID, isTicket);
}

void RequestLandmarkVolcanoSendPacket::preSetData(int buildingUID, int rewardCount) {
    Call(&NetworkManager::RequestLandmarkRewardVolcano, buildingUID, rewardCount);
}

void LandmarkGiantCalmSendvPacket::preSetData(int buildingUID, int itemCount, int cashCount) {
    Call(&NetworkManager::RequestLandmarkGachaGiantClam, buildingUID, itemCount, cashCount);
    OnSuccess([cashCount](Recv& packet, const Response& reply) {
        if (cashCount > 0) LogCollectSystem::UseCash(LogCollectSystem::Cash_GiantCalm);
    });
}

void LandmarkInputIceCrystalSendPacket::preSetData(int buildingUID, int nextStep) {
    Call(&NetworkManager::RequestLandmarkInputIcecrystal, buildingUID, static_cast<uint8_t>(nextStep));
}

void LandmarkSubTimeIceCrystalSendPacket::preSetData(int buildingUID, bool isTicket) {
    Call(&NetworkManager::RequestLandmarkSubTimeIcecrystal, buildingUID, isTicket);
}

void LandmarkCompleteIceCrystalSendPacket::preSetData(int buildingUID) {
    Call(&NetworkManager::RequestLandmarkCompleteIcecrystal, buildingUID);
}

void LandmarkRewardIceCrystalSendPacket::preSetData(int buildingUID) {
    Call(&NetworkManager::RequestLandmarkRewardIcecrystal, buildingUID);
}

static const RegisterPackets<RequestLandmarkInfoSendPacket, RequestLandmarkCoralSendPacket,
                             RequestLandmarkLightHouseSendPacket, RequestLandmarkLightHouseReSendPacket,
                             RequestLandmarkVolcanoSendPacket, LandmarkGiantCalmSendvPacket,
                             LandmarkInputIceCrystalSendPacket, LandmarkSubTimeIceCrystalSendPacket,
                             LandmarkCompleteIceCrystalSendPacket, LandmarkRewardIceCrystalSendPacket>
    kPackets;

}  // namespace Game
