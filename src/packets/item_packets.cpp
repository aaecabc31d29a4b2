#include "packets/item_packets.h"

#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void RecipeMaterialBuyWithCashSendPacket::preSetData(const ItemAmounts& items) {
    Call(&NetworkManager::RequestBuyItemWithCash, items);
}

void ItemListReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestItemList);
}

void ItemAddReqSendpacket::preSetData(int itemTID, int itemCount) {
    Call(&NetworkManager::RequestAddItem, static_cast<int16_t>(itemTID), static_cast<int16_t>(itemCount));
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("ItemAdd ====");
        packet.ItemTID = reply.item().itemid();
        packet.ItemCount = reply.item().stack();
    });
}

void ItemSellReqSendpacket::preSetData(int itemTID, int itemCount) {
    Call(&NetworkManager::RequestSellItem, static_cast<int16_t>(itemTID), static_cast<int16_t>(itemCount));
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("ItemSell ====");
        packet.AO = reply.ao();
        packet.ItemTID = reply.item().itemid();
        packet.ItemCount = reply.item().stack();
    });
}

void ItemBuyWithCashReqSendPacket::preSetData(const ItemAmounts& items) {
    Call(&NetworkManager::RequestBuyItemWithCash, items);
    OnSuccess([](Recv& packet, const Response& reply) { LogSuccess("PROTOCOL_REQ_ITEMBUY_WITHCASH REQ ===="); });
}

void BuffListSendPacket::preSetData() {
    Call(&NetworkManager::RequestBuffList);
}

static const RegisterPackets<RecipeMaterialBuyWithCashSendPacket, ItemListReqSendPacket, ItemAddReqSendpacket,
                             ItemSellReqSendpacket, ItemBuyWithCashReqSendPacket, BuffListSendPacket>
    kPackets;

}  // namespace Game
