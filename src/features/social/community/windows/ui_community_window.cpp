/*
 * Drives the friends window, whose four tabs share one page number, one page total and one row of
 * page buttons. Clicks, tab changes and the search reply change a little state and then call
 * UpdateUI, which redraws the window through Rebuild from the user's community model. Rebuild
 * sorts or filters the open tab's entries, pulls the page number back into range, cuts out one
 * page, fills the list and lays out the page buttons, in that order. The cells get an action that
 * leads back to UpdateUI. The free functions at the end work without a window.
 */
#include "features/social/community/windows/ui_community_window.h"

#include <algorithm>
#include <charconv>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/services/mediation_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/environment/pollution/ui_community_clean_info.h"
#include "features/social/community/community_system.h"
#include "features/social/profile/ui_friend_profile_window.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

// Rounds up, so a part-filled page counts: 10 entries give (10 + 9) / 10 = 1, 11 give 2, and an
// empty list gives 0.
int PageCount(size_t entries) {
    return static_cast<int>((entries + UICommunityWindow::MaxFriendNumInPage - 1) /
                            UICommunityWindow::MaxFriendNumInPage);
}

// Copies the entries of one zero-based page into a new vector. With 23 entries, page 2 runs from
// index 20 up to 23 and holds three.
template <class T>
std::vector<T> PageOf(const std::vector<T>& entries, int page) {
    const size_t first = static_cast<size_t>(std::max(0, page)) * UICommunityWindow::MaxFriendNumInPage;
    // Has to come before the iterators are formed, because begin() plus an offset beyond the size
    // is undefined. An empty list ends here as well, since 0 >= 0.
    if (first >= entries.size()) return {};
    const size_t last = std::min(entries.size(), first + UICommunityWindow::MaxFriendNumInPage);
    return {entries.begin() + static_cast<std::ptrdiff_t>(first), entries.begin() + static_cast<std::ptrdiff_t>(last)};
}

// A page past the end, after a removal or a shorter list, gives way to the last one that has entries.
template <class T>
void StepBackToEntries(int& page, const std::vector<T>& entries) {
    while (page > 0 && PageOf(entries, page).empty()) --page;
}

// Takes the key of a text, not the text itself, and reaches the bus directly because the callers
// have no window to go through. Without a bus the notice is dropped.
void CellNotice(const std::string& key) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0, 1, 0), LocalString::Get(key), 30);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Page numbers

NEROVA_DESCRIBE(UIItemFriendPageNum, FIELDS(numOnText, numOffText), METHODS(OnClickNum));
NEROVA_COMPONENT(UIItemFriendPageNum);

// The index stays zero-based for the click action, while the label counts from 1: index 0 reads
// "1". Both texts get the number, so the button reads the same whether selected or not.
void UIItemFriendPageNum::SetData(int pageIndex, bool selected, Action<int> action) {
    numIdx = pageIndex;
    clickAction = std::move(action);
    numOnText->SetText(std::to_string(pageIndex + 1));
    numOffText->SetText(std::to_string(pageIndex + 1));
    SetSelected(selected);
}

// Switches the parent of the "on" text, so whatever else hangs under that node appears and
// disappears with it. The "off" text is not touched.
void UIItemFriendPageNum::SetSelected(bool selected) {
    numOnText->GetNode()->Parent()->SetActive(selected);
}

void UIItemFriendPageNum::OnClickNum() {
    if (clickAction) clickAction(numIdx);
}

