// The profile window of the field shown: the player's own profile with its editing pages and settings, or the visited
// player's profile and guest book.
#pragma once

#include <vector>

#include "features/social/profile/ui_friend_profile_window.h"
#include "features/social/tables/thumbnail_tables.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Animator;
class Image;
class InputField;
class RecycledList;
class ScrollView;
class Text;
}  // namespace Platform

namespace Game {

class NRVWToggle;
class UIAccountProfileWindow;
class UIItemBBS;
class UIItemFriendPageNum;
class UIProfilePic;

// A recent visitor of the field; a tap opens their card.
class UIItemVisitor : public UIGridItemObject {
public:
    struct UIItemInfo {
        Ref<CommonLib::Protocol::FriendInfo> friendInfo;
    };

    static void Describe(Type<UIItemVisitor>& type);
    void ScrollCellContent(const Value& value) override;
    void OnClickBtnItem();

    Handle<UIProfilePic> profilePic;

private:
    UIItemInfo uiItemData;
};

// A picture or a frame in the editing page, with its lock and price.
class UIItemProfilePic : public UIGridItemObject {
public:
    struct UIThumbNailData {
        Ref<ThumbNailData> data;
        Ref<ThumbNailFrameData> frame;
        Handle<UIAccountProfileWindow> uiAccountProfileWindow;
        Action<int> clickAction;
        Action<int, Action<>> clickBuytItemAction;
    };

    static void Describe(Type<UIItemProfilePic>& type);
    void ScrollCellContent(const Value& value) override;
    void UpdateUI();
    void SetSelected(bool on);
    void OnClickItem();
    int RowID() const;

    Handle<Node> selectBG, selectIcon, lockObject, priceGO;
    Handle<Image> mainImage, priceIcon;
    Handle<Text> cost;

private:
    void ConfirmBuy(int itemKind, int price);

    UIThumbNailData uiData;
};

// The frame cell: the same cell over a frame row.
class UIItemProfilePicBg : public UIItemProfilePic {};

class UIAccountProfileWindow : public PopupUI {
public:
    enum class ProfileTab { GuestBook, Profile };
    static constexpr int ShowPageCountPerRow = 5;
    static constexpr int MaxItemNumInPage = 10;

    static void Describe(Type<UIAccountProfileWindow>& type);

    void Hide(const Values& values = {}) override;
    void UpdateBasicUI();

    void OnClickGuestBookTap(bool isOn);
    void OnClickProfileTap(bool isOn);
    void OnPageClicked(int page);
    void OnClickLeftArrow();
    void OnClickLeftDoubleArrow();
    void OnClickRightArrow();
    void OnClickRightDoubleArrow();
    void OnCilckBtnProfileEdit();
    void OnClickBtnBackFromEditProfile();
    void OnClickBtnTextEdit();
    void OnClickBtnBackFromTextEdit();
    void OnClickBtnEditWorldName();
    void OnClickBtnEditGreeting();
    void OnClickBtnSave() {}
    void OnClickSetting();
    void OnClickBackFromSetting();
    void OnClickBtnDetailNotiSetting();
    // The game's settings board, which the settings panel hosts.
    void OnClickBtnGameSetting();
    void OnClickBtnProduceUI();
    void OnClickPolicy();
    void OnClickBtnWriteGuestBook();
    void OnClickBtnEditProfile();
    void OnClickPlatformLoginOut();
    void OnClickFaceBookLoginOut();
    void RequestUpdateWorldName(const std::string& text);
    void RequestUpdateGreeting(const std::string& text);

    int SelectedThumbNailID() const { return selectedThumbNailID; }
    int SelectedFrameID() const { return selectedFrameID; }

    Handle<Text> worldNameText, greetingText, accountText, recentGuestCountText, textGender, textAge;
    std::vector<Handle<Text>> m_arrLikeCnt;
    Handle<Node> basicPage, textEditPage, profileEditPage, upperBtnGroup, underBtnGroup, profileEditBtn, BBSPage,
        BBSEmptyObj, PageBtnRoot, ProfilePage, GameSettingWindow;
    Handle<Node> PlatformBtn_Google, PlatformBtn_Apple, PlatformLogin_Google, PlatformLogout_Google, FacebookLogin,
        FacebookLogout;
    // Not driven by the window: this device has no Apple sign-in.
    Handle<Node> PlatformLogin_Apple, PlatformLogout_Apple;
    Handle<Text> textWorldNameEdit, textGreetingEdit;
    Handle<Animator> animator;
    Handle<RecycledList> thumbNailScroll, thumbNailframeScroll, recentGuestScroll;
    // Says that nobody has visited yet, in place of an empty row.
    Handle<Node> recentGuestEmpty;
    Handle<ScrollView> BBSScroll;
    std::vector<Handle<UIItemBBS>> UIBBSList;
    std::vector<Handle<UIItemFriendPageNum>> PageNumList;
    Handle<UIProfilePic> baseProfilePic, editProfilePic;
    Handle<Image> iconGender;
    Handle<NRVWToggle> GuestBookToggle, ProfileToggle;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    // The greeting as shown: the default one while the player has written none.
    static std::string TrimGreeting(const std::string& greeting) { return GreetingOrDefault(greeting); }
    void UpdateTextEditUI();
    void UpdateProfileEditUI();
    void RefreshEditPicture();
    void SelectThumbNail(int id);
    void SelectFrame(int id);
    void UpdateGuestBoolList();
    void AfterDelete(int askedPage);
    void LinkConflict(const Action<>& move, const Action<>& stay);
    void OnProfileUpdate(const Ref<AccountProfileUpdateRecvpacket>& reply);
    void OnAddPlatform(const Ref<ReqAddPlatformRecvPacket>& reply);
    void OnSummary(const Ref<AccountSummaryInfoRecvPacket>& reply);
    Routine waitForLogInOut_FB();
    Routine waitForLogInOut_Platform();

    int selectedThumbNailID = 1;
    int selectedFrameID = 1;
    ProfileTab currTab = ProfileTab::GuestBook;
    int currPage = 0;
};

// Gender and age of the player; the values travel with the picture and frame.
class UIPlayerProfileEditWindow : public PopupUI {
public:
    static void Describe(Type<UIPlayerProfileEditWindow>& type);

    void Show(const Values& values = {}) override;
    void SetOnCallbackAction(const Action<>& action) { callbackAction = action; }
    void OnClickMaleToggle(bool isOn);
    void OnClickFemaleToggle(bool isOn);
    void OnClickSecretGenderToggle(bool isOn);
    void OnAgeValueChanged(const std::string& text);
    void OnClickBtnAgeCheckBox();
    void OnClickBtnSend();

    Handle<InputField> ageInputField;
    Handle<Node> ageCheckMark;
    Handle<NRVWToggle> maleToggle, femaleToggle, secretGenderToggle;

private:
    int currGender = 0;
    Action<> callbackAction;
};

}  // namespace Game
