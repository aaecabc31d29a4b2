/*
 * Answers the menu buttons of the main screen and sets the marks drawn on them. A button opens its
 * window at once, passes a menu event to the input system, or sends requests whose success
 * callbacks open the window later. The marks are worked out afresh from the player models and the
 * notification system on each refresh call, so they change only when something calls a refresh
 * after the data has changed. UpdateUI and OpenProfile share the stored guest book number: the
 * first compares it with the front entry, the second advances it when the profile window closes.
 */
#include "mainscreen/page/ui_global_panel.h"

#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "features/social/profile/ui_profile_pic.h"
#include "features/social/visit/ui_friend_global_panel.h"
#include "platform/device/preferences.h"
#include "platform/scene/describe.h"
#include "ui/window/loading/loading_manager.h"

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/events/models/attendance_data_model.h"
#include "features/events/models/game_day.h"
#include "features/events/noti/noti_point_system.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/windows/result/reward_result.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/windows/quest/ui_field_menu_quest.h"
#include "features/social/models/community_data_model.h"
#include "features/social/models/mail_data_model.h"
#include "features/social/models/ranking_data_model.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/logger.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/event_packets.h"
#include "platform/assets/asset_bundle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"
#include "platform/text/date_time.h"
#include "protocol/messages/Friend.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

// Parks the capture image far away from its shown place. ClickScreenShot brings it back by setting
// the local position to zero, so the node itself stays active.
constexpr Vector3 kHiddenCapture{-1000, -1000, -1000};
// Every Notice uses this size, so changing it also alters the delivery message of
// OnClickBtnCreation, not just the lock messages.
constexpr float kLockNoticeSize = 50;
// Times the fade alone; the one-second hold before it is set separately in FadeCapture.
constexpr float kCaptureFadeSeconds = 1;
constexpr int kOptionTestRecipe = 3;

// Translates the key and posts the text on the UI bus. Without a bus the message is dropped
// silently, so no caller may depend on it having been shown.
void Notice(const std::string& key, const Vector3& position = Vector3(0)) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, position, LocalString::Get(key), kLockNoticeSize);
}

}  // namespace

// The lists repeat the member names exactly as the class spells them, so renaming a field or a
// button method means changing it here too.
NEROVA_DESCRIBE(UIGlobalPanel,
                FIELDS(creation_Newmark, shop_Newmark, m_goMaillNewIcon, m_goAchievementRedIcon, m_cUIFieldMenuQuest,
                       m_goMenuEtcRedPoint, m_goMenuEtcNewPoint, m_goRankRedDot, uiProfilePic, guestBookNoti,
                       CameraLockState, TouchLockState, CapturedImage, m_animHighlightRecipe, m_animHighlightEtc,
                       m_animHighlightObjMng, m_animHighlightDeco, m_animHighlightExpedition),
                METHODS(OnClickBtnEtc, OnClickBtnCreation, OnClickBtnMake, OnClickBtnWorldMap, OnClickBtnPhoto,
                        OnClickBtnCameraLock, OnClickBtnTouchLock, OnClickBtnOption, OnClickBtnMail, ClickScreenShot,
                        OnClickBtnMapSave, OnClickBtnFishBook, OnClickBtnFaceBook, OnClickBtnFaceBookFriend,
                        OnClickBtnMyHome, OnClickBtnRecipe, OnClickMainManu, OnClickShopMenu, OnClickAchievement,
                        OnClickBtnCommunity, OnClickBtnProfile, OnClickBtnRanking, OnClickBtnEvent));
NEROVA_COMPONENT(UIGlobalPanel);

// Prepares everything the screenshot needs, because ClickScreenShot writes to the texture without
// checking that it exists.
void UIGlobalPanel::_OnAwake() {
    if (CapturedImage) {
        CapturedImage->GetNode()->SetLayer(Layers::NameToLayer("Default"));
        CapturedImage->GetNode()->SetLocalPosition(kHiddenCapture);
    }
    tileControlsystem = Framework::GetGameSystem<TileControlSystem>();
    camera = Camera::Main();
    resWidth = Screen::Width();
    resHeight = Screen::Height();
    // One reading of the screen size feeds the shown image, the texture and, through the texture,
    // rec. On a 1920 by 1080 screen all of them hold 1920 by 1080, and the capture is drawn
    // undistorted because the image and the texture agree.
    captureRect = Vector2(static_cast<float>(resWidth), static_cast<float>(resHeight));
    screenShot = MakeRef<Texture>(resWidth, resHeight);
    rec = Rect{0, 0, static_cast<float>(screenShot->Width()), static_cast<float>(screenShot->Height())};
}

