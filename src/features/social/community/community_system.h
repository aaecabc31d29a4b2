// The social hub of the field: whose field is on screen, every friend, guest-book, like, user-detail, visit and
// friend-clean request, and what their replies change in the community and ranking models and the clean state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/social/models/community_data_model.h"
#include "framework/core/map_container.h"
#include "framework/core/system_mono_base.h"
#include "net/reply_listener.h"
#include "protocol/messages/Friend.pb.h"

namespace Game {

struct BuildingLevelData;
struct FriendAddRecvPacket;
struct FriendCleanCreateRecvPacket;
struct FriendCleanInfoRecvPacket;
struct FriendCleanRecvPacket;
struct FriendDeleteRecvPacket;
struct FriendListRecvPacket;
struct GetUserDetailRecvPacket;
struct GuestBookUpdateRecvPacket;
struct RecommendFriendListRecvPacket;
struct VisitFriendRecvPacket;
class PollutionSystem;
class UIEventInteractiveSystem;
class UserDatabase;

class CommunitySystem : public GameSystemMonoBase {
public:
    using Friend_Visit_Response = CommonLib::Protocol::Friend_Visit_Response;

    static Handle<CommunitySystem> Get();

    void Initialize() override;

    // The field shown is the player's own.
    bool IsMyField() const;
    bool IsMyFriendField() const;
    Ref<BuildingLevelData> GetBuildingDataByTID(int tid) const;
    // The visited friend's like list takes the new total of one kind.
    void ResetLikeInfo(int likeType, int totalCount);

    bool IsFirstRecommendFriendRefresh() const { return isFirstRecommendFriendRefresh; }
    void SetIsFirstRecommendFriendRefresh(bool isFirst) { isFirstRecommendFriendRefresh = isFirst; }
    int64_t RecommendFriendTime() const { return recommendFriendTime; }
    void SetRecommendFriendTime(int64_t tick) { recommendFriendTime = tick; }

    void NetSend_RecommendFriendList(const Action<>& done);
    void NetSend_FriendList(const Action<>& done);
    void NetSend_SearchFriend(const std::string& name, bool isUID, int page);
    void NetSend_DeleteFriend(uint32_t uid, const Action<>& done);
    void NetSend_CommendFriend(uint32_t uid, const std::string& comment);
    void NetSend_AddFriend(uint32_t uid, const Action<>& done);
    void NetSend_VisitFriend(uint32_t uid, const Action<>& done);
    void NetSend_GetUserDetail(uint32_t uid, const Action<>& done);
    void NetSend_FriendCleanInfo(uint32_t friendUID, const Action<>& done);
    void NetSend_FriendCleanCreate(uint32_t friendUID, const std::vector<int16_t>& emptyNodes, const Action<>& done);
    void NetSend_FriendClean(int16_t nodeID, int16_t pollutantID, const Action<>& done);
    void NetSend_GuestBookInsert(const std::string& comment, bool isSecret, const Action<>& done);
    void NetSend_GuestBookDelete(int seq, int page, bool isReply, const Action<>& done);
    void NetSend_GuestBookUpdate(int seq, const std::string& comment, bool isSecret, bool isReply,
                                 const Action<>& done);
    void NetSend_GuestBookList(uint32_t ownerUID, int page, const Action<>& done);
    void NetSend_LikeList();
    void NetSend_LikeClick(uint32_t uid, eVisitVoteType likeType);

    uint64_t currWorldGameUID = 0;
    Ref<Friend_Visit_Response> netFriendVisitResponse;
    MapContainer<int, Ref<BuildingLevelData>> buildings_Dic;

    // Shows the friend loading window, and at the end of the frame runs the continuation.
    Routine WaitVisitFriend(Action<> continuation);

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // The replies that it hears, all of them successes, told apart by their class.
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);
    void OnFriendList(const Ref<FriendListRecvPacket>& reply);
    void OnRecommendedFriends(const Ref<RecommendFriendListRecvPacket>& reply);
    void OnVisit(const Ref<VisitFriendRecvPacket>& reply);
    // A written, erased or fetched page: each reply carries the page that is now shown.
    template <class Reply>
    void OnGuestBookPage(const Ref<Reply>& reply);
    void OnFriendDeleted(const Ref<FriendDeleteRecvPacket>& reply);
    void OnFriendAdded(const Ref<FriendAddRecvPacket>& reply);
    void OnFriendCleanInfo(const Ref<FriendCleanInfoRecvPacket>& reply);
    void OnFriendCleanCreated(const Ref<FriendCleanCreateRecvPacket>& reply);
    void ShowUserDetail(const GetUserDetailRecvPacket& detail);
    void TakeFriendClean(const FriendCleanRecvPacket& cleaned);

    // The visit, once the own bots have collected: the friend's world model, and the switch of field.
    void CollectThenVisit(Ref<Friend_Visit_Response> reply, uint32_t friendUID);
    void SwitchToFriend(Ref<Friend_Visit_Response> reply, uint32_t friendUID);

    Handle<NetworkSystem> netSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Ref<UserDatabase> userDB;
    Handle<PollutionSystem> pollutionSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    bool isFirstRecommendFriendRefresh = true;
    int64_t recommendFriendTime = -1;
    ReplyListener m_Replies;
};

}  // namespace Game
