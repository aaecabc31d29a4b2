#include "mainscreen/settings/ui_option_window.h"

#include "bootstrap/account/social_handler.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/parts/actor_talk_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/ui_extensions.h"

namespace Game {

NEROVA_DESCRIBE(UIOptionWindow, FIELDS(ToolTip, BoardButton, BoardLayers, soundonoff, Talkonoff, Code, AlarmToggle),
                METHODS(OnClickClose, OnClickLayer, OnClickToolTipClose, OnClickBtnFaceBook, MainBGMOnOff, TalkOnOff,
                        SetLanguage, OpenURLPage, SetInfo, OnClickCopyButton));
NEROVA_COMPONENT(UIOptionWindow);

void UIOptionWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userDB = UserDB();
    // Every show initialises the window again, so the board area starts hidden each time.
    if (ToolTip) ToolTip->SetActive(false);
}

void UIOptionWindow::Open(const Values&) {
    PopupUI::Open({});
    if (stonetalkpart) return;
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    if (!entities) return;
    for (const auto& [uid, entity] : entities->FindEntityGroup(eEntityType::Stone).container) {
        if (const auto actor = entity.As<ActorEntity>()) stonetalkpart = actor->GetPart<ActorTalkPart>();
        break;
    }
}

void UIOptionWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
}

void UIOptionWindow::OnClickLayer(int type) {
    if (ToolTip) ToolTip->SetActive(true);
    SetLayer(static_cast<eToolTipType>(type));
}

void UIOptionWindow::SetLayer(eToolTipType type) {
    for (const auto& board : BoardLayers) {
        if (board) board->SetActive(false);
    }
    const int index = static_cast<int>(type) - 1;
    if (index >= 0 && index < std::ssize(BoardLayers) && BoardLayers[index]) BoardLayers[index]->SetActive(true);
}

void UIOptionWindow::OnClickToolTipClose() {
    if (ToolTip) ToolTip->SetActive(false);
}

namespace {

void LinkTheSocialNetwork() {
    const auto handler = SocialHandler::Instance();
    if (!handler || !GameNetworkSystem::Get()) return;
    QueuePacket<ReqAddPlatformSendPacket>(static_cast<int16_t>(ePlatformCode::Facebook), handler->GetFacebookUID(),
                                          handler->GetFacebookToken());
}

}  // namespace

// A log-in that linked nothing would pass for the account's link: the profile's settings show it as one, and the next
// start signs in with it, to a new and empty account, as its id has none. So the log-in is linked to the account, as
// the profile's own button for the social network links it; the profile, open beneath, answers the reply.
void UIOptionWindow::OnClickBtnFaceBook() {
    if (const auto handler = SocialHandler::Instance()) handler->FacebookLogIn(LinkTheSocialNetwork);
}

void UIOptionWindow::MainBGMOnOff() {
    const auto framework = Framework::Get();
    if (framework && framework->MainBGM && soundonoff) framework->MainBGM->SetActive(soundonoff->IsOn());
}

void UIOptionWindow::TalkOnOff() {
    if (stonetalkpart && Talkonoff) stonetalkpart->TalkOnOff = Talkonoff->IsOn();
}

void UIOptionWindow::SetLanguage(std::string language) {
    LocalString::SetLanguage(language);
}

void UIOptionWindow::OpenURLPage(std::string address) {
    Device::OpenAddress(address);
}

void UIOptionWindow::SetInfo() {
    if (Code) Code->SetText(LocalString::Get("UiPopupSocialFriendAddCodeCopyDesc", InviteCode()));
}

void UIOptionWindow::OnClickCopyButton() {
    ClipboardExtension::CopyToClipboard(InviteCode());
}

std::string UIOptionWindow::InviteCode() const {
    const auto account = userDB && userDB->account ? userDB->account : UserAccount();
    return account->inviteCode;
}

}  // namespace Game