// Fills the cached systems before the listeners are added, and starts the search for the quest
// building last; that search may take many frames and does not hold up the start.
void UIGlobalPanel::_OnStart() {
    uiEventInteractiveSystem = UIBus();
    userDB = UserDB();
    gameUserInputSystem = InputHub();
    userAccountSystem = UserAccountSys();
    m_cNotiPointSystem = NotiPointSystem::Get();
    _AddEventListener();
    StartRoutine(FindQuestBuilding());
}

// Both locks live outside this object, one in the input settings and one in a static value, so the
// marks are read again whenever the panel is enabled.
void UIGlobalPanel::_OnEnable() {
    SetLockMarks();
}

// Must stay the mirror image of _OnRemoveEventListener: whatever is added here has to be removed
// there with the same object and method.
void UIGlobalPanel::_OnAddEventListener() {
    m_Replies.Listen(this, &UIGlobalPanel::OnAttendanceInfo);
    if (const auto events = UIEvents()) events->Event_CheckGlobalPanelNoti.Add(this, &UIGlobalPanel::CheckNoti);
}

void UIGlobalPanel::_OnRemoveEventListener() {
    m_Replies.StopAll();
    if (const auto events = UIEvents()) events->Event_CheckGlobalPanelNoti.Remove(this, &UIGlobalPanel::CheckNoti);
}

// Looks once per frame until the building entity exists, then sets the marks for the first time.
// The entity system may itself be absent in early frames, which simply costs another turn of the
// loop.
Routine UIGlobalPanel::FindQuestBuilding() {
    while (!structureEntity) {
        if (const auto entities = FieldEntities()) {
            if (const auto found = entities->FindEntityByName(eEntityType::Building, "NameBuildingQuest01")) {
                // If the entity is found but is not a StructureEntity, the handle stays empty and
                // the search goes on in the next frame.
                structureEntity = found.As<StructureEntity>();
            }
        }
        co_await NextFrame();
    }
    CheckNoti();
}

// Derives both marks from the current lock state instead of toggling them, so it can be called at
// any time. The camera mark is inverted: it shows while multi-touch is disabled.
void UIGlobalPanel::SetLockMarks() {
    if (CameraLockState) CameraLockState->SetActive(!Input::MultiTouchEnabled());
    if (TouchLockState) TouchLockState->SetActive(*ms_IsTouchBlock);
}

// ---------------------------------------------------------------------------------------------------------------
// Marks

void UIGlobalPanel::CheckNoti() {
    // Starts from false, so a missing mail model or an empty mail list switches the icon off
    // instead of leaving its last state.
    bool anyNew = false;
    if (const auto mails = UserDB()->m_cMailModel) {
        // One new mail is enough; after the first hit the remaining entries cannot change the
        // result. Empty entries are skipped.
        for (const auto& mail : mails->m_dicMails.Values()) anyNew = anyNew || (mail && mail->isNew);
    }
    if (m_goMaillNewIcon) m_goMaillNewIcon->SetActive(anyNew);
    if (m_goAchievementRedIcon) {
        const auto marks = NotiPointSystem::Get();
        // A missing notification system counts as nothing to show, here and in CheckNotiEtc.
        m_goAchievementRedIcon->SetActive(marks &&
                                          marks->IsOnNotiRedPoint(Define_UI::eNotiRedPoint::RewardableAchievement));
    }
    // Passes the refresh on to the counters window, so one Event_CheckGlobalPanelNoti also updates
    // the attendance and side menu dots there.
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto counters = page->GetUserDataWindow()) counters->CheckRedDot();
    }
}

// Separate from CheckNoti and not reached by its event, so the two marks of the Etc button need
// their own call.
void UIGlobalPanel::CheckNotiEtc() {
    const auto marks = NotiPointSystem::Get();
    if (m_goMenuEtcNewPoint)
        m_goMenuEtcNewPoint->SetActive(marks && marks->IsOnNotiNewPoint(Define_UI::eNotiNewPoint::EtcPeace));
    if (m_goMenuEtcRedPoint)
        m_goMenuEtcRedPoint->SetActive(marks && marks->IsOnNotiRedPoint(Define_UI::eNotiRedPoint::EtcPeace));
}

