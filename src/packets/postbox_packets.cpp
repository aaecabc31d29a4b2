/*
 * Prepares the post box requests that list posts, claim a reward and delete posts. Each preSetData
 * stores its arguments, if it has any, chooses the NetworkManager call and sets the handler that
 * copies a successful reply into the paired receive packet.
 */
#include "packets/postbox_packets.h"

#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void PostBoxListSendPacket::preSetData() {
    Call(&NetworkManager::RequestPostboxList);
    OnSuccess([](Recv& packet, const Response& reply) { packet.Posts = ToVector(reply.posts()); });
}

void PostBoxRewardSendPacket::preSetData(int postID) {
    PostID = postID;
    // CallWith takes a pointer to the member, so the ID reaches the call through the field and not
    // through the parameter.
    CallWith(&NetworkManager::RequestPostboxReward, &PostBoxRewardSendPacket::PostID);
    OnSuccess([](Recv& packet, const Response& reply) {
        TakeCurrencies(packet, reply);
        packet.Items = ToVector(reply.items());
        packet.Fishes = ToVector(reply.fishes());
    });
}

void PostBoxDeleteSendPacket::preSetData(const std::vector<int>& postIDs) {
    PostIDs = postIDs;
    CallWith(&NetworkManager::RequestPostboxDelete, &PostBoxDeleteSendPacket::PostIDs);
    OnSuccess([](Recv& packet, const Response& reply) { packet.Posts = ToVector(reply.posts()); });
}

static const RegisterPackets<PostBoxListSendPacket, PostBoxRewardSendPacket, PostBoxDeleteSendPacket> kPackets;

}  // namespace Game
