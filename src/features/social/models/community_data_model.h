// The player's friends, the other players met lately, the guest book page loaded last and the likes of the day.
#pragma once

#include <cstdint>
#include <vector>

#include "base/enum_names.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "framework/core/object.h"

namespace CommonLib::Protocol {
class FriendInfo;
class GuestBook;
}  // namespace CommonLib::Protocol

namespace Game {

// The server counts the kinds of like from 0, so its Like.Type is one less.
NEROVA_ENUM(eVisitVoteType, None, FishLovely, GoodDeco, Healing, GoodIdea, MaxCount);

class CommunityDataModel : public DataModelBase {
public:
    using FriendInfo = CommonLib::Protocol::FriendInfo;
    using GuestBook = CommonLib::Protocol::GuestBook;

    Ref<FriendInfo> GetFriend(uint32_t uid) const;
    bool IsMyFriend(uint32_t uid) const { return GetFriend(uid) != nullptr; }
    Ref<FriendInfo> GetRecFriend(uint32_t uid) const;
    // Takes a signed uid: a negative one matches nobody.
    Ref<FriendInfo> GetRecentGuestList(int32_t uid) const;
    // Among the friends, then the search results, the recommended players and the recent guests.
    Ref<FriendInfo> FindFriendFromAllData(uint32_t uid) const;
    // Friends are left out of the search results.
    void AddSearchFriendList(const FriendInfo& found);

    Ref<GuestBook> GetGuestBook(int seq) const;

    bool ContainsLikeUser(uint32_t uid) const;
    void AddLikeUser(uint32_t uid);
    void ClearLikeUserList() { m_lstAlreadyLikeUsers.clear(); }
    int GetAlreadyTotalLikeCnt() const { return static_cast<int>(m_lstAlreadyLikeUsers.size()); }
    int GetMaxLikeCnt() const;

    // The properties the windows use; the lists are the live ones, for callers to clear and fill.
    int DailyCount() const { return dailyCount; }
    void SetDailyCount(int count) { dailyCount = count; }
    std::vector<Ref<FriendInfo>>& FriendList() { return friendList; }
    const std::vector<Ref<FriendInfo>>& FriendList() const { return friendList; }
    std::vector<Ref<FriendInfo>>& SearchFriendList() { return searchFriendList; }
    const std::vector<Ref<FriendInfo>>& SearchFriendList() const { return searchFriendList; }
    std::vector<Ref<FriendInfo>>& RecFriendList() { return recFriendList; }
    const std::vector<Ref<FriendInfo>>& RecFriendList() const { return recFriendList; }
    std::vector<Ref<FriendInfo>>& RecentGuestList() { return recentGuestList; }
    const std::vector<Ref<FriendInfo>>& RecentGuestList() const { return recentGuestList; }
    std::vector<Ref<GuestBook>>& GuestBookList() { return guestBookList; }
    const std::vector<Ref<GuestBook>>& GuestBookList() const { return guestBookList; }
    int GuestBookTotalPage() const { return guestBookTotalPage; }
    void SetGuestBookTotalPage(int pages) { guestBookTotalPage = pages; }

    int dailyCount = 0;  // friend requests made today
    std::vector<Ref<FriendInfo>> friendList;
    MapContainer<eVisitVoteType, int> m_dicMyLikeInfos;
    std::vector<uint32_t> m_lstAlreadyLikeUsers;
    std::vector<Ref<FriendInfo>> searchFriendList;
    std::vector<Ref<FriendInfo>> recFriendList;
    std::vector<Ref<FriendInfo>> recentGuestList;
    std::vector<Ref<GuestBook>> guestBookList;
    int guestBookTotalPage = 0;
};

}  // namespace Game
