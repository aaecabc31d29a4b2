// The packets of the shop.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Store.pb.h"

namespace Game {

// NO_CONTENTS is a success with an empty list.
struct StoreInfoRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_STOREINFO, Protocol::Product_Count_Response> {
    // Empty both before a reply is copied in and after NO_CONTENTS, so a receiver must accept an
    // empty list.
    std::vector<Protocol::ProductCount> productCount;
};
struct StoreInfoSendPacket : SendPacket<StoreInfoRecvPacket> {
    void preSetData();
    // Overridden to turn the NO_CONTENTS result into a success; other refusals go on to the base
    // class.
    void _OnRefused(eNetworkResult result) override;
};

struct StoreBoxRefreshRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_REFRESH_BOX, Protocol::Box_Refresh_Response> {};
struct StoreBoxRefreshSendPacket : SendPacket<StoreBoxRefreshRecvPacket> {
    void preSetData();
};

// It has no fields of its own for the offers, and the matching preSetData sets no handler to
// unpack them.
struct RandomShopListRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_RANDOM_SHOP_LIST, Protocol::Random_List_Response> {};
struct RandomShopListSendPacket : SendPacket<RandomShopListRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

struct RandomShopResetRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_RANDOM_SHOP_RESET, Protocol::Random_Reset_Response> {};
struct RandomShopResetSendPacket : SendPacket<RandomShopResetRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

struct RandomShopBuyRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_RANDOM_SHOP_BUY, Protocol::Random_Buy_Response> {
    // The product that was asked for, copied from the send packet and not from the reply.
    int m_nProductID = 0;
};
struct RandomShopBuySendPacket : SendPacket<RandomShopBuyRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int productID);

    int m_nProductID = 0;
};

// What a purchase of goods answers: the five totals, the stored items that changed and the goods' purchase count.
struct PurchasedGoods {
    // A template because the material, function and package purchases answer with different
    // message types. Any reply with these accessors will do, and a missing one shows up when
    // compiling.
    template <class Response>
    void TakeGoods(const Response& reply) {
        life = reply.life();
        nerovaCash = reply.nerovacash();
        AO = reply.ao();
        coral = reply.coral();
        seaweed = reply.seaweed();
        updatedItem = ToVector(reply.updateditem());
        // When the reply has no product, productCount is left as it was, which is empty on a new
        // packet. Copying without the check would store a blank count that looks like a real one.
        if (reply.has_product()) productCount = reply.product();
    }

    // These are totals that replace the player's values, not amounts to add: with 100 coral before
    // and 150 in the reply, coral is 150.
    int life = 0;
    int nerovaCash = 0;
    int AO = 0;
    int coral = 0;
    int seaweed = 0;
    std::vector<Protocol::Item2> updatedItem;
    // Check that it holds a value before use, because a reply may come without a purchase count.
    std::optional<Protocol::ProductCount> productCount;
};

// TakeGoods and its fields come from PurchasedGoods, the second base, and this packet needs
// nothing beyond them.
struct BillingIngameGoodsRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODS, Protocol::Material_Buy_Response>,
      PurchasedGoods {};
struct BillingIngameGoodsSendPacket : SendPacket<BillingIngameGoodsRecvPacket> {
    void preSetData(int shopID);

    int shopID = 0;
};

struct BillingIngameGoodsFunctionRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODSFUNCTION, Protocol::Function_Buy_Response>,
      PurchasedGoods {
    // It keeps updatedItem too, as the other goods do: function goods that also grant items would otherwise leave
    // their counts stale.
    std::vector<Protocol::BuffInfo> buffInfos;
};
struct BillingIngameGoodsFunctionSendPacket : SendPacket<BillingIngameGoodsFunctionRecvPacket> {
    void preSetData(int shopID);

    int shopID = 0;
};

struct BillingPackageGoodsRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODSPACKAGE, Protocol::Package_Buy_Response>,
      PurchasedGoods {
    // The shopID of the request; the other two goods packets do not pass it on.
    int id = 0;
    // Filled by the handler after TakeGoods, since the shared part knows nothing of buffs.
    std::vector<Protocol::BuffInfo> buffInfo;
};
struct BillingPackageGoodsSendPacket : SendPacket<BillingPackageGoodsRecvPacket> {
    void preSetData(int shopID);

    int shopID = 0;
};

struct EtcBuyRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ETC_BUY, Protocol::ETC_Buy_Response> {
    // The requested shop ID is the only field, so what the purchase brought has to be worked out
    // from it.
    int shopID = 0;
};
struct EtcBuySendPacket : SendPacket<EtcBuyRecvPacket> {
    void preSetData(int shopID);

    int shopID = 0;
};

struct EtcADBuyRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ETC_AD_BUY, Protocol::ETC_AD_Buy_Response> {
    int shopID = 0;
};
struct EtcADBuySendPacket : SendPacket<EtcADBuyRecvPacket> {
    void preSetData(int shopID, bool usingTicket);

    int shopID = 0;
    // An int and not a bool, because the request sends 1 for a ticket and 0 for none.
    int isUsingTicket = 0;
};

struct FixedChargeReqRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FIXED_REWARD, Protocol::FixedCharge_Reward_Response> {
    // Copied from the request on success; 0 means that no reply has been taken in yet.
    int productID = 0;
};
struct FixedChargeReqSendPacket : SendPacket<FixedChargeReqRecvPacket, kLogsFail> {
    void preSetData(int productID);

    int productID = 0;
};

}  // namespace Game
