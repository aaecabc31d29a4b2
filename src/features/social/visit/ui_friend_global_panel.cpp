/*
 * Fills the panel with the visited player and the player's own friends, and carries out the trip
 * home. OnEnable fetches the systems and tables, and UpdateUI then copies the visit response and
 * the friend list into the widgets. UpdateUI is also the callback of the list cells and of friend
 * requests, so their changes come back through one path. The way home runs from OnClickBtnMyHome
 * through WaitMyHome and GoHome to ReturnHome, and ends in FinishHome once the guest book request
 * has succeeded or failed.
 */
#include "features/social/visit/ui_friend_global_panel.h"

#include "bootstrap/account/social_handler.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_hud_part.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "features/social/profile/ui_friend_profile_window.h"
#include "features/social/profile/ui_profile_pic.h"
#include "features/social/tables/thumbnail_tables.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/friend_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Runs after the guest book request has ended either way. The loading window goes last, so that it
// covers the generating of the objects, the HUD switch and the camera reset. A missing system
// skips only its own step.
void FinishHome(Action<> switchHuds) {
    if (const auto map = MapExpandManager::Get()) map->GenerateObjectMyHome();
    // An empty action is allowed and leaves the HUDs as they are.
    if (switchHuds) switchHuds();
    if (const auto cameras = Framework::GetGameSystem<FieldCameraSystem>(); cameras && cameras->customCamera) {
        cameras->customCamera->ChangeDefaultValue();
    }
    if (const auto loading = LoadingManager::Instance()) loading->HideFriendLoadingWindow();
}

}  // namespace

void ReturnHome(const Action<>& switchHuds) {
    const auto community = CommunitySystem::Get();
    if (!community || !GameNetworkSystem::Get()) return;
    // Set before the request goes out, so that code reading it from now on, such as
    // OpenProfileWindow, already means the player's own world.
    community->currWorldGameUID = SocialHandler::CurrentGameUID();
    const uint32_t own = static_cast<uint32_t>(community->currWorldGameUID);
    // One action serves both outcomes, as the reply's callback and as the failureAction. It holds
    // its own copy of switchHuds, because the reply may come after the caller's reference has
    // ended.
    const Action<> finish{community.Get(), [switchHuds] { FinishHome(switchHuds); }};
    // Whatever the network's popup decides about the guest book, the player is home and must see it.
    QueuePacket<GuestBookListSendPacket>(own, 1, finish)->failureAction = finish;
}

// ---------------------------------------------------------------------------------------------------------------
// A friend in the list

NEROVA_DESCRIBE(UIItemFriend, FIELDS(profilePic, worldNameText), METHODS(OnClickBtnItem));
NEROVA_COMPONENT(UIItemFriend);

// Takes one entry of the list that UpdateUI built. A value of another type, or one without a
// friend, changes nothing in the cell.
void UIItemFriend::ScrollCellContent(const Value& value) {
    const auto record = value.TryGet<UIItemInfo>();
    if (!record || !record->friendInfo) return;
    communitySystem = CommunitySystem::Get();
    userDB = UserDB();
    // OnClickBtnItem reads this copy later, so it is stored even when the picture row below is not
    // found.
    uiItemData = *record;
    const auto& info = *uiItemData.friendInfo;
    // Without a picture row nothing is set, the name included.
    if (ProfilePictureSprite(info.profileid())) {
        ShowPlayerPicture(profilePic, info);
        worldNameText->SetText(info.name());
    }
}

