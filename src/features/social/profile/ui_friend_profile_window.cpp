/*
 * Draws the profile card of one player and runs its visit, add and delete buttons, next to shared
 * helpers that turn gender, age and greeting into text or icons. The card has three possible
 * sources: the player's own account, a friend entry or a visited player's record. Each setter
 * keeps one source, clears the others and calls UpdateUI, which copies it into common locals,
 * stores its gameUID and fills the widgets. The button handlers act on that stored gameUID, so a
 * source has to be set first. Add and delete also pass UpdateUI as their callback, so the card is
 * redrawn from the friend list as it then stands.
 */
#include "features/social/profile/ui_friend_profile_window.h"

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/social/community/community_system.h"
#include "features/social/profile/ui_profile_pic.h"
#include "features/social/tables/thumbnail_tables.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

// Compared with gender values from the account and from received data, so these numbers must stay
// in step with both.
constexpr int kGenderMale = 1;
constexpr int kGenderFemale = 2;
constexpr int kIconGenderSecret = 2058;
constexpr int kIconGenderMale = 2059;
constexpr int kIconGenderFemale = 2060;

// A level without a row gives 0, and RefuseFriendRequest then refuses even an empty list, since 0
// >= 0.
int FriendLimit(int level) {
    const auto levels = Framework::RequireTable<ExpLevelTable>();
    const auto row = levels->GetExpLevelData(level);
    return row ? row->maxFriendNum : 0;
}

// Takes text keys, not finished text. Without a popup manager nothing is shown, yet the caller
// still refuses.
void Refuse(const std::string& title, const std::string& body) {
    if (const auto popups = SystemPopupManager::Inst()) {
        popups->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, LocalString::Get(title), LocalString::Get(body));
    }
}

}  // namespace

// True means the request must not be sent and the player has been told why. The list limit is
// tested first, so a player at both limits sees only that message.
bool RefuseFriendRequest() {
    const auto community = UserDB()->communityDataModel;
    // The new friend needs a free place: with a limit of 30, 29 friends pass and 30 are refused.
    if (static_cast<int>(community->FriendList().size()) >= FriendLimit(UserAccount()->userLv)) {
        Refuse("UiPopUpCommunityFriendMaxErrorTitle", "UiPopUpCommunityFriendMaxErrorDesc");
        return true;
    }
    if (community->DailyCount() >= GameConstant(eConstantType::Friend_Daily_Max)) {
        Refuse("UiPopUpCommunityFriendDayMaxErrorTitle", "UiPopUpCommunityFriendDayMaxErrorDesc");
        return true;
    }
    return false;
}

// Any value other than 1 or 2, 0 included, reads as secret. GenderIconID falls back the same way,
// so icon and text agree.
std::string GenderText(int gender) {
    if (gender == kGenderFemale) return LocalString::Get("UIPopupProfileGenderWomanDesc");
    if (gender == kGenderMale) return LocalString::Get("UIPopupProfileGenderManDesc");
    return LocalString::Get("UICommonSecret");
}

int GenderIconID(int gender) {
    if (gender == kGenderFemale) return kIconGenderFemale;
    if (gender == kGenderMale) return kIconGenderMale;
    return kIconGenderSecret;
}

// Age 0 stands for undisclosed: 25 is put into the age text, 0 gives the secret text.
std::string AgeText(int age) {
    return age != 0 ? LocalString::Get("UIPopupProfileAgeDesc", age) : LocalString::Get("UICommonSecret");
}

std::string GreetingOrDefault(const std::string& greeting) {
    return greeting.empty() ? LocalString::Get("UiUserInfoGreetingMessage") : greeting;
}

NEROVA_DESCRIBE(UIFriendProfileWindow,
                FIELDS(profilePic, genderImage, worldNameText, gameUIDText, ageText, friendCountText01,
                       friendCountText02, greetingText, addFriendButton, deleteFriendButton, visitButton,
                       visitBtnDiscover),
                METHODS(OnClickBtnVisit, OnClickBtnAddFriend, OnClickBtnDeleteFriend));
NEROVA_COMPONENT(UIFriendProfileWindow);

void UIFriendProfileWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
    communitySystem = CommunitySystem::Get();
    thumbNailTable = Framework::GetTable<ThumbNailTable>();
    levelTable = Framework::GetTable<ExpLevelTable>();
}

int UIFriendProfileWindow::FriendLimitOf(int level) const {
    const auto row = levelTable ? levelTable->GetExpLevelData(level) : nullptr;
    return row ? row->maxFriendNum : 0;
}

// UpdateUI tests isMyAccount before either pointer, so leaving it set would keep the player's own
// account on the card.
void UIFriendProfileWindow::SetData(const Ref<FriendInfo>& info) {
    friendInfo = info;
    friendData = nullptr;
    isMyAccount = false;
    UpdateUI();
}

