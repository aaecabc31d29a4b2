#include "net/gateway/request_steps.h"
#include "protocol/messages/Friend.pb.h"
#include "protocol/messages/Postbox.pb.h"
#include "protocol/messages/Rank.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestAddFriend(uint32_t uid, ResultCallback done) {
    Friend_Add_Request request;
    request.set_frienduid(uid);
    Execute("POST", "Friend/FriendAdd/", request, ParseOrNoContents<Friend_Add_Response>(done));
}

void NetworkManager::RequestFriendList(ResultCallback done) {
    Execute("GET", "Friend/FriendList/", Friend_List_Request(), ParseOrNoContents<Friend_List_Response>(done));
}

void NetworkManager::RequestSearchFriend(const std::string& name, bool isUID, int page, ResultCallback done) {
    Friend_Search_Request request;
    request.set_name(name);
    request.set_isuid(isUID);
    request.set_page(page);
    Execute("GET", "Friend/FriendSearch/", request, ParseOrNoContents<Friend_Search_Response>(done));
}

void NetworkManager::RequestFriendComment(uint32_t uid, const std::string& comment, ResultCallback done) {
    Friend_Comment_Request request;
    request.set_frienduid(uid);
    request.set_comment(comment);
    Execute("PUT", "Friend/FriendComment/", request, ParseOrNoContents<Friend_Comment_Response>(done));
}

void NetworkManager::RequestDeleteFriend(uint32_t uid, ResultCallback done) {
    Friend_Delete_Request request;
    request.set_frienduid(uid);
    Execute("PUT", "Friend/FriendDelete/", request, ParseOrNoContents<Friend_Delete_Response>(done));
}

void NetworkManager::RequestRecommendFriendList(ResultCallback done) {
    Execute("GET", "Friend/FriendRecommendList/", Recommend_Friend_List_Request(),
            Parse<Recommend_Friend_List_Response>(done));
}

void NetworkManager::RequestVisitFriend(uint32_t gameUID, ResultCallback done) {
    Friend_Visit_Request request;
    request.set_gameuid(gameUID);
    Execute("POST", "Friend/FriendVisit/", request, Parse<Friend_Visit_Response>(done));
}

void NetworkManager::RequestInsertGuestBook(uint32_t gameUID, const std::string& comment, bool isSecret,
                                            ResultCallback done) {
    GuestBook_Insert_Request request;
    request.set_gameuid(gameUID);
    request.set_comment(comment);
    request.set_issecret(isSecret);
    Execute("POST", "GuestBook/Insert/", request, Parse<GuestBook_Insert_Response>(done));
}

void NetworkManager::RequestUpdateGuestBook(uint32_t gameUID, int seq, const std::string& comment, bool isSecret,
                                            bool isReply, ResultCallback done) {
    GuestBook_Update_Request request;
    request.set_gameuid(gameUID);
    request.set_seq(seq);
    request.set_comment(comment);
    request.set_issecret(isSecret);
    request.set_isreply(isReply);
    Execute("PUT", "GuestBook/Update/", request, Parse<GuestBook_Update_Response>(done));
}

void NetworkManager::RequestDeleteGuestBook(uint32_t gameUID, int seq, int page, bool isReply, ResultCallback done) {
    GuestBook_Delete_Request request;
    request.set_gameuid(gameUID);
    request.set_seq(seq);
    request.set_page(page);
    request.set_isreply(isReply);
    Execute("PUT", "GuestBook/Delete/", request, Parse<GuestBook_Delete_Response>(done));
}

void NetworkManager::RequestGetGuestBookList(uint32_t gameUID, int page, ResultCallback done) {
    GuestBook_List_Request request;
    request.set_gameuid(gameUID);
    request.set_page(page);
    Execute("GET", "GuestBook/List/", request, Parse<GuestBook_List_Response>(done));
}

void NetworkManager::RequestFriendCleanInfo(uint32_t friendUID, ResultCallback done) {
    Friend_Clean_Info_Request request;
    request.set_gameuid(friendUID);
    Execute("Post", "Friend/CleanInfo/", request, Parse<Friend_Clean_Info_Response>(done));
}

void NetworkManager::RequestFriendCleanCreate(uint32_t friendUID, const std::vector<int16_t>& emptyNodeIDs,
                                              ResultCallback done) {
    Friend_Clean_Create_Request request;
    request.set_gameuid(friendUID);
    Append(request.mutable_emptynode(), emptyNodeIDs);
    Execute("Post", "Friend/CleanCreate/", request, Parse<Friend_Clean_Create_Response>(done));
}

void NetworkManager::RequestFriendClean(uint32_t friendUID, int16_t nodeID, int16_t pollutantID, ResultCallback done) {
    Friend_Clean_Request request;
    request.set_gameuid(friendUID);
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    Execute("Post", "Friend/Clean/", request, Parse<Friend_Clean_Response>(done));
}

void NetworkManager::RequestLikeClickList(ResultCallback done) {
    Execute("Post", "Friend/LikeClickList/", Like_List_Request(), Parse<Like_List_Response>(done));
}

void NetworkManager::RequestLikeClick(uint32_t targetUID, int likeType, ResultCallback done) {
    Like_Click_Request request;
    request.set_targetuid(targetUID);
    request.set_liketype(likeType);
    Execute("Post", "Friend/LikeClick/", request, Parse<Like_Click_Response>(done));
}

void NetworkManager::RequestPostboxList(ResultCallback done) {
    Execute("Post", "Postbox/", Postbox_List_Request(), Parse<Postbox_List_Response>(done));
}

void NetworkManager::RequestPostboxReward(int postID, ResultCallback done) {
    Postbox_Reward_Request request;
    request.set_postid(postID);
    Execute("Post", "Postbox/Reward/", request, Parse<Postbox_Reward_Response>(done));
}

void NetworkManager::RequestPostboxDelete(const std::vector<int>& postIDs, ResultCallback done) {
    Postbox_Del_Request request;
    Append(request.mutable_postids(), postIDs);
    Execute("Post", "Postbox/Delete/", request, Parse<Postbox_Del_Response>(done));
}

void NetworkManager::RequestRanking(int rankType, int pageIndex, ResultCallback done) {
    Rank_List_Request request;
    request.set_ranktype(rankType);
    request.set_pageindex(pageIndex);
    Execute("Get", "Rank/List/", request, ParseOrNoContents<Rank_List_Response>(done));
}

void NetworkManager::RequestPrevRankInfo(ResultCallback done) {
    Execute("Get", "Rank/PrevInfo/", PrevRank_Info_Request(), ParseOrNoContents<PrevRank_Info_Response>(done));
}

void NetworkManager::RequestPrevRankReward(int rankType, ResultCallback done) {
    PrevRank_Reward_Request request;
    request.set_ranktype(rankType);
    Execute("PUT", "Rank/PrevReward/", request, ParseOrNoContents<PrevRank_Reward_Response>(done));
}

}  // namespace NetworkLayer
