/*
 * Turns friend, visit, guest book and like actions into server requests. The preSetData methods
 * send nothing themselves: they store the arguments in the packet and record which NetworkManager
 * operation to run when its turn comes. The stored fields are read when the request starts, and
 * some again when the reply arrives, so they must not change in between. On success the reply goes
 * into the response packet, and some packets add the uid or node they asked about, so that
 * listeners can match answer to request. Two packets give one refusal code a meaning of its own.
 */
#include "packets/friend_packets.h"

#include "field/map/builder/map_expand_manager.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "protocol/message_util.h"
#include "ui/text/local_string.h"
#include "ui/window/system_popup_manager.h"

namespace Game {

void RecommendFriendListSendPacket::preSetData(Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestRecommendFriendList);
    // This step only logs, so it captures nothing; listeners read the recommended friends from
    // netResponse.
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_COMMUNITY_RECOMMEND_FRIEND_LIST ====>", Protocol::DiagnosticText(reply));
    });
}

// Sets no success step, so the response carries the reply in netResponse and no copied fields.
void FriendListSendPacket::preSetData(Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestFriendList);
}

// There is no done action here and callBack is left as it was, so the result has to be taken from
// the response packet.
void FriendSearchSendPacket::preSetData(const std::string& name, bool isUID, int page) {
    this->name = name;
    this->isUID = isUID;
    this->page = page;
    using Self = FriendSearchSendPacket;
    // CallWith passes the fields in the order listed, followed by the completion callback, so this
    // order must match the parameters of RequestSearchFriend.
    CallWith(&NetworkManager::RequestSearchFriend, &Self::name, &Self::isUID, &Self::page);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_SEARCH ====>", Protocol::DiagnosticText(reply));
    });
}

// Treats NO_CONTENTS as a search that worked but matched nobody. That code bypasses the base
// handler and is completed as a success, while other codes go to the base unchanged.
void FriendSearchSendPacket::_OnRefused(eNetworkResult result) {
    if (result != eNetworkResult::NO_CONTENTS) return SendPacket::_OnRefused(result);
    // There is no reply to describe, so this line lacks the diagnostic text that the success step
    // adds.
    LogSuccess("PROTOCOL_FRIEND_SEARCH ====>");
    SucceedWithoutReply();
}

void FriendDeleteSendPacket::preSetData(uint32_t uid, Action<> done) {
    callBack = done;
    this->uid = uid;
    CallWith(&NetworkManager::RequestDeleteFriend, &FriendDeleteSendPacket::uid);
    // The uid put into the response is the one this packet asked to delete, not one read from the
    // reply. It is read through this when the reply arrives, so the packet must not be given
    // another uid while the request is pending.
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_DELETE ====>", Protocol::DiagnosticText(reply));
        packet.friendUID = this->uid;
    });
}

// The comment text is copied into the packet, so the caller's string may change or go away before
// the request starts.
void FriendCommentSendPacket::preSetData(uint32_t uid, const std::string& comment) {
    this->uid = uid;
    this->comment = comment;
    CallWith(&NetworkManager::RequestFriendComment, &FriendCommentSendPacket::uid, &FriendCommentSendPacket::comment);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_COMMNET ====>", Protocol::DiagnosticText(reply));
    });
}

void FriendAddSendPacket::preSetData(uint32_t uid, Action<> done) {
    callBack = done;
    this->uid = uid;
    CallWith(&NetworkManager::RequestAddFriend, &FriendAddSendPacket::uid);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_ADD ====>", Protocol::DiagnosticText(reply));
    });
}

void VisitFreindSendPacket::preSetData(uint32_t uid, Action<> done) {
    callBack = done;
    this->uid = uid;
    CallWith(&NetworkManager::RequestVisitFriend, &VisitFreindSendPacket::uid);
    // Tells listeners whose place is being visited, using the uid of the request; the step runs
    // before they do, so the field is already filled when they look.
    OnSuccess([this](Recv& packet, const Response& reply) { packet.friendUID = this->uid; });
}

void GetUserDetailSendPacket::preSetData(uint32_t gameUID, Action<> done) {
    callBack = done;
    this->gameUID = gameUID;
    CallWith(&NetworkManager::RequestGetUserDetail, &GetUserDetailSendPacket::gameUID);
    // Lets a listener tell the player's own details from those of somebody else by the uid that
    // was asked for.
    OnSuccess([this](Recv& packet, const Response&) { packet.gameUID = this->gameUID; });
}

void FriendCleanInfoSendPacket::preSetData(uint32_t friendUID, Action<> done) {
    callBack = done;
    this->friendUID = friendUID;
    CallWith(&NetworkManager::RequestFriendCleanInfo, &FriendCleanInfoSendPacket::friendUID);
}

// Sends the list of empty nodes for a friend's map along with the friend's uid.
void FriendCleanCreateSendPacket::preSetData(uint32_t friendUID, const std::vector<int16_t>& emptyNodeIDs,
                                             Action<> done) {
    callBack = done;
    this->friendUID = friendUID;
    // A full copy is kept because the request may start long after the caller's vector is gone;
    // CallWith then reads this copy by reference to the const packet.
    this->emptyNodeIDs = emptyNodeIDs;
    CallWith(&NetworkManager::RequestFriendCleanCreate, &FriendCleanCreateSendPacket::friendUID,
             &FriendCleanCreateSendPacket::emptyNodeIDs);
}

