/*
 * Prepares the ranking requests: the previous ranking, its reward and one page of a ranking list.
 * The two that take a rank type store it, send it as an int and copy it into the receive packet on
 * success.
 */
#include "packets/rank_packets.h"

#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void PrevRankInfoSendPacket::preSetData() {
    Call(&NetworkManager::RequestPrevRankInfo);
}

void PrevRankRewardSendPacket::preSetData(eRankType rankType) {
    m_eRankType = rankType;
    // Start takes a lambda here because the stored enum must be cast to int for the call. The
    // callback is moved on, so done must not be used afterwards.
    Start([this](NetworkManager& network, ResultCallback done) {
        network.RequestPrevRankReward(static_cast<int>(m_eRankType), std::move(done));
    });
    OnSuccess([this](Recv& packet, const Response& reply) { packet.m_eRankType = m_eRankType; });
}

void RankListSendPacket::preSetData(eRankType rankType, int pageIndex) {
    m_eRankType = rankType;
    m_nPageIndex = pageIndex;
    Start([this](NetworkManager& network, ResultCallback done) {
        network.RequestRanking(static_cast<int>(m_eRankType), m_nPageIndex, std::move(done));
    });
    OnSuccess([this](Recv& packet, const Response& reply) { packet.m_eRankType = m_eRankType; });
}

static const RegisterPackets<PrevRankInfoSendPacket, PrevRankRewardSendPacket, RankListSendPacket> kPackets;

}  // namespace Game