// Reuses a fixed set of buttons for whichever row holds the current page. With no pages, each
// button is hidden.
void LayOutPageButtons(const std::vector<Handle<UIItemFriendPageNum>>& buttons, int currPage, int totalPages,
                       const Action<int>& onClick) {
    // Integer division finds the start of the row: page 7 gives 5 * (7 / 5) = 5. With 8 pages in
    // total the end is min(8, 10) = 8, so the first three buttons stand for pages 5 to 7, labelled
    // 6 to 8, and the third is selected.
    const int first = UICommunityWindow::ShowPageCountPerRow * (currPage / UICommunityWindow::ShowPageCountPerRow);
    const int end = std::min(totalPages, first + UICommunityWindow::ShowPageCountPerRow);
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        const bool shown = first + k < end;
        buttons[k]->GetNode()->SetActive(shown);
        // A hidden button keeps its last index and action until a later layout shows it again.
        if (shown) buttons[k]->SetData(first + k, first + k == currPage, onClick);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The window

NEROVA_DESCRIBE(UICommunityWindow,
                FIELDS(friendAddPage, friendListPage, recFriendListPage, newInfoPage, friendListTapToggle,
                       friendAddTapToggle, recFriendAddTapToggle, newInfoTapToggle, friendEmptyTextObject,
                       recFriendEmptyTextObject, friendNewsEmptyTextObject, searchMessageObject, tooltipPivot01,
                       searchWaitCover, pageButtonRoot, myNickNameText, myUIDText, friendCountText, dailyfriendAddText,
                       dailyfriendAddText2, searchMethodText, inputFieldPlaceHold, sortTypeText,
                       recommendFriendDisableCover, recommendFriendTimeText, searchFriendInputField, friendPageNumList,
                       cleanInfo, friendListLoopScroll, recFriendListLoopScroll, searchedfriendListLoopScroll,
                       newInfoListLoopScroll),
                METHODS(OnClickLeftArrow, OnClickLeftDoubleArrow, OnClickRightArrow, OnClickRightDoubleArrow,
                        OnClickSortTypeBtn, OnClickBtnChangeSearchMethod, OnClickSearchFriendBtn,
                        OnClickBtnRefreshRecFriendList, OnClickFriendToolTipBtn, OnClickCleanHelpCountCharge));
NEROVA_COMPONENT(UICommunityWindow);

void UICommunityWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
    communitySystem = CommunitySystem::Get();
    levelTable = Framework::GetTable<ExpLevelTable>();
    uiEventInteractiveSystem = UIBus();
    // The caller may name the opening tab as the first value; without one the friend list opens.
    currTab = values.Count() > 0 ? values.Get<FriendTab>(0) : FriendTab::FriendList;
    searchMethod = SearchMethod::ByNickName;
    sortType = SortType::ByFriendToghether;
    currPage = 0;
    isWaiting = false;
    searchWaitCover->SetActive(false);
    friendAddTapToggle->ToggleOnAction({this, &UICommunityWindow::OnClickFriendAddTap});
    friendListTapToggle->ToggleOnAction({this, &UICommunityWindow::OnClickFriendListTap});
    recFriendAddTapToggle->ToggleOnAction({this, &UICommunityWindow::OnClickRecFriendAddTap});
    newInfoTapToggle->ToggleOnAction({this, &UICommunityWindow::OnClickRecNewInfoTap});
    // The order has to follow the FriendTab enum, because the tab's number is the index:
    // FriendList is 1 and so picks friendListTapToggle. A new or moved tab needs the same change
    // here.
    const Handle<NRVWToggle> toggles[] = {friendAddTapToggle, friendListTapToggle, recFriendAddTapToggle,
                                          newInfoTapToggle};
    toggles[static_cast<int>(currTab)]->SetToggleOn(true);
    // Nicknames take any character. A UID takes single-byte digits only; the size test also turns
    // away multi-byte characters before isdigit looks at the first byte.
    searchFriendInputField->acceptsCharacter = [this](const std::string& character) {
        return searchMethod != SearchMethod::ByUID || (character.size() == 1 && std::isdigit(character[0]));
    };
}

void UICommunityWindow::Show(const Values& values) {
    PopupUI::Show(values);
    UpdateUI(false);
}

// The field page may not exist, so it is checked before its red dot for friends is switched off.
void UICommunityWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->DisableRedDotFriendNoti();
}

void UICommunityWindow::AddEventListener() {
    ListenFor<FriendSearchRecvPacket>(&UICommunityWindow::OnEventNet_Result);
}

// The page number is shared by the tabs, so it goes back to 0; page 3 of one list means nothing in
// another.
void UICommunityWindow::SetTab(FriendTab tab) {
    currTab = tab;
    currPage = 0;
    UpdateUI(false);
}