void FriendCleanSendPacket::preSetData(uint32_t friendUID, int16_t nodeID, int16_t pollutantID, Action<> done) {
    callBack = done;
    this->friendUID = friendUID;
    this->nodeID = nodeID;
    this->pollutantID = pollutantID;
    using Self = FriendCleanSendPacket;
    CallWith(&NetworkManager::RequestFriendClean, &Self::friendUID, &Self::nodeID, &Self::pollutantID);
    // Copies back only the node. For a request with nodeID 12 and pollutantID 3, the response has
    // nodeID 12, and the pollutant remains known only to this packet.
    OnSuccess([this](Recv& packet, const Response& reply) { packet.nodeID = this->nodeID; });
}

// Adds a recovery for a node that is already being cleaned: after the normal refusal handling, the
// map asks for fresh pollutants and the player is told why the action did not count.
void FriendCleanSendPacket::_OnRefused(eNetworkResult result) {
    // The base handler runs first for every code, including the one handled below, so the usual
    // refusal handling is kept. This differs from the search packet, which bypasses it for its
    // special code.
    SendPacket::_OnRefused(result);
    if (result != eNetworkResult::FRIEND_CLEAN_ALREADY_CLEANING) return;
    // Without a map there are no pollutants to refresh, and the popup is skipped as well because
    // it is shown from the callback of that refresh.
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    if (!map) return;
    // Once the new pollutants are in.
    map->RequestCreateFriendClean({map.Get(), [] {
                                       // The popup manager is looked up when the callback runs,
                                       // not captured beforehand, so the null check reflects the
                                       // state at that moment.
                                       if (const auto popups = SystemPopupManager::Inst()) {
                                           popups->ShowSystemPopupUI(
                                               UISystemPopup::PopupType::OneButton, {},
                                               LocalString::Get("AlertMessageAlreadyPurificationDesc"));
                                       }
                                   }});
}

void GuestBookInsertSendPacket::preSetData(uint32_t gameUID, const std::string& comment, bool isSecret, Action<> done) {
    callBack = done;
    this->gameUID = gameUID;
    this->comment = comment;
    this->isSecret = isSecret;
    using Self = GuestBookInsertSendPacket;
    CallWith(&NetworkManager::RequestInsertGuestBook, &Self::gameUID, &Self::comment, &Self::isSecret);
}

// The entry is named by owner, seq and page together with the reply flag, and all four are sent.
void GuestBookDeleteSendPacket::preSetData(uint32_t gameUID, int seq, int page, bool isReply, Action<> done) {
    callBack = done;
    this->gameUID = gameUID;
    this->seq = seq;
    this->page = page;
    this->isReply = isReply;
    using Self = GuestBookDeleteSendPacket;
    CallWith(&NetworkManager::RequestDeleteGuestBook, &Self::gameUID, &Self::seq, &Self::page, &Self::isReply);
}

void GuestBookUpdateSendPacket::preSetData(uint32_t gameUID, int seq, const std::string& comment, bool isSecret,
                                           bool isReply, Action<> done) {
    callBack = done;
    this->gameUID = gameUID;
    this->seq = seq;
    this->comment = comment;
    this->isSecret = isSecret;
    this->isReply = isReply;
    using Self = GuestBookUpdateSendPacket;
    // The two bool fields stand next to each other, so swapping isSecret and isReply would still
    // compile; keep them in the order of RequestUpdateGuestBook.
    CallWith(&NetworkManager::RequestUpdateGuestBook, &Self::gameUID, &Self::seq, &Self::comment, &Self::isSecret,
             &Self::isReply);
}

void GuestBookListSendPacket::preSetData(uint32_t gameUID, int page, Action<> done) {
    callBack = done;
    this->gameUID = gameUID;
    this->page = page;
    CallWith(&NetworkManager::RequestGetGuestBookList, &GuestBookListSendPacket::gameUID,
             &GuestBookListSendPacket::page);
    // Records whose guest book the list belongs to. The page is not copied, so a listener gets
    // only the owner from this step.
    OnSuccess([this](Recv& packet, const Response& reply) { packet.guestBookGameUID = this->gameUID; });
}

void LikeListSendPacket::preSetData() {
    Call(&NetworkManager::RequestLikeClickList);
}

// Uses Start directly because CallWith would pass the enum field as it is, and a scoped enum does
// not convert to int implicitly.
void LikeClickSendPacket::preSetData(uint32_t uid, eVisitVoteType likeType) {
    m_nUID = uid;
    m_eLikeType = likeType;
    Start([this](NetworkManager& network, ResultCallback done) {
        network.RequestLikeClick(m_nUID, static_cast<int>(m_eLikeType), std::move(done));
    });
}

// Lists the send packets only, since each one names its response type through Recv. A new send
// packet in this group has to be added here to be registered with the others.
static const RegisterPackets<RecommendFriendListSendPacket, FriendListSendPacket, FriendSearchSendPacket,
                             FriendDeleteSendPacket, FriendCommentSendPacket, FriendAddSendPacket,
                             VisitFreindSendPacket, GetUserDetailSendPacket, FriendCleanInfoSendPacket,
                             FriendCleanCreateSendPacket, FriendCleanSendPacket, GuestBookInsertSendPacket,
                             GuestBookDeleteSendPacket, GuestBookUpdateSendPacket, GuestBookListSendPacket,
                             LikeListSendPacket, LikeClickSendPacket>
    kPackets;

}  // namespace Game
