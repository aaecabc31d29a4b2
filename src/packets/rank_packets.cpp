#include "packets/rank_packets.h"

#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void PrevRankInfoSendPacket::preSetData() {
    Call(&NetworkManager::RequestPrevRankInfo);
}

void PrevRankRewardSendPacket::preSetData(eRankType rankType) {
    Call(&NetworkManager::RequestPrevRankReward, static_cast<int>(rankType));
    OnSuccess([rankType](Recv& packet, const Response& reply) { packet.m_eRankType = rankType; });
}

void RankListSendPacket::preSetData(eRankType rankType, int pageIndex) {
    requestedType = rankType;
    requestedPage = pageIndex;
    Call(&NetworkManager::RequestRanking, static_cast<int>(rankType), pageIndex);
    OnSuccess([rankType](Recv& packet, const Response& reply) { packet.m_eRankType = rankType; });
}

static const RegisterPackets<PrevRankInfoSendPacket, PrevRankRewardSendPacket, RankListSendPacket> kPackets;

}  // namespace Game