void UIItemFriend::OnClickBtnItem() {
    const auto card = ShowWindow<UIFriendProfileWindow>();
    if (!card) return;
    // All three fields are set before UpdateUI draws the card, so that none of them keeps a value
    // from an earlier use of the window.
    card->friendInfo = uiItemData.friendInfo;
    card->friendData = nullptr;
    card->isMyAccount = false;
    card->UpdateUI();
    if (uiItemData.updateAction) {
        // The callback holds its own copy of the action, because uiItemData changes when the cell
        // is filled with another friend. For the panel's cells it runs UpdateUI, so the list is
        // built anew once the card is hidden.
        const Action<> refresh = uiItemData.updateAction;
        card->SetHidePopupAction({this, [refresh](Handle<PopupUI>) { refresh(); }});
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The panel

NEROVA_DESCRIBE(UIFriendGlobalPanel,
                FIELDS(ProfilePic, worldNameText, gameUIDText, friendCountText, addFriendBtn, emptyMessage,
                       recentGuestAnimator, uiFriendItemScroll, m_txtLikeCnt),
                METHODS(OnClickBtnProfile, OnClickBtnGuestBook, OnClickBtnAddFriend, OnClickBtnLike,
                        OnClickBtnOpenGuestList, OnCilckBtnCloseGuestList, OnClickBtnMyHome));
NEROVA_COMPONENT(UIFriendGlobalPanel);

// Must have run before UpdateUI can draw. Without the community system or the user database
// UpdateUI gives up, while a missing table costs only the picture or the friend limit.
void UIFriendGlobalPanel::OnEnable() {
    communitySystem = CommunitySystem::Get();
    thumbNailTable = Framework::GetTable<ThumbNailTable>();
    userDB = UserDB();
    levelTable = Framework::GetTable<ExpLevelTable>();
}

void UIFriendGlobalPanel::UpdateUI() {
    const auto community = communitySystem;
    if (!community || !community->netFriendVisitResponse || !userDB) return;
    const auto& visited = community->netFriendVisitResponse->account();
    const auto model = userDB->communityDataModel;
    gameUIDText->SetText(LocalString::Get("UiUserInfoUserID", visited.gameuid()));
    worldNameText->SetText(visited.worldname());
    // A missing table or row gives a null sprite, and the uid, frame and level are still passed
    // on.
    const auto picture = thumbNailTable ? thumbNailTable->GetData(static_cast<int16_t>(visited.profileid())) : nullptr;
    ProfilePic->SetData(visited.gameuid(), picture ? NN::GUI::GetIconSprite(picture->tableData.Icon) : nullptr,
                        static_cast<int16_t>(visited.frameid()), visited.level(), 0);

    std::vector<UIItemFriend::UIItemInfo> cells;
    for (const auto& info : model->FriendList()) cells.push_back({info, {this, &UIFriendGlobalPanel::UpdateUI}});
    // The old cells go before the new items and their count are set, and the refill comes after
    // both because it works from them. Progress 0 puts the list back at its start.
    uiFriendItemScroll->ClearCells();
    uiFriendItemScroll->SetItems(cells);
    uiFriendItemScroll->SetTotalCount(static_cast<int>(cells.size()));
    uiFriendItemScroll->RefillCells();
    uiFriendItemScroll->SetProgress(0);

    // The button shows only while the visited uid is not among the player's friends.
    addFriendBtn->SetActive(model->GetFriend(visited.gameuid()) == nullptr);
    // The limit follows the player's own level, not the visited player's. With 12 friends and a
    // maxFriendNum of 30 the text is "12/30"; without a level row it is "12/0".
    const auto levelRow = levelTable ? levelTable->GetExpLevelData(userDB->account->userLv) : nullptr;
    friendCountText->SetText(STD::Format("{0}/{1}", model->FriendList().size(), levelRow ? levelRow->maxFriendNum : 0));
    emptyMessage->SetActive(cells.empty());
    if (const auto friends = FriendEntitySystem::Get()) {
        for (const auto& pollutant : friends->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
            if (const auto hud = pollutant->pollutionHudPart()) hud->UpdateHudData();
        }
    }
    UpdateUI_LikeCount();
}

// Redraws the count alone, without rebuilding the friend list as UpdateUI does.
void UIFriendGlobalPanel::UpdateUI_LikeCount() {
    if (!userDB) return;
    const auto model = userDB->communityDataModel;
    m_txtLikeCnt->SetText(STD::Format("{0}/{1}", model->GetAlreadyTotalLikeCnt(), model->GetMaxLikeCnt()));
}

void UIFriendGlobalPanel::OpenProfileWindow(int tab) {
    const auto community = communitySystem;
    if (!community) return;
    // Read once and captured by value, so both requests concern the same player even if the
    // current world changes before the first reply.
    const uint32_t target = static_cast<uint32_t>(community->currWorldGameUID);
    const Handle<CommunitySystem> system = community;
    // The steps form a chain: the guest book list, then the user's detail in its callback, then
    // the window in the callback of that. The handle is tested again in between, because the
    // system may be gone when the first reply comes.
    community->NetSend_GuestBookList(
        target, 1, {this, [system, target, tab] {
                        if (!system) return;
                        system->NetSend_GetUserDetail(
                            target, {system.Get(), [tab] { ShowWindow("UIAccountProfileWindow", {tab}); }});
                    }});
}

void UIFriendGlobalPanel::OnClickBtnProfile() {
    OpenProfileWindow(1);
}

void UIFriendGlobalPanel::OnClickBtnGuestBook() {
    OpenProfileWindow(0);
}

void UIFriendGlobalPanel::OnClickBtnAddFriend() {
    const auto community = communitySystem;
    // A true result of RefuseFriendRequest ends the click before anything is sent. As the
    // callback, UpdateUI looks the uid up again and hides the button if it is now a friend.
    if (!community || !community->netFriendVisitResponse || RefuseFriendRequest()) return;
    community->NetSend_AddFriend(community->netFriendVisitResponse->account().gameuid(),
                                 {this, &UIFriendGlobalPanel::UpdateUI});
}

void UIFriendGlobalPanel::OnClickBtnLike() {
    if (!userDB) return;
    const auto model = userDB->communityDataModel;
    // With 4 of 5 likes given the window opens; at 5 of 5 the player gets the notice instead.
    if (model->GetAlreadyTotalLikeCnt() < model->GetMaxLikeCnt()) {
        ShowWindow("UIThumbsWindow");
        return;
    }
    if (const auto bus = UIBus()) {
        bus->Send_Event_TextNoti(nullptr, Vector3(0, 1, 0), LocalString::Get("AlertMessageFriendVisitVoteMaxCountDesc"),
                                 30);
    }
}

void UIFriendGlobalPanel::OnClickBtnOpenGuestList() {
    if (recentGuestAnimator) recentGuestAnimator->SetTrigger("Open");
}

void UIFriendGlobalPanel::OnCilckBtnCloseGuestList() {
    if (recentGuestAnimator) recentGuestAnimator->SetTrigger("Close");
}

void UIFriendGlobalPanel::OnClickBtnMyHome() {
    if (const auto windows = GlobalPopupManager::Inst()) windows->AllPopupClose();
    StartRoutine(WaitMyHome({this, &UIFriendGlobalPanel::GoHome}));
}

void UIFriendGlobalPanel::GoHome() {
    // This action becomes the HUD step of FinishHome, so the HUDs change only after the request
    // has ended and the home objects are generated.
    ReturnHome({this, [] {
                    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(true);
                    // The friend pool hears no HUD event, so it goes off here as on the menu's way home: both
                    // ways home leave the same HUDs on.
                    if (const auto friendHuds = Framework::GetGameSystem<FriendHudSystem>())
                        friendHuds->HudOnOff(false);
                }});
}

Routine UIFriendGlobalPanel::WaitMyHome(Action<> continuation) {
    // Shown before the wait, so that the window can reach the screen before the continuation
    // starts its work. FinishHome hides it again.
    if (const auto loading = LoadingManager::Instance()) loading->ShowFriendLoadingWindow();
    co_await EndOfFrame();
    if (continuation) continuation();
}

}  // namespace Game
