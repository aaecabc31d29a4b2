#include "features/social/community/windows/friend_code_windows.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {

NEROVA_DESCRIBE(UIInviteFriendWindow,
                FIELDS(textUiPopupSocialFriendAddCodeCopyDesc, textUiPopupSocialFriendAddTitle,
                       textUiPopupSocialFriendAddCodeCopyButton, textUiPopupSocialFriendAddCodeSendDesc,
                       textUiPopupSocialFriendAddCodeInputDesc, textUiPopupSocialFriendAddCodeInputButton,
                       text_CodeString),
                METHODS(OnClickBtnCopyCode, OnClickBtnFriendCode));
NEROVA_COMPONENT(UIInviteFriendWindow);

void UIInviteFriendWindow::_OnInitialize(const Values&) {
    PopupUI::_OnInitialize({});
    textUiPopupSocialFriendAddTitle->SetText(LocalString::Get("UiPopupSocialFriendAddTitle"));
    textUiPopupSocialFriendAddCodeCopyButton->SetText(LocalString::Get("UiPopupSocialFriendAddCodeCopyButton"));
    textUiPopupSocialFriendAddCodeSendDesc->SetText(LocalString::Get("UiPopupSocialFriendAddCodeSendDesc"));
    textUiPopupSocialFriendAddCodeInputDesc->SetText(LocalString::Get("UiPopupSocialFriendAddCodeInputDesc"));
    textUiPopupSocialFriendAddCodeInputButton->SetText(LocalString::Get("UiPopupSocialFriendAddCodeInputButton"));
}

void UIInviteFriendWindow::Open(const Values&) {
    textUiPopupSocialFriendAddCodeCopyDesc->SetText(
        LocalString::Get("UiPopupSocialFriendAddCodeCopyDesc", UserAccount()->inviteCode));
}

void UIInviteFriendWindow::OnClickBtnCopyCode() {
    Platform::Device::CopyToClipboard(UserAccount()->inviteCode);
}

void UIInviteFriendWindow::OnClickBtnFriendCode() {
    if (const auto window = ShowWindow("UIFriendCodeWindow")) window->SetOnRefreshAction(refreshAction);
}

NEROVA_DESCRIBE(UIFriendCodeWindow,
                FIELDS(textUiPopupSocialFriendAddCodeInputDesc, textUiCommonOK, friendCodeInputField, placeholder));
NEROVA_COMPONENT(UIFriendCodeWindow);

void UIFriendCodeWindow::_OnInitialize(const Values&) {
    PopupUI::_OnInitialize({});
    textUiPopupSocialFriendAddCodeInputDesc->SetText(LocalString::Get("UiPopupSocialFriendAddCodeInputDesc"));
    textUiCommonOK->SetText(LocalString::Get("UiCommonOk"));
}

void UIFriendCodeWindow::Update() {
    if (!friendCodeInputField || !placeholder) return;
    placeholder->SetActive(!friendCodeInputField->IsFocused() && friendCodeInputField->GetText().empty());
}

NEROVA_DESCRIBE(UIRemoveFriendWindow, FIELDS(textUiPopupSocialFriendDeleteTitle, textUiPopupSocialFriendDeleteDesc,
                                             textUiCommonYes, textUiCommonNo));
NEROVA_COMPONENT(UIRemoveFriendWindow);

}  // namespace Game
