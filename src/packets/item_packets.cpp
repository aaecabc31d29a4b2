/*
 * Sends the requests for listing, adding, selling and buying items and for listing buffs. The
 * preSetData methods store the arguments and choose the gateway operation; the add and sell
 * packets also copy the item's new state from the reply into the response. The four packets with
 * their own network handles fill them in Initialize, after the base has run.
 */
#include "packets/item_packets.h"

#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

namespace {

// The item requests keep both views of the network system as their base does.
template <class Packet>
void KeepSystems(Packet& packet) {
    // The packet's own field hides the base field of the same name, so the base must be named
    // explicitly; without that, the line would assign the field to itself.
    packet.networkSystem = packet.GameNetSendPacket::networkSystem;
    packet.gameNetSystem = packet.GameNetSendPacket::gameNetSystem;
}

}  // namespace

// Calls the same gateway operation as ItemBuyWithCashReqSendPacket but answers with a different
// response type, so listeners can tell a recipe purchase from a plain one.
void RecipeMaterialBuyWithCashSendPacket::preSetData(const ItemAmounts& items) {
    buyItemTable = items;
    CallWith(&NetworkManager::RequestBuyItemWithCash, &RecipeMaterialBuyWithCashSendPacket::buyItemTable);
}

void ItemListReqSendPacket::Initialize() {
    // The base goes first so that handles it sets are the ones copied.
    SendPacket::Initialize();
    KeepSystems(*this);
}

void ItemListReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestItemList);
}

void ItemAddReqSendpacket::Initialize() {
    SendPacket::Initialize();
    KeepSystems(*this);
}

void ItemAddReqSendpacket::preSetData(int itemTID, int itemCount) {
    ItemTID = itemTID;
    ItemCount = itemCount;
    // The gateway takes the id and the count as 16-bit values.
    Start([this](NetworkManager& network, ResultCallback done) {
        // Both values must lie between -32768 and 32767 to arrive unchanged.
        network.RequestAddItem(static_cast<int16_t>(ItemTID), static_cast<int16_t>(ItemCount), std::move(done));
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("ItemAdd ====");
        // Taken from the reply, not the request: with 5 held and 3 added, the request's ItemCount
        // is 3 and the response's is 8.
        packet.ItemTID = reply.item().itemid();
        packet.ItemCount = reply.item().stack();
    });
}

void ItemSellReqSendpacket::Initialize() {
    SendPacket::Initialize();
    KeepSystems(*this);
}

void ItemSellReqSendpacket::preSetData(int itemTID, int itemCount) {
    ItemTID = itemTID;
    ItemCount = itemCount;
    Start([this](NetworkManager& network, ResultCallback done) {
        network.RequestSellItem(static_cast<int16_t>(ItemTID), static_cast<int16_t>(ItemCount), std::move(done));
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("ItemSell ====");
        // The count is what remains: selling 4 of 10 leaves 4 in the request and 6 in the
        // response. AO comes from the top level of the reply, not from its item.
        packet.ItemTID = reply.item().itemid();
        packet.ItemCount = reply.item().stack();
        packet.AO = reply.ao();
    });
}

void ItemBuyWithCashReqSendPacket::Initialize() {
    SendPacket::Initialize();
    KeepSystems(*this);
}

void ItemBuyWithCashReqSendPacket::preSetData(const ItemAmounts& items) {
    buyItemTable = items;
    CallWith(&NetworkManager::RequestBuyItemWithCash, &ItemBuyWithCashReqSendPacket::buyItemTable);
    OnSuccess([](Recv& packet, const Response& reply) { LogSuccess("PROTOCOL_REQ_ITEMBUY_WITHCASH REQ ===="); });
}

void BuffListSendPacket::preSetData() {
    Call(&NetworkManager::RequestBuffList);
}

static const RegisterPackets<RecipeMaterialBuyWithCashSendPacket, ItemListReqSendPacket, ItemAddReqSendpacket,
                             ItemSellReqSendpacket, ItemBuyWithCashReqSendPacket, BuffListSendPacket>
    kPackets;

}  // namespace Game
