// The player's name, greeting, picture and frame.
#include "protocol/messages/Account2.pb.h"
#include "server/operation.h"
#include "server/operations/text_rules.h"

namespace Server {
namespace {

// Checks and stores what a player shows of themselves, and sells pictures and frames. Each handler
// tests the request before it writes to the save, then echoes the accepted values in the reply.
// Buying a look only takes the price and gives an item; wearing it takes a separate profile
// update, which applies its own conditions. kOperations binds the handlers to their protocol
// types.
constexpr int kLastGender = 2;
constexpr int kOldestAge = 99;

// An item condition takes precedence: a row that names both an item and a fish is decided by the
// item alone. With both at 0 the picture is open to everyone, and an id without a row is refused.
bool MayShowPicture(const User& user, int picture) {
    const auto* row = user.data.Find<Rows::Thumbnail>(picture);
    if (!row) return false;
    if (row->Open_Condition_ItemID != 0) return user.Count(row->Open_Condition_ItemID) > 0;
    return row->Open_Condition_FishID == 0 || Contains(user.save.known_fish(), row->Open_Condition_FishID);
}

// An item condition needs just one of the item, whatever Open_Condition_Count says. For the other
// kinds that count is the goal: with 50, the frame opens once the achievement's progress reaches
// 50.
bool MayShowFrame(const User& user, int frame) {
    const auto* row = user.data.Find<Rows::Thumbnail_frame>(frame);
    if (!row) return false;
    if (row->Object_Type == eAchievementType::Get_Item_Check) return user.Count(row->Object_Type_ID) > 0;
    return row->Object_Type == eAchievementType::None || user.Progress(row->Object_Type) >= row->Open_Condition_Count;
}

void UpdateProfile(User& user, const Profile_Update_Request& request, Profile_Update_Response& reply) {
    ProfileSave& profile = *user.save.mutable_profile();
    // The request carries all four values, even when only one has changed. What is already worn
    // therefore passes unchecked, or a player whose look has no row or no longer qualifies could
    // not change their age.
    Require(request.profileid() == profile.picture() || MayShowPicture(user, request.profileid()),
            Result::PROFILE_UPDATE_NOT_FOUND_PROFILE_ID);
    Require(request.frameid() == profile.frame() || MayShowFrame(user, request.frameid()),
            Result::PROFILE_UPDATE_NOT_FOUND_TABLE);
    Require(
        request.gender() >= 0 && request.gender() <= kLastGender && request.age() >= 0 && request.age() <= kOldestAge,
        Result::PROFILE_UPDATE_INVALID_PARAMETER);
    profile.set_picture(request.profileid());
    profile.set_frame(request.frameid());
    profile.set_gender(request.gender());
    profile.set_age(request.age());
    reply.set_updatedprofileid(profile.picture());
    reply.set_updatedframeid(profile.frame());
    reply.set_updatedgender(profile.gender());
    reply.set_updatedage(profile.age());
}

void Rename(User& user, const WorldName_Update_Request& request, WorldName_Update_Response& reply) {
    using enum eConstantType;
    const std::string& name = request.worldname();
    // The client takes an empty name for a missing account.
    Require(!name.empty() && HasLength(name, user.data, UserInfo_Nickname_String_Min, UserInfo_Nickname_String_Max),
            Result::PROFILE_UPDATE_INVALID_PARAMETER);
    ProfileSave& profile = *user.save.mutable_profile();
    // The first rename is free, because the flag is set only below, and each later one costs cash.
    // Payment comes before the name is stored, so a player who cannot pay keeps the old one.
    if (profile.renamed())
        user.Pay(kCash, user.data.Constant(NickName_Change_Cost), Result::PROFILE_UPDATE_FAIL_TO_SUB_CASH);
    profile.set_renamed(true);
    profile.set_name(name);
    reply.set_worldname(name);
}

void UpdateGreeting(User& user, const Greeting_Update_Request& request, Greeting_Update_Response& reply) {
    using enum eConstantType;
    Require(HasLength(request.greeting(), user.data, UserInfo_Greeting_String_Min, UserInfo_Greeting_String_Max),
            Result::PROFILE_UPDATE_INVALID_PARAMETER);
    user.save.mutable_profile()->set_greeting(request.greeting());
    reply.set_greeting(request.greeting());
}

// Works for both tables because their rows share these column names. Owning the reward item
// already counts as not buyable, which keeps a player from paying twice for the same look.
template <class Row>
void BuyLook(User& user, const Row& row, Result notBuyable, Result tooDear) {
    Require(row.Buyable_Bool != 0 && user.Count(row.Reward_Item_ID) == 0, notBuyable);
    user.Pay(row.Buy_Item_ID, row.Buy_Item_Count, tooDear);
    user.Give(row.Reward_Item_ID, 1);
}

void BuyFrame(User& user, const Frame_Buy_Request& request, Frame_Buy_Respone& reply) {
    const auto& row = user.data.Get<Rows::Thumbnail_frame>(request.frameid(), Result::BUY_FRAME_FAIL_TO_LOAD_META);
    BuyLook(user, row, Result::BUY_FRAME_NOT_BUYABLE, Result::BUY_FRAME_FAIL_TO_SUB_ITEMS);
    reply.set_frameid(row.ID);
}

void BuyPicture(User& user, const Profile_Buy_Request& request, Profile_Buy_Respone& reply) {
    const auto& row = user.data.Get<Rows::Thumbnail>(request.profileid(), Result::BUY_PROFILE_FAIL_TO_LOAD_META);
    BuyLook(user, row, Result::BUY_PROFILE_NOT_BUYABLE, Result::BUY_PROFILE_FAIL_TO_SUB_ITEMS);
    reply.set_profileid(row.ID);
}

const Operations kOperations = {
    Serve<ProtocolType::Account_Update_Profile>(UpdateProfile),   Serve<ProtocolType::Account_Update_WorldName>(Rename),
    Serve<ProtocolType::Account_Update_Greeting>(UpdateGreeting), Serve<ProtocolType::Account_Buy_Frame>(BuyFrame),
    Serve<ProtocolType::Account_Buy_Profile>(BuyPicture),
};

}  // namespace
}  // namespace Server