// The four tab handlers act only on true, so a toggle that reports being switched off causes no
// second redraw and cannot take the tab back.
void UICommunityWindow::OnClickFriendAddTap(bool isOn) {
    if (isOn) SetTab(FriendTab::FriendAdd);
}

void UICommunityWindow::OnClickFriendListTap(bool isOn) {
    if (isOn) SetTab(FriendTab::FriendList);
}

void UICommunityWindow::OnClickRecFriendAddTap(bool isOn) {
    if (isOn) SetTab(FriendTab::RecommnedFriendList);
}

void UICommunityWindow::OnClickRecNewInfoTap(bool isOn) {
    if (isOn) SetTab(FriendTab::NewInfoPage);
}

void UICommunityWindow::OnPageClicked(int page) {
    currPage = page;
    UpdateUI(false);
}

void UICommunityWindow::OnClickLeftArrow() {
    currPage = std::max(0, currPage - 1);
    UpdateUI(false);
}

void UICommunityWindow::OnClickLeftDoubleArrow() {
    currPage = 0;
    UpdateUI(false);
}

void UICommunityWindow::OnClickRightArrow() {
    // totalPageCount comes from the last Rebuild. The outer max matters when there are no pages:
    // min(0 - 1, 0 + 1) is -1, which is brought back to 0.
    currPage = std::max(0, std::min(totalPageCount - 1, currPage + 1));
    UpdateUI(false);
}

void UICommunityWindow::OnClickRightDoubleArrow() {
    currPage = std::max(0, totalPageCount - 1);
    UpdateUI(false);
}

void UICommunityWindow::OnClickSortTypeBtn() {
    // A new order puts other players on each page, so the view returns to the first one.
    currPage = 0;
    sortType = sortType == SortType::ByFriendToghether ? SortType::ByLevel : SortType::ByFriendToghether;
    UpdateUI(false);
}

void UICommunityWindow::OnClickBtnChangeSearchMethod() {
    searchMethod = searchMethod == SearchMethod::ByUID ? SearchMethod::ByNickName : SearchMethod::ByUID;
    // The text is dropped with the method, since a half-typed nickname would not parse as a UID.
    searchFriendInputField->SetText({});
    UpdateUI(false);
}

// The cell type is left open because the visitor list uses a different struct from the other three
// lists. The empty-list object is shown exactly when there are no cells.
void UICommunityWindow::FillList(const Handle<RecycledList>& list, const Handle<Node>& empty, const auto& cells) {
    if (cells.empty()) {
        // An empty list takes its own path: the cells on display are cleared, and the item list
        // and count are set to nothing, so no old player stays behind.
        list->ClearCells();
        list->SetItems(cells);
        list->SetTotalCount(0);
    } else {
        // The items and their number are set before RefillCells, so the refill works from the new
        // data. Progress then returns to 0, which means that a redraw asked for by a cell also
        // resets the scroll position.
        list->SetItems(cells);
        list->SetTotalCount(static_cast<int>(cells.size()));
        list->RefillCells();
        list->SetProgress(0);
    }
    empty->SetActive(cells.empty());
}

// The flag has no effect; either value redraws everything.
void UICommunityWindow::UpdateUI(bool) {
    Rebuild();
}

