// The packets of stored items and buffs.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Buff.pb.h"
#include "protocol/messages/Item2.pb.h"

namespace Game {

struct RecipeMaterialBuyWithCashRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_RECIPEMATERIAL_BUY_WITHCASH, Protocol::Item_Buy_With_Cash_Response> {};
struct RecipeMaterialBuyWithCashSendPacket : SendPacket<RecipeMaterialBuyWithCashRecvPacket, kLogsFail> {
    void preSetData(const ItemAmounts& items);
};

struct ItemListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMLIST, Protocol::Item_List_Response> {};
struct ItemListReqSendPacket : SendPacket<ItemListRecvPacket, kNumbered | kLogsFail> {
    void preSetData();
};

struct ItemAddReqRecvpacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMADD, Protocol::Item_Add_Response> {
    int ItemTID = 0;
    int ItemCount = 0;  // The new total.
};
struct ItemAddReqSendpacket : SendPacket<ItemAddReqRecvpacket, kNumbered | kLogsFail> {
    void preSetData(int itemTID, int itemCount);
};

struct ItemSellRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMSELL, Protocol::Item_Sell_Response> {
    int AO = 0;
    int ItemTID = 0;
    int ItemCount = 0;  // The new total.
};
struct ItemSellReqSendpacket : SendPacket<ItemSellRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int itemTID, int itemCount);
};

struct ItemBuyWithCashReqRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMBUY_WITHCASH, Protocol::Item_Buy_With_Cash_Response> {};
struct ItemBuyWithCashReqSendPacket : SendPacket<ItemBuyWithCashReqRecvPacket, kLogsFail> {
    void preSetData(const ItemAmounts& items);
};

struct BuffListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_BUFF_LIST, Protocol::Buff_List_Response> {};
struct BuffListSendPacket : SendPacket<BuffListRecvPacket> {
    void preSetData();
};

}  // namespace Game