// The unlock number is read as a count: anything above zero shows the mark, while zero or a
// missing account system hides it.
void UIGlobalPanel::CheckCreationNewMark() {
    const auto accounts = UserAccountSys();
    if (creation_Newmark) creation_Newmark->SetActive(accounts && accounts->GetUnlockInfo("UnlockFish") > 0);
}

// Adds up three unlock counts, since houses, factories and farms share one shop button. With 0, 2
// and 0 the sum is 2 and the mark shows; it goes out only when the sum is back at zero.
void UIGlobalPanel::CheckShopNewMark() {
    const auto accounts = UserAccountSys();
    const int unlocked = accounts ? accounts->GetUnlockInfo("UnlockHouse") + accounts->GetUnlockInfo("UnlockFactory") +
                                        accounts->GetUnlockInfo("UnlockFarm")
                                  : 0;
    if (shop_Newmark) shop_Newmark->SetActive(unlocked > 0);
}

// Refreshes the profile picture, the guest book mark and the ranking mark. The counters window
// calls this after experience or level changes, because the picture also carries level and
// experience.
void UIGlobalPanel::UpdateUI() {
    if (const auto pic = uiProfilePic) {
        const auto account = UserAccount();
        pic->SetData(SocialHandler::CurrentGameUID(), ProfilePictureSprite(account->profileID), account->frameID,
                     account->userLv, account->userExp);
    }
    // While blockProfileNoti is set the guest book mark keeps its last state; the other two parts
    // are refreshed regardless.
    if (!blockProfileNoti && guestBookNoti) {
        const auto community = UserDB()->communityDataModel;
        const auto handler = SocialHandler::Instance();
        bool unread = false;
        if (community && handler && !community->GuestBookList().empty()) {
            // The front of the list is taken as the newest entry. With a stored number of 40 and a
            // front entry of 42 the mark shows; once OpenProfile has stored 42 the comparison is
            // 42 < 42 and it goes out.
            unread = handler->lastBBSSeq < community->GuestBookList().front()->seq();
        }
        guestBookNoti->SetActive(unread);
    }
    // Either ranking with an uncollected earlier reward is enough. Until the ranking model exists
    // the dot is left untouched.
    if (const auto ranks = UserDB()->m_cRankingDataModel; ranks && m_goRankRedDot) {
        m_goRankRedDot->SetActive(ranks->IsPrevRewardCollectable(eRankType::Decoration) ||
                                  ranks->IsPrevRewardCollectable(eRankType::Pollutant));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Buttons

void UIGlobalPanel::OnClickBtnEtc() {
    ShowWindow("UIETCManageWindow");
}

// A fish ID other than zero means a delivery is under way, and that takes over the button: it is
// either opened or answered with the remaining-time message, and the creation menu stays closed
// until the ID is zero again.
void UIGlobalPanel::OnClickBtnCreation() {
    const auto delivery = UserHouse()->user_FishDeliveryData;
    if (delivery->fishID != 0) {
        // The time is compared with the server's clock, so changing the clock of the device does
        // not bring the delivery forward.
        if (ServerNow() >= delivery->deliveryTime) {
            if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) creation->ReqDeliveryFishOpen();
        } else {
            // The offset is relative to the GUI camera. With the camera at (10, 20, 0) the message
            // appears at (10, -130, 0); without a camera the plain offset is used.
            Vector3 position(0, -150, 0);
            if (const auto system = Framework::GetSystem<GUICameraSystem>(); system && system->guiCamera) {
                position += system->guiCamera->Position();
            }
            Notice("AlertPopupFishRecipeTimeRemaining", position);
        }
        return;
    }
    if (const auto input = InputHub()) input->Send_MenuBtnEvent(Define_UI::eMenu::FishCreation);
}

// Unlike OnClickBtnCreation, an unfinished delivery does not block this button: the recipe window
// opens as if there were none. Only a finished delivery is opened first.
void UIGlobalPanel::OnClickBtnRecipe() {
    const auto delivery = UserHouse()->user_FishDeliveryData;
    if (delivery->fishID != 0 && delivery->deliveryTime < ServerNow()) {
        if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) creation->ReqDeliveryFishOpen();
        return;
    }
    ShowWindow("UIRecipeSelectWindow");
}

void UIGlobalPanel::OnClickBtnMake() {
    if (const auto input = InputHub()) input->Send_MenuBtnEvent(Define_UI::eMenu::Shop);
}

