// The packets of the post box.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Postbox.pb.h"

namespace Game {

// The posts are held by value, so whoever reads the packet does not depend on the reply message.
struct PostBoxListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_POSTBOX_LIST, Protocol::Postbox_List_Response> {
    std::vector<Protocol::Post> Posts;
};
struct PostBoxListSendPacket : SendPacket<PostBoxListRecvPacket, kNumbered> {
    void preSetData();
};

struct PostBoxRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_POSTBOX_REWARD, Protocol::Postbox_Reward_Response> {
    // The success handler assigns none of these five by name. It hands the packet to
    // TakeCurrencies, so check that helper before renaming one.
    int Life = 0;
    int NerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    std::vector<Protocol::Item2> Items;
    std::vector<Protocol::Fish> Fishes;
};
struct PostBoxRewardSendPacket : SendPacket<PostBoxRewardRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int postID);

    int PostID = 0;
};

struct PostBoxDeleteRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_POSTBOX_DELETE, Protocol::Postbox_Del_Response> {
    std::vector<Protocol::Post> Posts;
};
struct PostBoxDeleteSendPacket : SendPacket<PostBoxDeleteRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(const std::vector<int>& postIDs);

    // The packet's own copy of the IDs, so the caller's vector may change once preSetData has
    // returned.
    std::vector<int> PostIDs;
};

}  // namespace Game