// Besides drawing, this writes totalPageCount and may lower currPage. The arrow handlers rely on
// both, so a change to the entries has to be followed by a rebuild before paging is right again.
void UICommunityWindow::Rebuild() {
    const auto model = UserDB()->communityDataModel;
    const auto account = UserAccount();
    totalPageCount = 0;
    friendAddPage->SetActive(currTab == FriendTab::FriendAdd);
    friendListPage->SetActive(currTab == FriendTab::FriendList);
    recFriendListPage->SetActive(currTab == FriendTab::RecommnedFriendList);
    newInfoPage->SetActive(currTab == FriendTab::NewInfoPage);

    const bool byUID = searchMethod == SearchMethod::ByUID;
    searchMethodText->SetText(
        LocalString::Get(byUID ? "UiPopUpCommunitySearchModeDesc1" : "UiPopUpCommunitySearchModeDesc2"));
    const std::string placeholder = byUID ? "UiPopUpCommunitySearchInputDesc2" : "UiPopUpCommunitySearchInputDesc1";
    searchFriendInputField->SetPlaceholder(placeholder);
    // This text is optional, unlike the other labels here, which are used without a check.
    if (inputFieldPlaceHold) inputFieldPlaceHold->SetText(LocalString::Get(placeholder));
    sortTypeText->SetText(
        LocalString::Get(sortType == SortType::ByFriendToghether ? "UiPopUpCommunitySort1" : "UiPopUpCommunitySort3"));
    myNickNameText->SetText(account->worldName);
    myUIDText->SetText(STD::Format("#{0}", SocialHandler::CurrentGameUID()));
    // Without the table or a row for the player's level, the friend limit is shown as 0.
    const auto levelRow = levelTable ? levelTable->GetExpLevelData(account->userLv) : nullptr;
    friendCountText->SetText(LocalString::Get("UiPopUpCommunityFriendNum", model->FriendList().size(),
                                              levelRow ? levelRow->maxFriendNum : 0));
    const int dailyMax = GameConstant(eConstantType::Friend_Daily_Max);
    // Shows what is left of the day's limit, not what is used: with a limit of 20 and a count of
    // 3, the text gets 17 and 20.
    const std::string daily =
        LocalString::Get("UiPopUpCommunityFriendAddNum", dailyMax - model->DailyCount(), dailyMax);
    dailyfriendAddText->SetText(daily);
    dailyfriendAddText2->SetText(daily);
    cleanInfo->GetNode()->SetActive(currTab != FriendTab::FriendAdd);

    int cellCount = 0;
    switch (currTab) {
        case FriendTab::FriendList: {
            // A reference to the model's own list, so sorting reorders the model itself and not
            // just the view.
            auto& friends = model->FriendList();
            if (sortType == SortType::ByFriendToghether) {
                // Together friends come first, however long ago they logged in; within each group
                // the latest login leads. Two equal entries compare false both ways, as the sort
                // requires, and keep their earlier order.
                std::ranges::stable_sort(friends, [](const auto& a, const auto& b) {
                    if (a->istogether() != b->istogether()) return a->istogether();
                    return a->lastlogintimetick() > b->lastlogintimetick();
                });
            } else {
                // The highest level comes first, and the latest login decides between equal
                // levels.
                std::ranges::stable_sort(friends, [](const auto& a, const auto& b) {
                    if (a->lev() != b->lev()) return a->lev() > b->lev();
                    return a->lastlogintimetick() > b->lastlogintimetick();
                });
            }
            totalPageCount = PageCount(friends.size());
            // Has to run before PageOf and the page buttons, which both use the corrected number.
            // If the eleventh friend is removed while page 1 is open, ten remain, page 1 is empty
            // and the view steps back to page 0.
            StepBackToEntries(currPage, friends);
            std::vector<UIFriendListItemInfo> cells;
            for (const auto& info : PageOf(friends, currPage))
                cells.push_back({false, info, {this, [this] { UpdateUI(false); }}});
            FillList(friendListLoopScroll, friendEmptyTextObject, cells);
            cellCount = static_cast<int>(cells.size());
            break;
        }
        case FriendTab::RecommnedFriendList: {
            std::vector<Ref<FriendInfo>> strangers;
            // Players who have become friends since the list arrived are left out. A redraw after
            // a friend request can thus shorten this list without a new one from the server.
            for (const auto& info : model->RecFriendList()) {
                if (!model->GetFriend(info->uid())) strangers.push_back(info);
            }
            // Cut after the filter, so friends use up none of the 20 places. This tab therefore
            // has at most two pages.
            if (strangers.size() > MaxRecommendFriendNum) strangers.resize(MaxRecommendFriendNum);
            totalPageCount = PageCount(strangers.size());
            StepBackToEntries(currPage, strangers);
            std::vector<UIFriendListItemInfo> cells;
            for (const auto& info : PageOf(strangers, currPage))
                cells.push_back({true, info, {this, [this] { UpdateUI(false); }}});
            FillList(recFriendListLoopScroll, recFriendEmptyTextObject, cells);
            cellCount = static_cast<int>(cells.size());
            // Without the community system the time is -1, which lies before the server's time, so
            // the refresh is not covered.
            const int64_t refreshAt = communitySystem ? communitySystem->RecommendFriendTime() : -1;
            const bool waiting = ServerNow() < refreshAt;
            recommendFriendDisableCover->SetActive(waiting);
            if (waiting) {
                recommendFriendTimeText->SetTextFormat("{0}");
                // The end action is in place before the countdown gets its end time. It lifts the
                // cover and swaps in the refresh text by itself, without a rebuild.
                recommendFriendTimeText->timeEndAction = {
                    this, [this] {
                        recommendFriendDisableCover->SetActive(false);
                        recommendFriendTimeText->SetText(LocalString::Get("UICommonRefreshDesc"));
                    }};
                recommendFriendTimeText->SetServerEndTime(refreshAt);
            } else {
                recommendFriendTimeText->SetText(LocalString::Get("UICommonRefreshDesc"));
            }
            break;
        }
        case FriendTab::NewInfoPage: {
            // The visits are copied, so the sort below leaves the pollution system's data in its
            // own order. Without that system or its clean info the list stays empty.
            std::vector<CommonLib::Protocol::VisitHistory> visitors;
            const auto pollution = PollutionSystem::Get();
            if (pollution && pollution->NetCleanInfo()) {
                for (const auto& visit : pollution->NetCleanInfo()->visitors()) visitors.push_back(visit);
            }
            // The highest visituid comes first.
            std::ranges::stable_sort(visitors, std::greater{}, &CommonLib::Protocol::VisitHistory::visituid);
            totalPageCount = PageCount(visitors.size());
            StepBackToEntries(currPage, visitors);
            std::vector<UIVisitorListItemInfo> cells;
            for (const auto& visit : PageOf(visitors, currPage)) {
                // The visit holds only the visitor's uid here; the player's data is looked up
                // separately. A visit without that data gets no cell, since the pointer is
                // dereferenced below.
                const auto* helper = pollution ? pollution->GetMyFriendHelpInfo(visit.frienduid()) : nullptr;
                if (!helper) continue;
                cells.push_back({MakeRef<FriendInfo>(*helper), visit, {this, [this] { UpdateUI(false); }}});
            }
            FillList(newInfoListLoopScroll, friendNewsEmptyTextObject, cells);
            cellCount = static_cast<int>(cells.size());
            break;
        }
        case FriendTab::FriendAdd: {
            auto& found = model->SearchFriendList();
            // The empty braces stand for the default ascending comparison, applied to the profile
            // id. This too reorders the model's own list.
            std::ranges::stable_sort(found, {}, [](const auto& info) { return info->profileid(); });
            totalPageCount = PageCount(found.size());
            StepBackToEntries(currPage, found);
            std::vector<UIFriendListItemInfo> cells;
            for (const auto& info : PageOf(found, currPage))
                cells.push_back({true, info, {this, [this] { UpdateUI(false); }}});
            FillList(searchedfriendListLoopScroll, searchMessageObject, cells);
            cellCount = static_cast<int>(cells.size());
            break;
        }
    }
    // Goes by the cells drawn, not by the page total, so a page without cells shows no page
    // buttons.
    pageButtonRoot->SetActive(cellCount > 0);
    LayOutPageButtons(friendPageNumList, currPage, totalPageCount, {this, &UICommunityWindow::OnPageClicked});
}