// Runs the expedition timeline once the expedition is unlocked. Before that, or with no account
// system, it explains the unlock condition in a tooltip attached to the button.
void UIGlobalPanel::OnClickBtnWorldMap() {
    if (const auto accounts = UserAccountSys(); accounts && accounts->IsExpeditionOpen()) {
        if (NerovaMainManager::Inst) NerovaMainManager::Inst->ShowExpeditionStartTimeline(true);
        return;
    }
    // The button is found by its path below this node, so moving or renaming it in the template
    // ends in the logged error and no tooltip.
    const Handle<Node> button = GetNode()->Find("UIRoot/BottomRightBtns/Btn_Expedition");
    if (!button) {
        Logger::Error("Cant find Btn_WorldMap");
        return;
    }
    if (const auto tooltip = ShowWindow("UIToolTipPopupWindow").As<UIToolTipPopupWindow>()) {
        tooltip->SetData(button, eToolTipType::Normal, "", LocalString::Get("AlertPopupExpeditionOpenConditionDesc"));
    }
}

void UIGlobalPanel::OnClickBtnPhoto() {
    // Popups are closed before watch mode starts, so none of them is left open over the view.
    if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->SetWatchMode(true, false);
}

// The lock is the input setting itself, with no copy kept here. If multi-touch was on, the local
// value becomes false, the setting goes off, the mark appears and the locked message is shown.
void UIGlobalPanel::OnClickBtnCameraLock() {
    const bool multiTouch = !Input::MultiTouchEnabled();
    Input::SetMultiTouchEnabled(multiTouch);
    SetLockMarks();
    Notice(multiTouch ? "AlertMessageUnlockedTwoTouch" : "AlertMessageLockedTwoTouch");
}

void UIGlobalPanel::OnClickBtnTouchLock() {
    *ms_IsTouchBlock = !*ms_IsTouchBlock;
    // Has to follow the toggle, because SetLockMarks reads the static value and would otherwise
    // show the old state.
    SetLockMarks();
    Notice(*ms_IsTouchBlock ? "AlertMessageLockedTouchDeco" : "AlertMessageUnlockedTouchDeco");
}

Routine UIGlobalPanel::StartDownload() {
    // Reading the file stands for the download; it ends in a later frame, as a download would.
    co_await NextFrame();
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(developmentBundlePath);
    // An unreadable or absent file ends the routine quietly, before anything is opened.
    if (!bundle) co_return;
    const Handle<Node> found = bundle->LoadTemplate("UISocialWindow");
    const Handle<PopupUI> window = found ? found->GetComponent<PopupUI>() : nullptr;
    if (const auto manager = GlobalPopupManager::Inst(); manager && window) manager->ShowPopup(window);
    // Reached whether or not the window was found, so a bundle that was loaded is also unloaded.
    // It comes after ShowPopup because the window is taken from this bundle.
    bundle->Unload(false);
}

// The bundle cache is a folder on the device, ready from the start.
Routine UIGlobalPanel::LoadAssetBundle() {
    co_return;
}

void UIGlobalPanel::OnClickBtnOption() {
    // A developer's test of the result window: nothing reaches the server.
    UserHouse()->Add_Recipe(kOptionTestRecipe, 1, true);
    RewardMap rewards;
    // The outer key is the kind of reward and the inner key the recipe, so this reads as one piece
    // of recipe 3, matching what Add_Recipe was given.
    rewards.Get(eItemResult::RecipePiece)[kOptionTestRecipe] = 1;
    ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(rewards), eResultOpenType::Adventure});
}

void UIGlobalPanel::OnClickBtnMail() {
    ShowWindow("UIMailManageWindow");
}

// Renders the camera, copies the pixels into the prepared texture, shows the result as a sprite
// and starts the fade. Without a cached camera, Display::Capture receives null.
void UIGlobalPanel::ClickScreenShot() {
    const Bitmap picture = Display::Capture(camera ? &*camera : nullptr);
    // The picture is opaque, like the screen it was read from, and cut to the size taken at creation.
    Bitmap area(screenShot->Width(), screenShot->Height());
    // Each loop stops at the smaller of the two sizes, so neither bitmap is indexed outside its
    // bounds. For a 1920 by 1080 texture and a 1280 by 720 capture, 720 rows of 1280 pixels are
    // copied.
    for (int row = 0; row < std::min(area.height, picture.height); ++row) {
        for (int column = 0; column < std::min(area.width, picture.width); ++column) {
            area.At(column, row) = picture.At(column, row);
            area.At(column, row).a = 255;
        }
    }
    screenShot->Write(0, 0, area);
    resultSrptie = MakeRef<Sprite>("ScreenShot", screenShot);
    // The sprite is already stored at this point; only showing it needs the image. FadeCapture
    // uses the image without a check and relies on this return.
    if (!CapturedImage) return;
    RectTransform::Of(CapturedImage->GetNode())->SetSize(captureRect);
    CapturedImage->SetSprite(resultSrptie);
    CapturedImage->GetNode()->SetLocalPosition(Vector3(0));
    StartRoutine(FadeCapture());
}

