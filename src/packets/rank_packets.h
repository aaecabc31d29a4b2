// The packets of the rankings.
#pragma once

#include "data/rows/enums.h"
#include "packets/packet_pair.h"
#include "protocol/messages/Rank.pb.h"

namespace Game {

struct PrevRankInfoRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_PREV_RANK_INFO, Protocol::PrevRank_Info_Response> {
};
struct PrevRankInfoSendPacket : SendPacket<PrevRankInfoRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

struct PrevRankRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_PREV_RANK_REWARD, Protocol::PrevRank_Reward_Response> {
    eRankType m_eRankType{};
};
struct PrevRankRewardSendPacket : SendPacket<PrevRankRewardRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(eRankType rankType);

    eRankType m_eRankType{};
};

struct RankListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_RANK_LIST, Protocol::Rank_List_Response> {
    eRankType m_eRankType{};
};
struct RankListSendPacket : SendPacket<RankListRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(eRankType rankType, int pageIndex);

    // What was asked for, which also keeps a page already on its way from being asked for again.
    eRankType m_eRankType{};
    int m_nPageIndex = 0;
};

}  // namespace Game
