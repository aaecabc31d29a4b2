#include "packets/clean_packets.h"

#include "data/account/user_account_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "ui/text/local_string.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

// A cleaning start is paid for at once, so that the listeners already see the new totals.
void ApplyTotals(const auto& reply) {
    const auto accounts = UserAccountSys();
    if (!accounts) return;
    accounts->SetUserLife(reply.life());
    accounts->SetUserCash(reply.nerovacash());
    accounts->SetUserAO(reply.ao());
    accounts->SetUserCoral(reply.coral());
    accounts->SetUserSeaweed(reply.seaweed());
    for (const auto& item : reply.updateditems()) accounts->SetStoredItemCount(item.itemid(), item.stack());
}

}  // namespace

void CleanInfoSendPacket::preSetData() {
    Call(&NetworkManager::RequestCleanInfo);
}

void CleanFixRewardSendPacket::preSetData(Action<> done, bool isTicket) {
    callBack = done;
    Call(&NetworkManager::RequestCleanFixReward, isTicket);
}

void CleanAreaStartSendPacket::preSetData(int16_t nodeID, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestCleanAreaStart, nodeID);
    OnSuccess([nodeID](Recv& packet, const Response& reply) {
        packet.NodeID = nodeID;
        ApplyTotals(reply);
    });
}

void CleanAreaRewardSendPacket::preSetData(int16_t nodeID, Handle<PollutionEntity> entity) {
    Call(&NetworkManager::RequestCleanAreaReward, nodeID);
    OnSuccess([entity](Recv& packet, const Response& reply) { packet.pollutionEntity = entity; });
}

void CleanRandomStartSendPacket::preSetData(int16_t nodeID, int16_t pollutantID, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestCleanRandomStart, nodeID, pollutantID);
    OnSuccess([nodeID](Recv& packet, const Response& reply) {
        packet.NodeID = nodeID;
        ApplyTotals(reply);
    });
}

void CleanRandomStartSendPacket::_OnRefused(eNetworkResult result) {
    SendPacket::_OnRefused(result);
    if (result != eNetworkResult::CLEAN_RANDOM_START_ALREADY_HELPED) return;
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    if (!map) return;
    // Once the new pollutants are in.
    map->SendCleanRandomCreate({map.Get(), [] {
                                    if (const auto popups = SystemPopupManager::Inst()) {
                                        popups->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, {},
                                                                  LocalString::Get("AlertMessageRefreshPollutantDesc"));
                                    }
                                }});
}

void CleanRandomRewardSendPacket::preSetData(int16_t nodeID, int16_t pollutantID, Handle<PollutionEntity> entity) {
    Call(&NetworkManager::RequestCleanRandomReward, nodeID, pollutantID);
    OnSuccess([nodeID, entity](Recv& packet, const Response& reply) {
        packet.pollutionEntity = entity;
        packet.nodeID = nodeID;
    });
}

void CleanRandomCreateSendPacket::preSetData(const std::vector<int16_t>& emptyNodeIDs, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestCleanRandomCreate, emptyNodeIDs);
}

void CleanSubTimeSendPacket::preSetData(int16_t nodeID, int16_t pollutantID, Action<> done, bool isTicket) {
    callBack = done;
    Call(&NetworkManager::RequestCleanSubTime, nodeID, pollutantID, isTicket);
}

void CleanHelpCountAddWithCashSendPacket::preSetData(Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestCleanAddHelpCountWithCash);
}

void CleanHelpCountAddWithADSendPacket::preSetData(Action<> done, bool isTicket) {
    callBack = done;
    Call(&NetworkManager::RequestCleanAddHelpCountWithAD, isTicket);
}

static const RegisterPackets<CleanInfoSendPacket, CleanFixRewardSendPacket, CleanAreaStartSendPacket,
                             CleanAreaRewardSendPacket, CleanRandomStartSendPacket, CleanRandomRewardSendPacket,
                             CleanRandomCreateSendPacket, CleanSubTimeSendPacket, CleanHelpCountAddWithCashSendPacket,
                             CleanHelpCountAddWithADSendPacket>
    kPackets;

}  // namespace Game
