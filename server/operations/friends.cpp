// Friends, visits and likes. Adding a friend needs no consent, and is one-sided.
#include "server/operation.h"
#include "server/operations/text_rules.h"

namespace Server {
namespace {

constexpr int kSearchPageSize = 20;
constexpr int kRecommendations = 10;
constexpr int kGuestsKept = 10;
constexpr int kLikeKinds = 4;

using Friendship = SocialSave::Friendship;

// The daily counts are reset on demand: the first call on a new day stamps the day and clears
// friends_added and liked, while friends, guests and the received likes stay. Read the daily
// fields through this function, or the counts of an earlier day would still apply.
SocialSave& SocialToday(User& user) {
    SocialSave& social = *user.save.mutable_social();
    if (social.day() != user.Today()) {
        social.set_day(user.Today());
        social.clear_friends_added();
        social.clear_liked();
    }
    return social;
}

// A friend whose account is not found is left out of the reply, but the entry stays in the save
// and still counts towards the limit in AddFriend.
void ListFriends(User& user, const Friend_List_Request&, Friend_List_Response& reply) {
    reply.set_dailycount(SocialToday(user).friends_added());
    for (const Friendship& friendship : user.save.social().friends()) {
        if (const User* other = user.call.FindUser(friendship.uid())) *reply.add_friend_() = other->Summary(user);
    }
}

void AddFriend(User& user, const Friend_Add_Request& request, Friend_Add_Response& reply) {
    const User& other = user.call.GetUser(request.frienduid(), Result::FRIEND_NOT_FOUND_ACCOUNT);
    SocialSave& social = SocialToday(user);
    Require(other.uid != user.uid && !user.HasFriend(other.uid), Result::FRIEND_INVITATION_INVALID_FRIEND);
    // The limit comes from the row of the user's level. With a Friend_Num of 30, a user with 29
    // friends may add one more, and a user with 30 may not.
    Require(social.friends_size() < user.data.Get<Rows::EXP_Level>(user.save.level()).Friend_Num,
            Result::FRIEND_INVITATION_MAX_FRIEND_COUNT);
    // This counts additions, not friends: RemoveFriend does not lower it, so removing somebody and
    // adding them again uses up another addition of the day.
    Require(social.friends_added() < user.data.Constant(eConstantType::Friend_Daily_Max),
            Result::FRIEND_INCORRECT_COUNT);
    social.add_friends()->set_uid(other.uid);
    social.set_friends_added(social.friends_added() + 1);
    *reply.mutable_friend_() = other.Summary(user);
    reply.set_dailycount(social.friends_added());
}

void RemoveFriend(User& user, const Friend_Delete_Request& request, Friend_Delete_Response&) {
    Require(user.HasFriend(request.frienduid()), Result::FRIEND_NOT_FOLLOW);
    EraseBy(*user.save.mutable_social()->mutable_friends(), &Friendship::uid, request.frienduid());
}

// A length of 0 is accepted, so an empty comment wipes the memo. The memo lives in the caller's
// own friend entry, and the friend's save is not touched.
void WriteMemo(User& user, const Friend_Comment_Request& request, Friend_Comment_Response&) {
    Require(HasLength(request.comment(), 0, kLongestMessage), Result::FRIEND_FAIL);
    auto& friends = *user.save.mutable_social()->mutable_friends();
    Found(FindBy(friends, &Friendship::uid, request.frienduid()), Result::FRIEND_NOT_FOLLOW)
        .set_memo(request.comment());
}

std::string Lowered(std::string text) {
    // std::tolower is undefined for negative values, and bytes above 127 are negative where char
    // is signed, hence the cast to unsigned char first.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// A uid must match as a whole, a name may match in part and in either case. The loop goes on past
// the requested page because maxpage needs the total number of hits.
void Search(User& user, const Friend_Search_Request& request, Friend_Search_Response& reply) {
    Require(HasLength(request.name(), 1, kLongestMessage), Result::FRIEND_FAIL);
    int hits = 0;
    for (const User* other : user.call.AllUsers()) {
        const bool matches =
            request.isuid() ? std::to_string(other->uid) == request.name()
                            : Lowered(other->save.profile().name()).find(Lowered(request.name())) != std::string::npos;
        if (!matches || other == &user) continue;
        // The old value of hits decides the page: hits 0 to 19 are on page 1, and hit 20 gives 20
        // / 20 + 1 = 2. A page out of range gets no friends, but still its maxpage.
        if (hits++ / kSearchPageSize + 1 == request.page()) *reply.add_friend_() = other->Summary(user);
    }
    // Rounds up: 41 hits give 60 / 20 = 3 pages, and no hits give 0.
    reply.set_maxpage((hits + kSearchPageSize - 1) / kSearchPageSize);
}

void Recommend(User& user, const Recommend_Friend_List_Request&, Recommend_Friend_List_Response& reply) {
    std::vector<int> strangers;
    for (const User* other : user.call.AllUsers()) {
        if (other != &user && !user.HasFriend(other->uid)) strangers.push_back(static_cast<int>(other->uid));
    }
    for (const int uid : user.dice.Draw(strangers, kRecommendations)) {
        *reply.add_friends() = user.call.FindUser(uid)->Summary(user);
    }
}

// Keeps the guests newest first and without duplicates. When 8 visits a host with the guests 5, 8,
// 3, the list becomes 5, 3, then 5, 3, 8, and after the rotation 8, 5, 3.
void RememberGuest(User& host, Uid guest) {
    auto& guests = *host.save.mutable_social()->mutable_guests();
    EraseBy(guests, std::identity(), guest);
    guests.Add(guest);
    // Moves the new guest from the end to the front. This has to come before Truncate, which cuts
    // at the end: there it drops the oldest guest, and without the rotation it would drop the new
    // one.
    std::rotate(guests.begin(), guests.end() - 1, guests.end());
    guests.Truncate(std::min(guests.size(), kGuestsKept));
}

void Visit(User& user, const Friend_Visit_Request& request, Friend_Visit_Response& reply) {
    User& host = user.call.GetUser(request.gameuid(), Result::FRIEND_NOT_FOUND_ACCOUNT);
    Require(&host != &user, Result::FRIEND_NOT_GAMEUID);
    RememberGuest(host, user.uid);
    user.Record(eQuestType::Visit_Friend_Nerova);

    const Save& save = host.save;
    Friend& world = *reply.mutable_account();
    world.set_gameuid(host.uid);
    world.set_worldname(save.profile().name());
    world.set_greeting(save.profile().greeting());
    world.set_profileid(save.profile().picture());
    world.set_frameid(save.profile().frame());
    world.set_gender(save.profile().gender());
    world.set_age(save.profile().age());
    world.set_level(save.level());
    world.set_openarea(save.open_area());
    world.set_lastlogintimetick(save.login_time());
    *world.mutable_buildings() = save.buildings();
    *world.mutable_fishes() = save.fishes();
    *world.mutable_likeinfos() = save.social().likes();
}

void ListLiked(User& user, const Like_List_Request&, Like_List_Response& reply) {
    *reply.mutable_uids() = SocialToday(user).liked();
}

// Writes to two saves: the caller's list of hosts liked today, and the host's totals by kind. The
// first is emptied with the day, so the same host can be liked again tomorrow; the totals keep
// growing.
void GiveLike(User& user, const Like_Click_Request& request, Like_Click_Response& reply) {
    User& host = user.call.GetUser(request.targetuid(), Result::FRIEND_LIKE_CLICK_GET_FAIL);
    SocialSave& social = SocialToday(user);
    Require(&host != &user && request.liketype() >= 0 && request.liketype() < kLikeKinds,
            Result::FRIEND_LIKE_CLICK_GET_FAIL);
    Require(social.liked_size() < user.data.Constant(eConstantType::Friend_Visit_Vote_Max_Count),
            Result::FRIEND_LIKE_CLICK_MAX_COUNT);
    // The list holds uids without the kind, so a host gets one like a day from the same user,
    // whichever kind it is. The count is checked before this line because AddOnce already writes.
    Require(AddOnce(*social.mutable_liked(), host.uid), Result::FRIEND_LIKE_CLICK_FIND_UID);

    auto& likes = *host.save.mutable_social()->mutable_likes();
    Like* like = FindBy(likes, &Like::type, request.liketype());
    // The first like of a kind creates its entry, whose count starts at 0 and becomes 1 below.
    if (!like) like = likes.Add();
    like->set_type(request.liketype());
    like->set_count(like->count() + 1);
    *reply.mutable_likeinfo() = *like;
}

const Operations kOperations = {
    Serve<ProtocolType::Friend_List>(ListFriends),    Serve<ProtocolType::Friend_Add>(AddFriend),
    Serve<ProtocolType::Friend_Delete>(RemoveFriend), Serve<ProtocolType::Friend_Comment>(WriteMemo),
    Serve<ProtocolType::Friend_Search>(Search),       Serve<ProtocolType::Friend_Recommend_List>(Recommend),
    Serve<ProtocolType::Friend_Visit>(Visit),         Serve<ProtocolType::Like_Click_List>(ListLiked),
    Serve<ProtocolType::Like_Click>(GiveLike),
};

}  // namespace
}  // namespace Server