void UICommunityWindow::Notice(const std::string& text) {
    if (uiEventInteractiveSystem) uiEventInteractiveSystem->Send_Event_TextNoti(nullptr, Vector3(0, -150, 0), text, 50);
}

// The early returns for an empty field, a bad number or the player's own UID come before the wait
// is started, so a rejected input costs no waiting time.
void UICommunityWindow::OnClickSearchFriendBtn() {
    if (isWaiting) return Notice(LocalString::Get("UiPopupCommunityWaitSearchDesc"));
    std::string text = searchFriendInputField->GetText();
    if (text.empty()) return;
    const bool byUID = searchMethod == SearchMethod::ByUID;
    if (byUID) {
        uint32_t uid = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
        // The whole text has to be one number that fits 32 bits. "12a" stops before the end, and
        // 4294967296 is out of range; both are dropped without a notice.
        if (error != std::errc() || end != text.data() + text.size()) return;
        // Writes the number back in its plain form, so "007" is shown and sent as "7".
        text = std::to_string(uid);
        searchFriendInputField->SetText(text);
        if (uid == SocialHandler::CurrentGameUID()) {
            if (const auto popups = SystemPopupManager::Inst()) {
                popups->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton,
                                          LocalString::Get("AlertPopupCommunityCantAddMyselfTitle"),
                                          LocalString::Get("AlertPopupCommunityCantAddMyselfDesc"));
            }
            return;
        }
    }
    if (communitySystem) communitySystem->NetSend_SearchFriend(text, byUID, 1);
    // Stops an earlier wait first; otherwise its end could lift the cover and clear the flag in
    // the middle of the new one.
    searchWait.Stop();
    searchWait = StartRoutine(WaitSearchCooltime());
}

