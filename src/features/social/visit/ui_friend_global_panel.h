// The panel of the main screen while a friend's field is shown: who lives here, the player's own friends for a quick
// visit, the buttons to their profile, guest book, friendship and likes, and the way home.
#pragma once

#include "features/social/models/community_data_model.h"
#include "platform/scene/component.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Animator;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class CommunitySystem;
class ExpLevelTable;
class ThumbNailTable;
class UIProfilePic;
class UserDatabase;

// A friend of the player in the panel's list; a tap opens their card.
class UIItemFriend : public UIGridItemObject {
public:
    struct UIItemInfo {
        Ref<CommunityDataModel::FriendInfo> friendInfo;
        Action<> updateAction;
    };

    static void Describe(Type<UIItemFriend>& type);

    void ScrollCellContent(const Value& value) override;
    void OnClickBtnItem();

    Handle<UIProfilePic> profilePic;
    Handle<Text> worldNameText;

private:
    UIItemInfo uiItemData;
    Ref<UserDatabase> userDB;
    Handle<CommunitySystem> communitySystem;
};

class UIFriendGlobalPanel : public Component {
public:
    static void Describe(Type<UIFriendGlobalPanel>& type);
    static Handle<UIFriendGlobalPanel> Inst() { return instance; }

    void UpdateUI();
    void UpdateUI_LikeCount();
    void OnClickBtnProfile();
    void OnClickBtnGuestBook();
    void OnClickBtnAddFriend();
    void OnClickBtnLike();
    void OnClickBtnOpenGuestList();
    void OnCilckBtnCloseGuestList();
    void OnClickBtnMyHome();

    Handle<UIProfilePic> ProfilePic;
    Handle<Text> worldNameText;
    Handle<Text> gameUIDText;
    Handle<Text> friendCountText;
    Handle<Node> addFriendBtn;
    Handle<Node> emptyMessage;
    Handle<Animator> recentGuestAnimator;
    Handle<RecycledList> uiFriendItemScroll;
    Handle<Text> m_txtLikeCnt;

    Handle<CommunitySystem> communitySystem;
    Ref<UserDatabase> userDB;
    Ref<ThumbNailTable> thumbNailTable;
    Ref<ExpLevelTable> levelTable;

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    // Opens the visited player's profile window on that tab, after their guest book and details have come.
    void OpenProfileWindow(int tab);
    Routine WaitMyHome(Action<> continuation);
    void GoHome();

    static inline Handle<UIFriendGlobalPanel> instance;
};

// The way home from a friend's field: the own uid, the own guest book, the own field, HUD and camera again. `done`
// switches the HUD pools.
void ReturnHome(const Action<>& switchHuds);

}  // namespace Game
