#include "features/social/community/windows/friend_code_windows.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {

void UIInviteFriendWindow::Describe(Type<UIInviteFriendWindow>& type) {
    type.Field("textUiPopupSocialFriendAddCodeCopyDesc", &UIInviteFriendWindow::textUiPopupSocialFriendAddCodeCopyDesc)
        .Field("textUiPopupSocialFriendAddTitle", &UIInviteFriendWindow::textUiPopupSocialFriendAddTitle)
        .Field("textUiPopupSocialFriendAddCodeCopyButton",
               &UIInviteFriendWindow::textUiPopupSocialFriendAddCodeCopyButton)
        .Field("textUiPopupSocialFriendAddCodeSendDesc", &UIInviteFriendWindow::textUiPopupSocialFriendAddCodeSendDesc)
        .Field("textUiPopupSocialFriendAddCodeInputDesc",
               &UIInviteFriendWindow::textUiPopupSocialFriendAddCodeInputDesc)
        .Field("textUiPopupSocialFriendAddCodeInputButton",
               &UIInviteFriendWindow::textUiPopupSocialFriendAddCodeInputButton)
        .Field("text_CodeString", &UIInviteFriendWindow::text_CodeString)
        .Method("OnClickBtnCopyCode", &UIInviteFriendWindow::OnClickBtnCopyCode)
        .Method("OnClickBtnFriendCode", &UIInviteFriendWindow::OnClickBtnFriendCode);
}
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

void UIFriendCodeWindow::Describe(Type<UIFriendCodeWindow>& type) {
    type.Field("textUiPopupSocialFriendAddCodeInputDesc", &UIFriendCodeWindow::textUiPopupSocialFriendAddCodeInputDesc)
        .Field("textUiCommonOK", &UIFriendCodeWindow::textUiCommonOK)
        .Field("friendCodeInputField", &UIFriendCodeWindow::friendCodeInputField)
        .Field("placeholder", &UIFriendCodeWindow::placeholder);
}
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

void UIRemoveFriendWindow::Describe(Type<UIRemoveFriendWindow>& type) {
    type.Field("textUiPopupSocialFriendDeleteTitle", &UIRemoveFriendWindow::textUiPopupSocialFriendDeleteTitle)
        .Field("textUiPopupSocialFriendDeleteDesc", &UIRemoveFriendWindow::textUiPopupSocialFriendDeleteDesc)
        .Field("textUiCommonYes", &UIRemoveFriendWindow::textUiCommonYes)
        .Field("textUiCommonNo", &UIRemoveFriendWindow::textUiCommonNo);
}
NEROVA_COMPONENT(UIRemoveFriendWindow);

}  // namespace Game
