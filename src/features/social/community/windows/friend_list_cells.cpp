/*
 * Fills the rows of the community lists and answers their buttons. ScrollCellContent takes a
 * record from the list, stores a copy in the row and calls UpdateUI, which draws from that copy;
 * the click handlers later read the same copy to learn which player is meant. A row can be filled
 * again for another player, so each UpdateUI has to set or clear what the last player left behind.
 * Friend requests, deletions and visits are passed on with the player's uid, and the first two
 * also carry the record's updateAction.
 */
#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "features/social/community/community_system.h"
#include "features/social/community/windows/ui_community_window.h"
#include "features/social/profile/ui_profile_pic.h"
#include "field/entities/models/environment_model.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {

// ---------------------------------------------------------------------------------------------------------------
// A friend, a search result or a recommendation

NEROVA_DESCRIBE(UIListItemFriend,
                FIELDS(optionMenuObject, leftHeart, rightHeart, normalMenuObject, searchMenuObject, addButtonObject,
                       addButtonCover, addTogetherButtonObject, addTogetherButtonCover, greetingMarkObject,
                       uiProfilePic, nickNameText, memoText, greetingText, profileText, levelText, recentLoginTime,
                       heartText),
                METHODS(OnClickOptionMenu, OnClickCloseOptionMenu, OnClickAddFriendBtn, OnClickDeleteFriendBtn,
                        OnClickMemoBtn, OnClickFriendHomeBtn, OnClickGiftBtn));
NEROVA_COMPONENT(UIListItemFriend);

void UIListItemFriend::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<UICommunityWindow::UIFriendListItemInfo>();
    // A value of another type, or a record without a player, leaves the row as it was. Past this
    // check friendData is set, which UpdateUI and the click handlers rely on when they dereference
    // it.
    if (!record || !record->friendData) return;
    userAccountSystem = UserAccountSys();
    communitySystem = CommunitySystem::Get();
    friendItemInfo = *record;
    optionMenuObject->SetActive(false);
    // Undoes any disabling left from the row's earlier use, as the option menu is closed above for
    // the same reason.
    for (const auto& button : GetNode()->GetComponentsInChildren<Button>(true)) button->SetInteractable(true);
    UpdateUI();
}

void UIListItemFriend::UpdateUI() {
    const auto& info = *friendItemInfo.friendData;
    nickNameText->SetText(info.name());
    // A last login tick of 0 marks a player without login data: the row then shows the name, "?"
    // for the level and the dormant text, and its card is blanked.
    if (info.lastlogintimetick() != 0) {
        levelText->SetText(std::to_string(info.lev()));
        profileText->SetText(std::to_string(info.profileid()));
        memoText->SetText(info.comment());
        greetingText->SetText(info.greeting().empty() ? LocalString::Get("UiUserInfoGreetingMessage")
                                                      : info.greeting());
        greetingMarkObject->SetActive(true);
        ShowPlayerPicture(uiProfilePic, info);
        // Below 1 the dormant text is used, from 1 up the passed time is spelled out: 0 reads as
        // dormant, while 90 goes through ConvertPassedTimeString.
        const int64_t seconds = UserDB()->environmentModel->Get_PassedTime(info.lastlogintimetick());
        recentLoginTime->SetText(seconds < 1 ? LocalString::Get("UiPopUpCommunityDormantUserDesc")
                                             : LocalString::Get("UiPopUpCommunityRecentLogin",
                                                                DateTimeUtil::ConvertPassedTimeString(seconds)));
    } else {
        // The row may be reused from another player, whose face and card it would still hold.
        if (uiProfilePic) uiProfilePic->SetData(info.uid(), nullptr, 0, info.lev(), 0);
        profileText->SetText({});
        memoText->SetText({});
        greetingText->SetText({});
        greetingMarkObject->SetActive(false);
        levelText->SetText("?");
        recentLoginTime->SetText(LocalString::Get("UiPopUpCommunityDormantUserDesc"));
    }
    leftHeart->SetActive(true);
    // The right heart depends on istogether, while the left one is lit in every row of this kind.
    // UIListItemFriendNews does the reverse.
    rightHeart->SetActive(info.istogether());
    if (friendItemInfo.isSearchFriend) {
        searchMenuObject->SetActive(true);
        normalMenuObject->SetActive(false);
        // Exactly one of the two add buttons shows, chosen by istogether. The cover goes on only
        // when the search has found the player's own uid.
        addButtonObject->SetActive(!info.istogether());
        addTogetherButtonObject->SetActive(info.istogether());
        addButtonCover->SetActive(info.uid() == SocialHandler::CurrentGameUID());
    } else {
        searchMenuObject->SetActive(false);
        normalMenuObject->SetActive(true);
        // Needed when a row that last showed the player's own search result is reused for a
        // friend.
        addButtonCover->SetActive(false);
    }
    addTogetherButtonCover->SetActive(false);
}