// Holds the picture for a second, sends the FreeView menu event, then lowers the opacity frame by
// frame.
Routine UIGlobalPanel::FadeCapture() {
    co_await Seconds(1);
    if (const auto input = InputHub()) input->Send_MenuBtnEvent(Define_UI::eMenu::FreeView);
    float elapsed = 0;
    while (elapsed < kCaptureFadeSeconds) {
        elapsed += Time::DeltaTime();
        // After 0.25 seconds the opacity is 0.75. The last frame usually overshoots, for example
        // to 1.02, and the clamp turns the resulting -0.02 into 0.
        CapturedImage->SetAlpha(std::clamp(1 - elapsed / kCaptureFadeSeconds, 0.0f, 1.0f));
        co_await NextFrame();
    }
}

void UIGlobalPanel::OnClickBtnMapSave() {
    // The map's data collection is a developer's hook that does nothing.
    if (tileControlsystem) tileControlsystem->CollectMapData();
}

void UIGlobalPanel::OnClickBtnFishBook() {
    ShowWindow("UIFishBookWindow");
}

void UIGlobalPanel::OnClickBtnFaceBook() {
    if (const auto handler = SocialHandler::Instance()) handler->FacebookLogIn();
}

void UIGlobalPanel::OnClickBtnFaceBookFriend() {
    if (const auto handler = SocialHandler::Instance()) handler->GetFacebookFriend();
}

void UIGlobalPanel::OnClickBtnMyHome() {
    StartRoutine(WaitMyHome());
}

// Shows the loading window, lets the frame finish so that it can be drawn, and only then starts
// the return home. The callback swaps the HUDs: the player's own on, the friend's off.
Routine UIGlobalPanel::WaitMyHome() {
    if (const auto loading = LoadingManager::Instance()) loading->ShowFriendLoadingWindow();
    co_await EndOfFrame();
    ReturnHome({this, [] {
                    if (const auto huds = Framework::GetGameSystem<HudSystem>()) huds->HudOnOff(true);
                    if (const auto friendHuds = Framework::GetGameSystem<FriendHudSystem>())
                        friendHuds->HudOnOff(false);
                }});
}

void UIGlobalPanel::OnClickMainManu() {
    ShowWindow("UIObjectManageWindow");
}

void UIGlobalPanel::OnClickShopMenu() {
    ShowWindow("UIObjectShopWindow", {1});
    const auto account = UserAccount();
    // Set after the window has been asked to open, so the earlier value is still in place during
    // ShowWindow. Afterwards the present points become the new basis for comparison.
    account->userPrevDecoPoint = account->userDecoPoint;
}

void UIGlobalPanel::OnClickAchievement() {
    ShowWindow("UIAchievementWindow");
}

// Chains the friend list, the recommended friends if they have not been fetched yet, and finally
// the window.
void UIGlobalPanel::OnClickBtnCommunity() {
    const auto community = CommunitySystem::Get();
    if (!community) return;
    // Each request goes out once the one before has succeeded, so a refusal anywhere opens nothing.
    const Handle<CommunitySystem> system = community;
    community->NetSend_FriendList({this, [this, system] {
                                       // The reply comes in a later frame, when the community
                                       // system may be gone, so the handle is tested again.
                                       if (!system) return;
                                       const Action<> open{this, [] { ::Game::ShowWindow("UICommunityWindow"); }};
                                       // Recommended friends are requested only for the first
                                       // refresh. After that the window opens directly from the
                                       // friend list reply.
                                       if (system->IsFirstRecommendFriendRefresh()) {
                                           system->NetSend_RecommendFriendList(open);
                                       } else {
                                           open();
                                       }
                                   }});
}

