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
        LogCollectSystem::UseCash(LogCollectSystem::Cash_RandomShopRefresh);
    });
}

void RandomShopBuySendPacket::preSetData(int productID) {
    Call(&NetworkManager::RequestBuyRandom, productID);
    OnSuccess([productID](Recv& packet, const Response& reply) {
        packet.m_nProductID = productID;
        LogCollectSystem::UseCashWhenChanged(LogCollectSystem::Cash_RandomShopBuy, reply.nerovacash());
    });
}

void BillingIngameGoodsSendPacket::preSetData(int shopID) {
    Call(&NetworkManager::RequestBuyMaterial, shopID);
    OnSuccess([shopID](Recv& packet, const Response& reply) {
        packet.TakeGoods(reply);
        LogCollectSystem::UseCash(shopID);
    });
}

void BillingIngameGoodsFunctionSendPacket::preSetData(int shopID) {
    Call(&NetworkManager::RequestBuyFunction, shopID);
    OnSuccess([shopID](Recv& packet, const Response& reply) {
        packet.TakeGoods(reply);
        packet.buffInfos = ToVector(reply.buffinfos());
        LogCollectSystem::UseCash(shopID);
    });
}

void BillingPackageGoodsSendPacket::preSetData(int shopID) {
    Call(&NetworkManager::RequestBuyPackage, shopID);
    OnSuccess([shopID](Recv& packet, const Response& reply) {
        packet.id = shopID;
        packet.TakeGoods(reply);
        packet.buffInfo = ToVector(reply.buffinfos());
        LogCollectSystem::UseCash(shopID);
    });
}

void EtcBuySendPacket::preSetData(int shopID) {
    Call(&NetworkManager::RequestBuyETC, shopID);
    OnSuccess([shopID](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_ETC_BUY ====>", Protocol::DiagnosticText(reply));
        packet.shopID = shopID;
        LogCollectSystem::UseCash(shopID);
    });
}

void EtcADBuySendPacket::preSetData(int shopID, bool usingTicket) {
    Call(&NetworkManager::RequestBuyETCbyAD, shopID, usingTicket);
    OnSuccess([shopID](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_ETC_AD_BUY ====>", Protocol::DiagnosticText(reply));
        packet.shopID = shopID;
    });
}

void FixedChargeReqSendPacket::preSetData(int productID) {
    Call(&NetworkManager::RequestFixedChargeReward, productID);
    OnSuccess([productID](Recv& packet, const Response& reply) { packet.productID = productID; });
}

static const RegisterPackets<StoreInfoSendPacket, StoreBoxRefreshSendPacket, RandomShopListSendPacket,
                             RandomShopResetSendPacket, RandomShopBuySendPacket, BillingIngameGoodsSendPacket,
                             BillingIngameGoodsFunctionSendPacket, BillingPackageGoodsSendPacket, EtcBuySendPacket,
                             EtcADBuySendPacket, FixedChargeReqSendPacket>
    kPackets;

}  // namespace Game