// The flag and the cover rise and fall together. The wait is a fixed time and does not depend on
// the reply, which may come sooner or later.
Routine UICommunityWindow::WaitSearchCooltime() {
    isWaiting = true;
    searchWaitCover->SetActive(true);
    co_await Seconds(waitCoolTime);
    searchWaitCover->SetActive(false);
    isWaiting = false;
}

void UICommunityWindow::OnEventNet_Result(const Ref<FriendSearchRecvPacket>& reply) {
    // A search that found nobody may come without a reply; the last search's players must go all the same.
    const auto model = UserDB()->communityDataModel;
    // The model is emptied before the reply is read, so results replace the last search and never
    // add to it.
    model->SearchFriendList().clear();
    if (reply->netResponse) {
        for (const auto& info : reply->netResponse->friend_()) model->AddSearchFriendList(info);
    }
    UpdateUI(false);
}

void UICommunityWindow::OnClickBtnRefreshRecFriendList() {
    if (!communitySystem) return;
    // Reads the same time as the cover in Rebuild, but at the moment of the click, so the request
    // is held back even if the display lags behind. Exactly 0 counts as due.
    const int64_t left = communitySystem->RecommendFriendTime() - ServerNow();
    if (left <= 0) {
        communitySystem->NetSend_RecommendFriendList({this, [this] { UpdateUI(false); }});
        return;
    }
    // The division drops the fraction: with two and a half seconds left the notice says 2.
    Notice(LocalString::Get("AlertMessageWaitForRefreshDesc", left / kTicksPerSecond));
}

void UICommunityWindow::OnClickFriendToolTipBtn() {
    if (const auto tooltip = ShowWindow<UIToolTipPopupWindow>()) {
        tooltip->SetData(tooltipPivot01, eToolTipType::Normal, LocalString::Get("Tooltip_FriendNum_Title"),
                         LocalString::Get("Tooltip_FriendNum_Desc1"));
    }
}

