/*
 * Answers lookups over the player lists, guest book entries and liked users that one model holds
 * in memory. The player lookups share a linear scan that returns the first match or null.
 * Additions are filtered before they are appended: search results skip existing friends, and liked
 * users are stored once.
 */
#include "features/social/models/community_data_model.h"

#include <algorithm>

#include "data/tables/game_rule_tables.h"
#include "protocol/messages/Friend.pb.h"

namespace Game {
namespace {

using CommonLib::Protocol::FriendInfo;
using CommonLib::Protocol::GuestBook;

Ref<FriendInfo> FindPlayer(const std::vector<Ref<FriendInfo>>& players, uint32_t uid) {
    for (const auto& player : players) {
        if (player->uid() == uid) return player;
    }
    return nullptr;
}

}  // namespace

Ref<FriendInfo> CommunityDataModel::GetFriend(uint32_t uid) const {
    return FindPlayer(friendList, uid);
}

Ref<FriendInfo> CommunityDataModel::GetRecFriend(uint32_t uid) const {
    return FindPlayer(recFriendList, uid);
}

Ref<FriendInfo> CommunityDataModel::GetRecentGuestList(int32_t uid) const {
    // The lists compare unsigned ids, so without this check -1 would be searched for as
    // 4294967295.
    if (uid < 0) return nullptr;
    return FindPlayer(recentGuestList, static_cast<uint32_t>(uid));
}

Ref<FriendInfo> CommunityDataModel::FindFriendFromAllData(uint32_t uid) const {
    // The order decides which entry is returned: a player in both friendList and recentGuestList
    // comes from friendList.
    for (const auto* players : {&friendList, &searchFriendList, &recFriendList, &recentGuestList}) {
        if (const auto player = FindPlayer(*players, uid)) return player;
    }
    return nullptr;
}

void CommunityDataModel::AddSearchFriendList(const FriendInfo& found) {
    if (!IsMyFriend(found.uid())) searchFriendList.push_back(MakeRef<FriendInfo>(found));
}

Ref<GuestBook> CommunityDataModel::GetGuestBook(int seq) const {
    for (const auto& entry : guestBookList) {
        if (entry->seq() == seq) return entry;
    }
    return nullptr;
}

bool CommunityDataModel::ContainsLikeUser(uint32_t uid) const {
    return std::ranges::count(m_lstAlreadyLikeUsers, uid) > 0;
}

void CommunityDataModel::AddLikeUser(uint32_t uid) {
    if (!ContainsLikeUser(uid)) m_lstAlreadyLikeUsers.push_back(uid);
}

int CommunityDataModel::GetMaxLikeCnt() const {
    return GameConstant(eConstantType::Friend_Visit_Vote_Max_Count);
}

}  // namespace Game
