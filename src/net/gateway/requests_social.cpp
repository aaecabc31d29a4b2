/*
 * Assembles the requests for friends, guest books, cleaning at a friend's place, likes, the
 * postbox and rankings, and passes each to Execute with the callback. Players are identified by
 * uint32_t ids, which land in differently named message fields depending on the call. Paged
 * queries send the page number the caller chose, and no cursor is stored between calls. Text is
 * copied into the message by the protobuf setters, so the caller's strings are left unchanged.
 */
#include "net/gateway/request_steps.h"
#include "protocol/messages/Friend.pb.h"
#include "protocol/messages/Postbox.pb.h"
#include "protocol/messages/Rank.pb.h"

namespace NetworkLayer {

using namespace Protocol;

// The id goes into frienduid here and in the comment and delete calls, while visiting and friend
// cleaning use gameuid. Check the field name when copying one of these methods.
void NetworkManager::RequestAddFriend(uint32_t uid, ResultCallback done) {
    Friend_Add_Request request;
    request.set_frienduid(uid);
    Execute<ProtocolType::Friend_Add>(request, done);
}

void NetworkManager::RequestFriendList(ResultCallback done) {
    Execute<ProtocolType::Friend_List>(Friend_List_Request(), done);
}

// name is sent as text in either mode, and isUID tells how it is to be read. Searching for UID
// 1234 therefore means passing the string 1234 with isUID set to true, as no number is parsed
// here.
void NetworkManager::RequestSearchFriend(const std::string& name, bool isUID, int page, ResultCallback done) {
    Friend_Search_Request request;
    request.set_name(name);
    request.set_isuid(isUID);
    request.set_page(page);
    Execute<ProtocolType::Friend_Search>(request, done);
}

void NetworkManager::RequestFriendComment(uint32_t uid, const std::string& comment, ResultCallback done) {
    Friend_Comment_Request request;
    request.set_frienduid(uid);
    request.set_comment(comment);
    Execute<ProtocolType::Friend_Comment>(request, done);
}

void NetworkManager::RequestDeleteFriend(uint32_t uid, ResultCallback done) {
    Friend_Delete_Request request;
    request.set_frienduid(uid);
    Execute<ProtocolType::Friend_Delete>(request, done);
}

void NetworkManager::RequestRecommendFriendList(ResultCallback done) {
    Execute<ProtocolType::Friend_Recommend_List>(Recommend_Friend_List_Request(), done);
}

void NetworkManager::RequestVisitFriend(uint32_t gameUID, ResultCallback done) {
    Friend_Visit_Request request;
    request.set_gameuid(gameUID);
    Execute<ProtocolType::Friend_Visit>(request, done);
}

// Contains no sequence number, because the entry does not exist yet. Updating or deleting it later
// needs a seq, which has to come from elsewhere, not from this method.
void NetworkManager::RequestInsertGuestBook(uint32_t gameUID, const std::string& comment, bool isSecret,
                                            ResultCallback done) {
    GuestBook_Insert_Request request;
    request.set_gameuid(gameUID);
    request.set_comment(comment);
    request.set_issecret(isSecret);
    Execute<ProtocolType::GuestBook_Insert>(request, done);
}

// All five values are filled in on each call, so a caller that changes just the secret flag still
// has to supply the comment text. isSecret and isReply are adjacent bools, and a swap would
// compile.
void NetworkManager::RequestUpdateGuestBook(uint32_t gameUID, int seq, const std::string& comment, bool isSecret,
                                            bool isReply, ResultCallback done) {
    GuestBook_Update_Request request;
    request.set_gameuid(gameUID);
    request.set_seq(seq);
    request.set_comment(comment);
    request.set_issecret(isSecret);
    request.set_isreply(isReply);
    Execute<ProtocolType::GuestBook_Update>(request, done);
}

// Needs the page as well as seq, unlike the update call. Both are int, so keep them in order:
// entry 5 on page 2 is passed as 5, 2.
void NetworkManager::RequestDeleteGuestBook(uint32_t gameUID, int seq, int page, bool isReply, ResultCallback done) {
    GuestBook_Delete_Request request;
    request.set_gameuid(gameUID);
    request.set_seq(seq);
    request.set_page(page);
    request.set_isreply(isReply);
    Execute<ProtocolType::GuestBook_Delete>(request, done);
}

void NetworkManager::RequestGetGuestBookList(uint32_t gameUID, int page, ResultCallback done) {
    GuestBook_List_Request request;
    request.set_gameuid(gameUID);
    request.set_page(page);
    Execute<ProtocolType::GuestBook_Get_List>(request, done);
}

void NetworkManager::RequestFriendCleanInfo(uint32_t friendUID, ResultCallback done) {
    Friend_Clean_Info_Request request;
    // The parameter is called friendUID but fills gameuid; the other friend cleaning calls do the
    // same.
    request.set_gameuid(friendUID);
    Execute<ProtocolType::Friend_Clean_Info>(request, done);
}

// Works like RequestCleanRandomCreate with the friend's id added, since the nodes belong to
// another player's place. The caller gathers the empty nodes.
void NetworkManager::RequestFriendCleanCreate(uint32_t friendUID, const std::vector<int16_t>& emptyNodeIDs,
                                              ResultCallback done) {
    Friend_Clean_Create_Request request;
    request.set_gameuid(friendUID);
    Append(request.mutable_emptynode(), emptyNodeIDs);
    Execute<ProtocolType::Friend_Clean_Create>(request, done);
}

// A single request covers cleaning at a friend's place, whereas the player's own random cleaning
// is split into start and reward calls.
void NetworkManager::RequestFriendClean(uint32_t friendUID, int16_t nodeID, int16_t pollutantID, ResultCallback done) {
    Friend_Clean_Request request;
    request.set_gameuid(friendUID);
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    Execute<ProtocolType::Friend_Clean>(request, done);
}

void NetworkManager::RequestLikeClickList(ResultCallback done) {
    Execute<ProtocolType::Like_Click_List>(Like_List_Request(), done);
}

void NetworkManager::RequestLikeClick(uint32_t targetUID, int likeType, ResultCallback done) {
    Like_Click_Request request;
    request.set_targetuid(targetUID);
    request.set_liketype(likeType);
    Execute<ProtocolType::Like_Click>(request, done);
}

void NetworkManager::RequestPostboxList(ResultCallback done) {
    Execute<ProtocolType::Postbox_List>(Postbox_List_Request(), done);
}

void NetworkManager::RequestPostboxReward(int postID, ResultCallback done) {
    Postbox_Reward_Request request;
    request.set_postid(postID);
    Execute<ProtocolType::Postbox_Reward>(request, done);
}

// Deletes by list, while RequestPostboxReward handles one post per call, so claiming several posts
// takes one request for each.
void NetworkManager::RequestPostboxDelete(const std::vector<int>& postIDs, ResultCallback done) {
    Postbox_Del_Request request;
    Append(request.mutable_postids(), postIDs);
    Execute<ProtocolType::Postbox_Delete>(request, done);
}

// pageIndex is passed on unchanged, with no shift between zero-based and one-based counting, so
// the caller must already use the numbering the protocol expects.
void NetworkManager::RequestRanking(int rankType, int pageIndex, ResultCallback done) {
    Rank_List_Request request;
    request.set_ranktype(rankType);
    request.set_pageindex(pageIndex);
    Execute<ProtocolType::RANK_GET_LIST>(request, done);
}

void NetworkManager::RequestPrevRankInfo(ResultCallback done) {
    Execute<ProtocolType::RANK_PREV_INFO>(PrevRank_Info_Request(), done);
}

// Needs just the rank type. No rank or score is sent along, so nothing from RequestPrevRankInfo
// has to be passed in here.
void NetworkManager::RequestPrevRankReward(int rankType, ResultCallback done) {
    PrevRank_Reward_Request request;
    request.set_ranktype(rankType);
    Execute<ProtocolType::RANK_PREV_REWARD>(request, done);
}

}  // namespace NetworkLayer
