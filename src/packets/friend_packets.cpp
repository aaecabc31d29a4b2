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
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_COMMUNITY_RECOMMEND_FRIEND_LIST ====>", Protocol::DiagnosticText(reply));
    });
}

void FriendListSendPacket::preSetData(Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestFriendList);
}

void FriendSearchSendPacket::preSetData(const std::string& name, bool isUID, int page) {
    Call(&NetworkManager::RequestSearchFriend, name, isUID, page);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_SEARCH ====>", Protocol::DiagnosticText(reply));
    });
}

void FriendSearchSendPacket::_OnRefused(eNetworkResult result) {
    if (result != eNetworkResult::NO_CONTENTS) return SendPacket::_OnRefused(result);
    LogSuccess("PROTOCOL_FRIEND_SEARCH ====>");
    SucceedWithoutReply();
}

void FriendDeleteSendPacket::preSetData(uint32_t uid, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestDeleteFriend, uid);
    OnSuccess([uid](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_DELETE ====>", Protocol::DiagnosticText(reply));
        packet.friendUID = uid;
    });
}

void FriendCommentSendPacket::preSetData(uint32_t uid, const std::string& comment) {
    Call(&NetworkManager::RequestFriendComment, uid, comment);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_COMMNET ====>", Protocol::DiagnosticText(reply));
    });
}

void FriendAddSendPacket::preSetData(uint32_t uid, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestAddFriend, uid);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_FRIEND_ADD ====>", Protocol::DiagnosticText(reply));
    });
}

void VisitFreindSendPacket::preSetData(uint32_t uid, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestVisitFriend, uid);
    OnSuccess([uid](Recv& packet, const Response& reply) { packet.friendUID = uid; });
}

void GetUserDetailSendPacket::preSetData(uint32_t gameUID, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestGetUserDetail, gameUID);
    OnSuccess([gameUID](Recv& packet, const Response&) { packet.gameUID = gameUID; });
}

void FriendCleanInfoSendPacket::preSetData(uint32_t friendUID, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestFriendCleanInfo, friendUID);
}

void FriendCleanCreateSendPacket::preSetData(uint32_t friendUID, const std::vector<int16_t>& emptyNodeIDs,
                                             Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestFriendCleanCreate, friendUID, emptyNodeIDs);
}

void FriendCleanSendPacket::preSetData(uint32_t friendUID, int16_t nodeID, int16_t pollutantID, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestFriendClean, friendUID, nodeID, pollutantID);
    OnSuccess([nodeID](Recv& packet, const Response& reply) { packet.nodeID = nodeID; });
}

void FriendCleanSendPacket::_OnRefused(eNetworkResult result) {
    SendPacket::_OnRefused(result);
    if (result != eNetworkResult::FRIEND_CLEAN_ALREADY_CLEANING) return;
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    if (!map) return;
    // Once the new pollutants are in.
    map->RequestCreateFriendClean({map.Get(), [] {
                                       if (const auto popups = SystemPopupManager::Inst()) {
                                           popups->ShowSystemPopupUI(
                                               UISystemPopup::PopupType::OneButton, {},
                                               LocalString::Get("AlertMessageAlreadyPurificationDesc"));
                                       }
                                   }});
}

void GuestBookInsertSendPacket::preSetData(uint32_t gameUID, const std::string& comment, bool isSecret, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestInsertGuestBook, gameUID, comment, isSecret);
}

void GuestBookDeleteSendPacket::preSetData(uint32_t gameUID, int seq, int page, bool isReply, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestDeleteGuestBook, gameUID, seq, page, isReply);
}

void GuestBookUpdateSendPacket::preSetData(uint32_t gameUID, int seq, const std::string& comment, bool isSecret,
                                           bool isReply, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestUpdateGuestBook, gameUID, seq, comment, isSecret, isReply);
}

void GuestBookListSendPacket::preSetData(uint32_t gameUID, int page, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestGetGuestBookList, gameUID, page);
    OnSuccess([gameUID](Recv& packet, const Response& reply) { packet.guestBookGameUID = gameUID; });
}

void LikeListSendPacket::preSetData() {
    Call(&NetworkManager::RequestLikeClickList);
}

void LikeClickSendPacket::preSetData(uint32_t uid, eVisitVoteType likeType) {
    Call(&NetworkManager::RequestLikeClick, uid, static_cast<int>(likeType));
}

static const RegisterPackets<RecommendFriendListSendPacket, FriendListSendPacket, FriendSearchSendPacket,
                             FriendDeleteSendPacket, FriendCommentSendPacket, FriendAddSendPacket,
                             VisitFreindSendPacket, GetUserDetailSendPacket, FriendCleanInfoSendPacket,
                             FriendCleanCreateSendPacket, FriendCleanSendPacket, GuestBookInsertSendPacket,
                             GuestBookDeleteSendPacket, GuestBookUpdateSendPacket, GuestBookListSendPacket,
                             LikeListSendPacket, LikeClickSendPacket>
    kPackets;

}  // namespace Game
