// The friends window: searching players, the friend list, recommended players and the news of who cleaned the own
// field, each paged ten at a time, with the clean helps the player has for friends' fields.
#pragma once

#include <vector>

#include "features/social/models/community_data_model.h"
#include "packets/friend_packets.h"
#include "protocol/messages/Clean.pb.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class InputField;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class CommunitySystem;
class ExpLevelTable;
class NRVWTimeText;
class NRVWToggle;
class UICommunityCleanInfo;
class UIEventInteractiveSystem;
class UIProfilePic;
class UserAccountSystem;

// One page-number button of a paged list.
class UIItemFriendPageNum : public MonoBase {
public:
    static void Describe(Type<UIItemFriendPageNum>& type);

    void SetData(int pageIndex, bool selected, Action<int> action);
    void SetSelected(bool selected);
    void OnClickNum();

    Handle<Text> numOnText;
    Handle<Text> numOffText;
    int numIdx = 0;

private:
    Action<int> clickAction;
};

// Lays out a row of page buttons: the row starts at the multiple of five below the page shown.
void LayOutPageButtons(const std::vector<Handle<UIItemFriendPageNum>>& buttons, int currPage, int totalPages,
                       const Action<int>& onClick);

class UICommunityWindow : public PopupUI {
public:
    enum class FriendTab { FriendAdd, FriendList, RecommnedFriendList, NewInfoPage };
    enum class SearchMethod { ByUID, ByNickName };
    enum class SortType { ByLevel, ByFriendToghether };
    static constexpr int ShowPageCountPerRow = 5;
    static constexpr int MaxFriendNumInPage = 10;
    static constexpr int MaxRecommendFriendNum = 20;
    static constexpr float waitCoolTime = 5;

    using FriendInfo = CommunityDataModel::FriendInfo;

    struct UIFriendListItemInfo {
        bool isSearchFriend = false;
        Ref<FriendInfo> friendData;
        Action<> updateAction;
    };
    struct UIVisitorListItemInfo {
        Ref<FriendInfo> friendData;
        CommonLib::Protocol::VisitHistory visitorData;
        Action<> updateAction;
    };

    static void Describe(Type<UICommunityWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;

    void UpdateUI(bool refresh = false);
    // The lists are built by UpdateUI.
    void CreateFriendList(bool refresh) {}
    void OnClickFriendAddTap(bool isOn);
    void OnClickFriendListTap(bool isOn);
    void OnClickRecFriendAddTap(bool isOn);
    void OnClickRecNewInfoTap(bool isOn);
    void OnPageClicked(int page);
    void OnClickLeftArrow();
    void OnClickLeftDoubleArrow();
    void OnClickRightArrow();
    void OnClickRightDoubleArrow();
    void OnClickSortTypeBtn();
    void OnClickBtnChangeSearchMethod();
    void OnClickSearchFriendBtn();
    void OnClickBtnRefreshRecFriendList();
    void OnClickFriendToolTipBtn();
    void OnClickCleanHelpCountCharge();

    Handle<Node> friendAddPage, friendListPage, recFriendListPage, newInfoPage;
    Handle<NRVWToggle> friendListTapToggle, friendAddTapToggle, recFriendAddTapToggle, newInfoTapToggle;
    Handle<Node> friendEmptyTextObject, recFriendEmptyTextObject, friendNewsEmptyTextObject, searchMessageObject;
    Handle<Node> tooltipPivot01, searchWaitCover, pageButtonRoot;
    Handle<Text> myNickNameText, myUIDText, friendCountText, dailyfriendAddText, dailyfriendAddText2;
    Handle<Text> searchMethodText, inputFieldPlaceHold, sortTypeText;
    Handle<Node> recommendFriendDisableCover;
    Handle<NRVWTimeText> recommendFriendTimeText;
    Handle<InputField> searchFriendInputField;
    std::vector<Handle<UIItemFriendPageNum>> friendPageNumList;
    Handle<UICommunityCleanInfo> cleanInfo;
    Handle<RecycledList> friendListLoopScroll, recFriendListLoopScroll, searchedfriendListLoopScroll,
        newInfoListLoopScroll;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;

private:
    void Rebuild();
    void SetTab(FriendTab tab);
    void FillList(const Handle<RecycledList>& list, const Handle<Node>& empty, const auto& cells);
    void OnEventNet_Result(const Ref<FriendSearchRecvPacket>& reply);
    Routine WaitSearchCooltime();
    void Notice(const std::string& text);
    void AddCleanHelp(bool isTicket);

    Handle<UserAccountSystem> userAccountSystem;
    Handle<CommunitySystem> communitySystem;
    Ref<ExpLevelTable> levelTable;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    FriendTab currTab = FriendTab::FriendList;
    int currPage = 0;
    int totalPageCount = 0;
    SearchMethod searchMethod = SearchMethod::ByNickName;
    SortType sortType = SortType::ByFriendToghether;
    bool isWaiting = false;
    RoutineHandle searchWait;
};

// A player in the friend, search or recommendation list, with the friend actions.
class UIListItemFriend : public UIGridItemObject {
public:
    static void Describe(Type<UIListItemFriend>& type);

    void ScrollCellContent(const Value& value) override;
    void UpdateUI();
    void OnClickOptionMenu();
    void OnClickCloseOptionMenu();
    void OnClickAddFriendBtn();
    void OnClickDeleteFriendBtn();
    void OnClickMemoBtn();
    void OnClickFriendHomeBtn();
    // Gifts and mail lines have no part in a friend cell.
    void OnClickGiftBtn() {}
    void OnClickMailListItem() {}
    void OnEvent_SelectMailListItem() {}

    Handle<Node> optionMenuObject, leftHeart, rightHeart, normalMenuObject, searchMenuObject;
    Handle<Node> addButtonObject, addButtonCover, addTogetherButtonObject, addTogetherButtonCover, greetingMarkObject;
    Handle<UIProfilePic> uiProfilePic;
    Handle<Text> nickNameText, memoText, greetingText, profileText, levelText, recentLoginTime;
    Handle<Text> heartText;

private:
    UICommunityWindow::UIFriendListItemInfo friendItemInfo;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<CommunitySystem> communitySystem;
};

// A player who cleaned a pollutant of the own field.
class UIListItemFriendNews : public UIGridItemObject {
public:
    static void Describe(Type<UIListItemFriendNews>& type);

    void ScrollCellContent(const Value& value) override;
    void UpdateUI();
    void OnClickAddFriendBtn();
    void OnClickFriendHomeBtn();
    // A news line offers only the friend request and the visit; the other friend-cell buttons have no part in it.
    void OnClickDeleteFriendBtn() {}
    void OnClickMemoBtn() {}
    void OnClickOptionMenu() {}
    void OnClickCloseOptionMenu() {}
    void OnClickGiftBtn() {}
    void OnClickMailListItem() {}
    void OnEvent_SelectMailListItem() {}

    Handle<UIProfilePic> uiProfilePic;
    Handle<Text> commentText;
    Handle<Node> leftHeart, rightHeart, friendHomeBtn, friendAddBtn;

private:
    Handle<UserAccountSystem> userAccountSystem;
    Handle<CommunitySystem> communitySystem;
    UICommunityWindow::UIVisitorListItemInfo visitorItemInfo;
    Ref<CommunityDataModel::FriendInfo> friendInfo;
};

// The friend request of a cell, with its refusals.
void RequestFriend(uint32_t uid, const Action<>& done);
// The visit of a cell: nothing for the field already shown, a notice while visits are off.
void VisitFromCell(uint32_t uid);

}  // namespace Game
