/*
 * Sends the cleaning requests and adds to their replies what the listeners need from the request,
 * such as the node or the pollution entity. A preSetData stores its arguments, with the callback
 * where it takes one, and then names the fields that CallWith passes on. The two cleaning starts
 * also write the reply's totals to the user's account through ApplyTotals. One kind of refusal of
 * a random start makes the map ask for new pollutants.
 */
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
    // Takes any reply with these accessors, which lets the area start and the random start share
    // it. Values are set, not added: with 500 cash and a price of 30 the reply says 470, and 470
    // is stored. Without an account system nothing is applied.
    const auto accounts = UserAccountSys();
    if (!accounts) return;
    accounts->SetUserLife(reply.life());
    accounts->SetUserCash(reply.nerovacash());
    accounts->SetUserAO(reply.ao());
    accounts->SetUserCoral(reply.coral());
    accounts->SetUserSeaweed(reply.seaweed());
    // Items that the reply does not list keep their counts.
    for (const auto& item : reply.updateditems()) accounts->SetStoredItemCount(item.itemid(), item.stack());
}

}  // namespace

void CleanInfoSendPacket::preSetData() {
    Call(&NetworkManager::RequestCleanInfo);
}

void CleanFixRewardSendPacket::preSetData(Action<> done, bool isTicket) {
    callBack = done;
    // The request carries a number, so the bool becomes 1 or 0. This must come before CallWith,
    // which is pointed at the field and not at the parameter.
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestCleanFixReward, &CleanFixRewardSendPacket::isTicket);
}

void CleanAreaStartSendPacket::preSetData(int16_t nodeID, Action<> done) {
    callBack = done;
    this->nodeID = nodeID;
    CallWith(&NetworkManager::RequestCleanAreaStart, &CleanAreaStartSendPacket::nodeID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.NodeID = this->nodeID;
        ApplyTotals(reply);
    });
}

void CleanAreaRewardSendPacket::preSetData(int16_t nodeID, Handle<PollutionEntity> entity) {
    this->nodeID = nodeID;
    // Not sent to the server; it is kept so that the reply can name the object that was cleaned.
    this->entity = entity;
    CallWith(&NetworkManager::RequestCleanAreaReward, &CleanAreaRewardSendPacket::nodeID);
    OnSuccess([this](Recv& packet, const Response& reply) { packet.pollutionEntity = this->entity; });
}

void CleanRandomStartSendPacket::preSetData(int16_t nodeID, int16_t pollutantID, Action<> done) {
    callBack = done;
    this->nodeID = nodeID;
    this->pollutantID = pollutantID;
    CallWith(&NetworkManager::RequestCleanRandomStart, &CleanRandomStartSendPacket::nodeID,
             &CleanRandomStartSendPacket::pollutantID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.NodeID = this->nodeID;
        ApplyTotals(reply);
    });
}

void CleanRandomStartSendPacket::_OnRefused(eNetworkResult result) {
    // The base handling comes first and applies to each refusal; the rest is for a pollutant that
    // was already helped with.
    SendPacket::_OnRefused(result);
    if (result != eNetworkResult::CLEAN_RANDOM_START_ALREADY_HELPED) return;
    // Without a map there is no new creation, and no popup either, since the popup is shown from
    // the creation's callback.
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    if (!map) return;
    // Once the new pollutants are in.
    map->SendCleanRandomCreate({map.Get(), [] {
                                    // Looked up when the callback runs and not when the request is
                                    // sent, as the manager may have gone in between. The lambda
                                    // captures nothing, so it does not depend on this packet.
                                    if (const auto popups = SystemPopupManager::Inst()) {
                                        popups->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, {},
                                                                  LocalString::Get("AlertMessageRefreshPollutantDesc"));
                                    }
                                }});
}

void CleanRandomRewardSendPacket::preSetData(int16_t nodeID, int16_t pollutantID, Handle<PollutionEntity> entity) {
    this->nodeID = nodeID;
    this->pollutantID = pollutantID;
    this->entity = entity;
    CallWith(&NetworkManager::RequestCleanRandomReward, &CleanRandomRewardSendPacket::nodeID,
             &CleanRandomRewardSendPacket::pollutantID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.pollutionEntity = this->entity;
        // The area reward hands on just the entity; here the node goes along with it.
        packet.nodeID = this->nodeID;
    });
}

void CleanRandomCreateSendPacket::preSetData(const std::vector<int16_t>& emptyNodeIDs, Action<> done) {
    callBack = done;
    // A copy, so the caller's list may change afterwards. An empty list is not held back here.
    this->emptyNodeIDs = emptyNodeIDs;
    CallWith(&NetworkManager::RequestCleanRandomCreate, &CleanRandomCreateSendPacket::emptyNodeIDs);
}

void CleanSubTimeSendPacket::preSetData(int16_t nodeID, int16_t pollutantID, Action<> done, bool isTicket) {
    callBack = done;
    m_nNodeID = nodeID;
    m_nPollutantID = pollutantID;
    this->isTicket = isTicket ? 1 : 0;
    using Self = CleanSubTimeSendPacket;
    // The order of the fields is the order of the call's arguments: node, pollutant, ticket.
    CallWith(&NetworkManager::RequestCleanSubTime, &Self::m_nNodeID, &Self::m_nPollutantID, &Self::isTicket);
}

void CleanHelpCountAddWithCashSendPacket::preSetData(Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestCleanAddHelpCountWithCash);
}

void CleanHelpCountAddWithADSendPacket::preSetData(Action<> done, bool isTicket) {
    callBack = done;
    this->isTicket = isTicket ? 1 : 0;
    CallWith(&NetworkManager::RequestCleanAddHelpCountWithAD, &CleanHelpCountAddWithADSendPacket::isTicket);
}

// Each send packet of this file is named here, and a new one has to join the list.
static const RegisterPackets<CleanInfoSendPacket, CleanFixRewardSendPacket, CleanAreaStartSendPacket,
                             CleanAreaRewardSendPacket, CleanRandomStartSendPacket, CleanRandomRewardSendPacket,
                             CleanRandomCreateSendPacket, CleanSubTimeSendPacket, CleanHelpCountAddWithCashSendPacket,
                             CleanHelpCountAddWithADSendPacket>
    kPackets;

}  // namespace Game
