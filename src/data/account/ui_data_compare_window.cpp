/*
 * Shows the account on this device beside the one the server sent, and reboots the game when the
 * player picks the server's. Open receives the server's data and a game user id, builds a second
 * NetUserData from the local account and sends both through Fill, so the two panels need children
 * of the same names. Showing the data changes nothing in the account.
 */
#include "data/account/ui_data_compare_window.h"

#include <cstdint>

#include "bootstrap/account/game_platform_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/text/date_time.h"

namespace Game {
namespace {

// A missing panel, child or Text is passed over in silence, so a node renamed in the scene simply
// keeps the text it was laid out with.
void SetChildText(const Handle<Node>& panel, const char* name, const std::string& text) {
    const Handle<Node> child = panel ? panel->FindDescendant(name) : nullptr;
    if (const Handle<Text> label = child ? child->GetComponent<Text>() : nullptr) label->SetText(text);
}

}  // namespace

NEROVA_DESCRIBE(UIDataCompareWindow, FIELDS(t_myData, t_serverData), METHODS(OnClickUseServerData));
NEROVA_COMPONENT(UIDataCompareWindow);

void UIDataCompareWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gamePlatformSystem = Framework::GetGameSystem<GamePlatformSystem>();
    gameUserInputSystem = InputHub();
    userDB = UserDB();
}

// Expects the server's data as value 0 and the user id as value 1. Without usable data
// serverUserData keeps what it held, while a missing id becomes 0.
void UIDataCompareWindow::Open(const Values& values) {
    if (values.Has(0)) {
        if (const auto server = values[0].TryGet<Ref<NetUserData>>(); server && *server) serverUserData = **server;
    }
    targetGameUID = values.Has(1) ? values[1].TryGet<uint64_t>().value_or(0) : 0;
    const Ref<AccountModel> account = UserAccount();
    // Starts from an empty record, so a field that is not filled below cannot carry over from an
    // earlier opening.
    myUserData = {};
    myUserData.profileID = account->profileID;
    myUserData.worldName = account->worldName;
    myUserData.level = account->userLv;
    myUserData.exp = account->userExp;
    myUserData.life = account->userLife;
    myUserData.nerovaCash = account->userCash;
    // The device's own clock: this is what the device last knew, not what the server says.
    myUserData.lastUpdatedTimeTick = DateTime::UtcNow().Ticks();
    const auto accounts = UserAccountSys();
    myUserData.fishAmount = static_cast<int16_t>(accounts ? accounts->GetTotalFishCount() : 0);
    Fill(t_myData, myUserData);
    Fill(t_serverData, serverUserData);
}

void UIDataCompareWindow::Fill(const Handle<Node>& panel, const NetUserData& data) {
    SetChildText(panel, "TMP_Name", data.worldName);
    SetChildText(panel, "TMP_Level", std::to_string(data.level));
    SetChildText(panel, "TMP_Exp", STD::Thound_Format(data.exp));
    SetChildText(panel, "TMP_Cash", STD::Thound_Format(data.nerovaCash));
    SetChildText(panel, "TMP_Life", STD::Thound_Format(data.life));
    SetChildText(panel, "TMP_FishAmount", STD::Thound_Format(data.fishAmount));
    SetChildText(panel, "TMP_LastUpdateTime", DateTimeUtil::convertTIcksToTime(data.lastUpdatedTimeTick));
}

// Copies nothing from serverUserData into the account; the choice takes effect through the
// restart. The window hides even if there is no framework to reboot.
void UIDataCompareWindow::OnClickUseServerData() {
    if (const auto framework = Framework::Get()) framework->Rebooting(true);
    Hide();
}

}  // namespace Game
