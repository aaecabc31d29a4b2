// The packets of stored items and buffs.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Buff.pb.h"
#include "protocol/messages/Item2.pb.h"

namespace Game {

struct RecipeMaterialBuyWithCashRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_RECIPEMATERIAL_BUY_WITHCASH, Protocol::Item_Buy_With_Cash_Response> {};
// The purchase maps are copies of the caller's as they stood when queued: a packet keeps no hold on the caller's
// objects.
struct RecipeMaterialBuyWithCashSendPacket : SendPacket<RecipeMaterialBuyWithCashRecvPacket, kLogsFail> {
    void preSetData(const ItemAmounts& items);

    ItemAmounts buyItemTable;
};

struct ItemListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMLIST, Protocol::Item_List_Response> {};
// The item requests keep the network system under their own two names as well, filled alike.
struct ItemListReqSendPacket : SendPacket<ItemListRecvPacket, kNumbered | kLogsFail> {
    void Initialize() override;
    void preSetData();

    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;
};

struct ItemAddReqRecvpacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMADD, Protocol::Item_Add_Response> {
    int ItemTID = 0;
    int ItemCount = 0;  // The new total.
};
struct ItemAddReqSendpacket : SendPacket<ItemAddReqRecvpacket, kNumbered | kLogsFail> {
    void Initialize() override;
    void preSetData(int itemTID, int itemCount);

    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    int ItemTID = 0;
    int ItemCount = 0;
};

struct ItemSellRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMSELL, Protocol::Item_Sell_Response> {
    int ItemTID = 0;
    int ItemCount = 0;  // The new total.
    int AO = 0;
};
struct ItemSellReqSendpacket : SendPacket<ItemSellRecvPacket, kNumbered | kLogsFail> {
    void Initialize() override;
    void preSetData(int itemTID, int itemCount);

    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    int ItemTID = 0;
    int ItemCount = 0;
};

struct ItemBuyWithCashReqRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_ITEMBUY_WITHCASH, Protocol::Item_Buy_With_Cash_Response> {};
struct ItemBuyWithCashReqSendPacket : SendPacket<ItemBuyWithCashReqRecvPacket, kLogsFail> {
    void Initialize() override;
    void preSetData(const ItemAmounts& items);

    ItemAmounts buyItemTable;
    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;
};

struct BuffListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_BUFF_LIST, Protocol::Buff_List_Response> {};
struct BuffListSendPacket : SendPacket<BuffListRecvPacket> {
    void preSetData();
};

}  // namespace Game