void UIListItemFriend::OnClickOptionMenu() {
    // Toggles from the node's own state, so no separate flag has to be kept in step with the close
    // button and ScrollCellContent.
    optionMenuObject->SetActive(!optionMenuObject->IsActiveSelf());
}

void UIListItemFriend::OnClickCloseOptionMenu() {
    optionMenuObject->SetActive(false);
}

void UIListItemFriend::OnClickAddFriendBtn() {
    RequestFriend(friendItemInfo.friendData->uid(), friendItemInfo.updateAction);
}

void UIListItemFriend::OnClickDeleteFriendBtn() {
    // Without a community system the click does nothing. The updateAction goes along as the
    // request's done callback.
    if (communitySystem)
        communitySystem->NetSend_DeleteFriend(friendItemInfo.friendData->uid(), friendItemInfo.updateAction);
}

void UIListItemFriend::OnClickMemoBtn() {
    const auto editor = ShowWindow("UITextEditWindow", {PopupUI::textEditWindowType::FriendMemo, friendItemInfo});
    // Redraws once the editor is hidden, so that a changed memo shows. The callback captures the
    // row and not a record, so it draws whatever player the row holds by then.
    if (editor) editor->SetHidePopupAction({this, [this](Handle<PopupUI>) { UpdateUI(); }});
}

void UIListItemFriend::OnClickFriendHomeBtn() {
    VisitFromCell(friendItemInfo.friendData->uid());
}

// ---------------------------------------------------------------------------------------------------------------
// Who cleaned the own field

NEROVA_DESCRIBE(UIListItemFriendNews,
                FIELDS(uiProfilePic, commentText, leftHeart, rightHeart, friendHomeBtn, friendAddBtn),
                METHODS(OnClickAddFriendBtn, OnClickFriendHomeBtn));
NEROVA_COMPONENT(UIListItemFriendNews);

void UIListItemFriendNews::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<UICommunityWindow::UIVisitorListItemInfo>();
    if (!record || !record->friendData) return;
    userAccountSystem = UserAccountSys();
    communitySystem = CommunitySystem::Get();
    visitorItemInfo = *record;
    // Looked up once per fill; null means the visitor is not in the friend list. A friend added
    // later changes the row only when it is filled again.
    friendInfo = UserDB()->communityDataModel->GetFriend(visitorItemInfo.friendData->uid());
    UpdateUI();
}

void UIListItemFriendNews::UpdateUI() {
    const auto& visitor = *visitorItemInfo.friendData;
    ShowPlayerPicture(uiProfilePic, visitor);
    // A known friend gets the left heart and the home button, anyone else gets the add button
    // instead, so the two buttons never show together.
    leftHeart->SetActive(friendInfo != nullptr);
    friendHomeBtn->SetActive(friendInfo != nullptr);
    friendAddBtn->SetActive(friendInfo == nullptr);
    rightHeart->SetActive(true);
    const auto pollutant =
        Framework::GetTable<World_PollutantTable>()->GetData(visitorItemInfo.visitorData.pollutantid());
    // An id with no entry in the table gives an empty name, and the sentence is still built with
    // the visitor's name.
    const std::string name = pollutant ? LocalString::Get(pollutant->tableData.Pollutant_Name) : std::string();
    commentText->SetText(LocalString::Get("UIPopupCommunityGetPollutantRewardDesc", visitor.name(), name));
}

void UIListItemFriendNews::OnClickAddFriendBtn() {
    RequestFriend(visitorItemInfo.friendData->uid(), visitorItemInfo.updateAction);
}

// UpdateUI shows this button only for friends, so the uid passed on is that of a visitor found in
// the friend list at the last fill.
void UIListItemFriendNews::OnClickFriendHomeBtn() {
    VisitFromCell(visitorItemInfo.friendData->uid());
}

}  // namespace Game
