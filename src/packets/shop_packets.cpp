/*
 * Prepares the shop requests for stock, random offers and purchases. A preSetData with an argument
 * stores it in the packet, from where both the server call and the success handler take it. The
 * goods purchases share TakeGoods to copy the reply, then add what is particular to them. Several
 * handlers also report cash use to LogCollectSystem, so that happens only after the server has
 * accepted the request.
 */
#include "packets/shop_packets.h"

#include "bootstrap/services/log_collect_system.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "protocol/message_util.h"

namespace Game {

void StoreInfoSendPacket::preSetData() {
    Call(&NetworkManager::RequestProductCount);
    OnSuccess([](Recv& packet, const Response& reply) { packet.productCount = ToVector(reply.products()); });
}

// The early return keeps NO_CONTENTS away from the base class, which would handle it as a refusal.
// No products are copied on this path, so a new packet's productCount stays empty.
void StoreInfoSendPacket::_OnRefused(eNetworkResult result) {
    if (result == eNetworkResult::NO_CONTENTS) return SucceedWithoutReply();
    SendPacket::_OnRefused(result);
}

void StoreBoxRefreshSendPacket::preSetData() {
    Call(&NetworkManager::RequestBoxList);
}

void RandomShopListSendPacket::preSetData() {
    Call(&NetworkManager::RequestRandomList);
}

void RandomShopResetSendPacket::preSetData() {
    Call(&NetworkManager::RequestResetRandomList);
    OnSuccess([](Recv& packet, const Response& reply) {
        // Reported on every successful reset, without looking at the reply.
        LogCollectSystem::UseCash(LogCollectSystem::Cash_RandomShopRefresh);
    });
}

void RandomShopBuySendPacket::preSetData(int productID) {
    m_nProductID = productID;
    CallWith(&NetworkManager::RequestBuyRandom, &RandomShopBuySendPacket::m_nProductID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.m_nProductID = m_nProductID;
        // Unlike the reset, this passes on the cash figure from the reply, since the helper
        // reports a use only when that figure has changed.
        LogCollectSystem::UseCashWhenChanged(LogCollectSystem::Cash_RandomShopBuy, reply.nerovacash());
    });
}

void BillingIngameGoodsSendPacket::preSetData(int shopID) {
    this->shopID = shopID;
    CallWith(&NetworkManager::RequestBuyMaterial, &BillingIngameGoodsSendPacket::shopID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.TakeGoods(reply);
        // this-> is needed: the parameter has the same name and is not captured, so the bare name
        // would not compile here.
        LogCollectSystem::UseCash(this->shopID);
    });
}

void BillingIngameGoodsFunctionSendPacket::preSetData(int shopID) {
    this->shopID = shopID;
    CallWith(&NetworkManager::RequestBuyFunction, &BillingIngameGoodsFunctionSendPacket::shopID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.TakeGoods(reply);
        // TakeGoods does not cover buffs, so they are copied separately.
        packet.buffInfos = ToVector(reply.buffinfos());
        LogCollectSystem::UseCash(this->shopID);
    });
}

void BillingPackageGoodsSendPacket::preSetData(int shopID) {
    this->shopID = shopID;
    CallWith(&NetworkManager::RequestBuyPackage, &BillingPackageGoodsSendPacket::shopID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        // The reply is not asked for the package; the ID is the shopID that was requested.
        packet.id = this->shopID;
        packet.TakeGoods(reply);
        packet.buffInfo = ToVector(reply.buffinfos());
        LogCollectSystem::UseCash(this->shopID);
    });
}

void EtcBuySendPacket::preSetData(int shopID) {
    this->shopID = shopID;
    CallWith(&NetworkManager::RequestBuyETC, &EtcBuySendPacket::shopID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_ETC_BUY ====>", Protocol::DiagnosticText(reply));
        packet.shopID = this->shopID;
        // The log entry is keyed by the shop ID and carries no amount.
        LogCollectSystem::UseCash(this->shopID);
    });
}

void EtcADBuySendPacket::preSetData(int shopID, bool usingTicket) {
    this->shopID = shopID;
    // The server call takes the choice as an int: with a ticket it is 1, otherwise 0.
    isUsingTicket = usingTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestBuyETCbyAD, &EtcADBuySendPacket::shopID, &EtcADBuySendPacket::isUsingTicket);
    // Unlike EtcBuySendPacket, this handler reports no cash use.
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_ETC_AD_BUY ====>", Protocol::DiagnosticText(reply));
        packet.shopID = this->shopID;
    });
}

void FixedChargeReqSendPacket::preSetData(int productID) {
    this->productID = productID;
    CallWith(&NetworkManager::RequestFixedChargeReward, &FixedChargeReqSendPacket::productID);
    // Passes the requested ID on, so the receiver knows which product's reward was granted.
    OnSuccess([this](Recv& packet, const Response& reply) { packet.productID = this->productID; });
}

// A packet type added to this file belongs in this list too.
static const RegisterPackets<StoreInfoSendPacket, StoreBoxRefreshSendPacket, RandomShopListSendPacket,
                             RandomShopResetSendPacket, RandomShopBuySendPacket, BillingIngameGoodsSendPacket,
                             BillingIngameGoodsFunctionSendPacket, BillingPackageGoodsSendPacket, EtcBuySendPacket,
                             EtcADBuySendPacket, FixedChargeReqSendPacket>
    kPackets;

}  // namespace Game