void UIGlobalPanel::OnClickBtnProfile() {
    const auto community = CommunitySystem::Get();
    if (!community) return;
    // Taken once and captured, so both requests ask about the same player even if currWorldGameUID
    // changes while the first is on its way.
    const uint32_t shown = static_cast<uint32_t>(community->currWorldGameUID);
    const Handle<CommunitySystem> system = community;
    community->NetSend_GuestBookList(shown, 1, {this, [this, system, shown] {
                                                    if (!system) return;
                                                    system->NetSend_GetUserDetail(shown,
                                                                                  {this, [this] { OpenProfile(); }});
                                                }});
}

// Opens the profile and leaves the rest to its hide action, so guest book entries count as read
// when the window closes, not when it opens.
void UIGlobalPanel::OpenProfile() {
    const auto window = ::Game::ShowWindow("UIAccountProfileWindow", {0});
    if (!window) return;
    window->SetHidePopupAction({this, [this](Handle<PopupUI>) {
                                    // The newest entry seen counts as read.
                                    const auto model = UserDB()->communityDataModel;
                                    const auto handler = SocialHandler::Instance();
                                    if (handler && model && !model->GuestBookList().empty() &&
                                        model->GuestBookList().front()->seq() > handler->lastBBSSeq) {
                                        // Only a higher number gets here, so the stored value
                                        // never moves backwards. It is saved under a key holding
                                        // the game UID, which keeps accounts on the same device
                                        // apart: for UID 77 the key is lastBBSSeq77.
                                        handler->lastBBSSeq = model->GuestBookList().front()->seq();
                                        Preferences::SetInt(
                                            "lastBBSSeq" + std::to_string(SocialHandler::CurrentGameUID()),
                                            handler->lastBBSSeq);
                                    }
                                    // Must be cleared before UpdateUI, which skips the guest book
                                    // mark while the flag is set. Both lines run even when there
                                    // was nothing new to read.
                                    blockProfileNoti = false;
                                    UpdateUI();
                                }});
}

void UIGlobalPanel::OnClickBtnRanking() {
    ShowWindow("UIRankingWindow");
}

void UIGlobalPanel::OnClickBtnEvent() {
    ShowWindow("UIEventListWindow");
}

// ---------------------------------------------------------------------------------------------------------------
// Attendance

void UIGlobalPanel::OnAttendanceInfo(const Ref<AttendanceInfoRecvPacket>& reply) {
    // Copies the reply into the shared model before deciding on a window, so the calendar finds
    // current values when it opens. The server's flags are numbers, and only 1 counts as true.
    const auto model = UserDB()->m_cAttendanceDataModel;
    model->m_isCheckYesterday = reply->Yesterday == 1;
    // Both flags start as false because the code below only sets them for a positive tick value; a
    // value of zero, or below, leaves them false.
    model->m_isCheckToday = false;
    model->m_isCheckContinuous = false;
    model->m_isGetContinuousReward = reply->ContinueReward == 1;
    model->m_nContinuousOrder = reply->ContinueOrder;
    model->m_nContinuousCnt = reply->ContinueDay;
    model->m_lLastUpdateTicks = reply->LastUpdateTicks;
    model->m_lLastUpdateTicksContinuous = reply->ContinueLastUpdateTick;

    // Whole game dates are compared: a check a month ago on the same day of the month is not today's.
    const int refreshHour = GameConstant(eConstantType::Contents_Refresh_Time);
    const DateTime today = GameDate(ServerNow(), refreshHour);
    if (reply->LastUpdateTicks > 0) model->m_isCheckToday = GameDate(reply->LastUpdateTicks, refreshHour) == today;
    if (reply->ContinueLastUpdateTick > 0) {
        model->m_isCheckContinuous = GameDate(reply->ContinueLastUpdateTick, refreshHour) == today;
    }

    // On the first day of the month yesterday belongs to the previous month, so it counts as done:
    // with Yesterday at 0 on the 1st the result is still true, on the 2nd it is false.
    const bool yesterdayDone = model->m_isCheckYesterday || today.Day() == 1;
    // The calendar is skipped only when an automatic check finds all three conditions met; the
    // quest list is requested instead. With m_isNeedCheckAutoOpen unset the calendar opens
    // whatever the flags say.
    if (reply->m_isNeedCheckAutoOpen && yesterdayDone && model->m_isCheckToday && model->m_isCheckContinuous) {
        if (const auto quests = QuestSystem::Get()) quests->ReqQuestList();
        return;
    }
    ShowWindow("UICalendarWindow");
}

}  // namespace Game
