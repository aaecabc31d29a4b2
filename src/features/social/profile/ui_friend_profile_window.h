// The profile card of one player: picture, level, world name, id, gender, age and greeting, with the buttons to visit,
// befriend or remove them. The player's own card has none of those buttons.
#pragma once

#include "features/social/models/community_data_model.h"
#include "protocol/messages/Friend.pb.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class CommunitySystem;
class ExpLevelTable;
class ThumbNailTable;
class UIProfilePic;
class UserAccountSystem;

// The one-button refusals of a friend request, or nothing when it may be sent.
bool RefuseFriendRequest();
// The text of a gender, and its icon id.
std::string GenderText(int gender);
int GenderIconID(int gender);
std::string AgeText(int age);
std::string GreetingOrDefault(const std::string& greeting);

class UIFriendProfileWindow : public PopupUI {
public:
    using FriendInfo = CommonLib::Protocol::FriendInfo;
    using Friend = CommonLib::Protocol::Friend;

    static void Describe(Type<UIFriendProfileWindow>& type);

    void SetData(const Ref<FriendInfo>& info);
    void SetData(const Ref<Friend>& visited);
    void SetMyAccount();
    void UpdateUI();

    void OnClickBtnVisit();
    void OnClickBtnAddFriend();
    void OnClickBtnDeleteFriend();
    // Kept for an opener that wants to hear back; the card itself never runs it.
    void SetOnCallbackAction(const Action<>& action) { callbackAction = action; }

    Handle<UIProfilePic> profilePic;
    Handle<Image> genderImage;
    Handle<Text> worldNameText;
    Handle<Text> gameUIDText;
    Handle<Text> ageText;
    Handle<Text> friendCountText01;
    Handle<Text> friendCountText02;
    Handle<Text> greetingText;
    Handle<Node> addFriendButton;
    Handle<Node> deleteFriendButton;
    Handle<Node> visitButton;
    Handle<Node> visitBtnDiscover;

    Ref<FriendInfo> friendInfo;
    Ref<Friend> friendData;
    bool isMyAccount = false;
    Action<> callbackAction;

protected:
    void _OnInitialize(const Values& values) override;

private:
    int FriendLimitOf(int level) const;

    uint32_t gameUID = 0;
    // Held with the others; the card reads the player's own values from the account model.
    Handle<UserAccountSystem> userAccountSystem;
    Handle<CommunitySystem> communitySystem;
    Ref<ThumbNailTable> thumbNailTable;
    Ref<ExpLevelTable> levelTable;
};

}  // namespace Game