// Offers one more clean help for cash or an advert. The limit is tested before the popup opens,
// again on the cash button, and once more in AddCleanHelp, because the count can change while the
// player decides or watches.
void UICommunityWindow::OnClickCleanHelpCountCharge() {
    const auto pollution = PollutionSystem::Get();
    const int most = GameConstant(eConstantType::Purification_Charge_Max);
    if (!pollution) return;
    if (pollution->CleanHelpCount() >= most)
        return Notice(LocalString::Get("AlertMessagePurificationCountCantChargeDesc"));
    const auto popups = SystemPopupManager::Inst();
    const Handle<UISystemPopup> popup =
        popups ? popups->ShowSystemPopupUI(UISystemPopup::PopupType::NeedCash, {}, {}) : nullptr;
    if (!popup) return;
    const int cost = GameConstant(eConstantType::PurificationCountAddItemCount);
    popup->SetCleanHelpCountCharge(LocalString::Get("UIPopupCommunityPurificationCountChargeTitle"),
                                   LocalString::Get("UIPopupCommunityPurificationCountChargeDesc"), cost);
    // The limit and the price are captured by value, so the amount checked on the button is the
    // one the popup showed. The pollution system is fetched anew, as it may be gone by then.
    popup->SetOnClickButtonAction(
        {this, [this, most, cost](UISystemPopup::ButtonType button) {
             const auto pollution = PollutionSystem::Get();
             if (!pollution) return;
             if (button == UISystemPopup::ButtonType::Cash) {
                 // The count is tested first, so a player already at the limit never gets as far
                 // as the asset check.
                 if (pollution->CleanHelpCount() < most && userAccountSystem &&
                     userAccountSystem->CheckAssets(static_cast<int>(eItemType::NerovaCash), cost, true)) {
                     pollution->NetSend_CleanHelpCountAddWithCash({});
                 }
                 return;
             }
             if (button != UISystemPopup::ButtonType::Ad) return;
             const auto account = UserAccount();
             // Comes before the skip checks, so even a player who can skip adverts needs one left
             // in the count.
             if (account->adCount < 1) {
                 // Times are in ticks and the constant is in seconds, hence the factor. With 125
                 // seconds to go, the notice gets 125 / 60 = 2 minutes and 125 % 60 = 5 seconds.
                 const int64_t next =
                     account->adLastUpdateTime + GameConstant(eConstantType::AD_Count_Charge_Time) * kTicksPerSecond;
                 // The server may not have given the charge back yet when its time has passed; the wait then reads
                 // 0:00, not a negative time.
                 const int64_t seconds = std::max<int64_t>(0, next - ServerNow()) / kTicksPerSecond;
                 if (uiEventInteractiveSystem) {
                     uiEventInteractiveSystem->Send_Event_TextNoti(
                         nullptr, Vector3(0, 1, 0),
                         LocalString::Get("SystemMessageAdCharging", seconds / 60 % 60, seconds % 60), 30);
                 }
                 return;
             }
             // The buff is asked before the ticket, so a player who has both sends the request
             // without the ticket mark.
             if (account->HasAdSkipBuff()) return AddCleanHelp(false);
             if (userAccountSystem && userAccountSystem->HasAdSkipTicket()) return AddCleanHelp(true);
             // The help is not requested here but in the action handed to the video call.
             Framework::RequireSystem<MediationSystem>()->ShowVideo({this, [this] { AddCleanHelp(false); }});
         }});
}

// Shared end of the three advert paths; isTicket tells the request whether a skip ticket stands in
// for the video.
void UICommunityWindow::AddCleanHelp(bool isTicket) {
    const auto pollution = PollutionSystem::Get();
    if (!pollution) return;
    if (pollution->CleanHelpCount() < GameConstant(eConstantType::Purification_Charge_Max)) {
        pollution->NetSend_CleanHelpCountAddWithAD({}, isTicket);
    } else {
        Notice(LocalString::Get("AlertMessagePurificationCountCantChargeDesc"));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Friend actions of the cells

void RequestFriend(uint32_t uid, const Action<>& done) {
    // The own uid is tested first, so RefuseFriendRequest is not even called for it. The done
    // action is handed to the network call; on a refusal it does not run.
    if (uid == SocialHandler::CurrentGameUID() || RefuseFriendRequest()) return;
    if (const auto community = CommunitySystem::Get()) community->NetSend_AddFriend(uid, done);
}

void VisitFromCell(uint32_t uid) {
    const auto community = CommunitySystem::Get();
    // A visit to the field already on show ends here, before any popup is closed.
    if (!community || uid == community->currWorldGameUID) return;
    const auto row =
        Framework::GetTable<GameRule_ConstantTable>()->GetConstantData(eConstantType::Community_Friend_Visit_Bool);
    // Visits are open only when the constant is exactly 1; a lacking row counts as closed.
    if (!row || row->val != 1) return CellNotice("UICommonUpdate");
    // The popups, this window among them, are closed before the visit is requested, and only once
    // the checks above have passed.
    if (const auto windows = GlobalPopupManager::Inst()) windows->AllPopupClose();
    community->NetSend_VisitFriend(uid, {});
}

}  // namespace Game