void UIFriendProfileWindow::SetData(const Ref<Friend>& visited) {
    friendInfo = nullptr;
    friendData = visited;
    isMyAccount = false;
    UpdateUI();
}

void UIFriendProfileWindow::SetMyAccount() {
    friendInfo = nullptr;
    friendData = nullptr;
    isMyAccount = true;
    UpdateUI();
}

// Without a community system the player counts as being at home.
void UIFriendProfileWindow::UpdateUI() {
    const auto community = communitySystem;
    const bool atHome = !community || community->IsMyField();
    int profileID = 0, frameID = 0, level = 0, exp = 0, gender = 0, age = 0;
    std::string name, greeting;
    if (isMyAccount) {
        const auto account = UserAccount();
        gameUID = static_cast<uint32_t>(SocialHandler::CurrentGameUID());
        profileID = account->profileID, frameID = account->frameID, level = account->userLv, exp = account->userExp;
        name = account->worldName, gender = account->gender, age = account->age, greeting = account->greeting;
        addFriendButton->SetActive(false);
        deleteFriendButton->SetActive(false);
        visitButton->SetActive(false);
    } else if ((atHome || !friendData) && friendInfo) {
        // At home a friend entry wins; away it is used only when no visited record is set.
        gameUID = friendInfo->uid();
        profileID = friendInfo->profileid(), frameID = friendInfo->frameid(), level = friendInfo->lev();
        name = friendInfo->name(), gender = friendInfo->gender(), age = friendInfo->age();
        greeting = friendInfo->greeting();
        visitButton->SetActive(true);
    } else if (friendData) {
        gameUID = friendData->gameuid();
        profileID = friendData->profileid(), frameID = friendData->frameid(), level = friendData->level();
        name = friendData->worldname(), gender = friendData->gender(), age = friendData->age();
        greeting = friendData->greeting();
        visitButton->SetActive(false);
    } else {
        // With no source the card and gameUID stay as they were.
        return;
    }
    const auto model = UserDB()->communityDataModel;
    // For another player exactly one of add and delete shows; the own card has already hidden
    // both.
    if (!isMyAccount) {
        const bool befriended = model->GetFriend(gameUID) != nullptr;
        deleteFriendButton->SetActive(befriended);
        addFriendButton->SetActive(!befriended);
    }
    const bool visiting = community && !community->IsMyField() && community->netFriendVisitResponse;
    // Shows only on the card of the player whose field is being visited. The tests before it
    // guarantee that the response exists when its account is read.
    visitBtnDiscover->SetActive(!isMyAccount && visiting &&
                                community->netFriendVisitResponse->account().gameuid() == gameUID);

    // An unknown picture id passes a null sprite on. Only the own account fills exp, so it stays 0
    // for others.
    const auto picture = thumbNailTable ? thumbNailTable->GetData(static_cast<int16_t>(profileID)) : nullptr;
    profilePic->SetData(gameUID, picture ? NN::GUI::GetIconSprite(picture->tableData.Icon) : nullptr, frameID, level,
                        exp);
    // The gauge is the player's own experience: another player's card shows the level alone.
    if (profilePic->expGauge) {
        if (const Handle<Node> gauge = profilePic->expGauge->GetNode()->Parent()) gauge->SetActive(isMyAccount);
    }
    worldNameText->SetText(name);
    gameUIDText->SetText(LocalString::Get("UiUserInfoUserID", gameUID));
    genderImage->SetSprite(NN::GUI::GetIconSprite(GenderIconID(gender)));
    ageText->SetText(AgeText(age));
    greetingText->SetText(GreetingOrDefault(greeting));
    const std::string count = STD::Format("{0}/{1}", model->FriendList().size(), FriendLimitOf(level));
    friendCountText01->SetText(count);
    friendCountText02->SetText(count);
}

void UIFriendProfileWindow::OnClickBtnVisit() {
    const auto community = communitySystem;
    // Nothing is closed or sent when the player is already in that field.
    if (!community || gameUID == community->currWorldGameUID) return;
    if (const auto windows = GlobalPopupManager::Inst()) windows->AllPopupClose();
    community->NetSend_VisitFriend(gameUID, {});
}

void UIFriendProfileWindow::OnClickBtnAddFriend() {
    const auto community = communitySystem;
    // The null test comes first, so no limit popup appears without a community system. A refusal
    // has shown its own message, so this just returns.
    if (!community || RefuseFriendRequest()) return;
    community->NetSend_AddFriend(gameUID, {this, &UIFriendProfileWindow::UpdateUI});
}

void UIFriendProfileWindow::OnClickBtnDeleteFriend() {
    if (const auto community = communitySystem) {
        community->NetSend_DeleteFriend(gameUID, {this, &UIFriendProfileWindow::UpdateUI});
    }
}

}  // namespace Game
