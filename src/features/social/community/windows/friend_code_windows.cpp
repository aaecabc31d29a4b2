// The invite window with the player's invite code, the window that takes another player's code, and the window that
// asks before a friend is removed. Nothing in the game opens the first or the last.

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"

namespace Game {

// The code label is the one text filled in Open instead of _OnInitialize, because it carries the
// account's invite code and so is read again each time Open runs.
class UIInviteFriendWindow : public PopupUI {
public:
    static void Describe(Type<UIInviteFriendWindow>& type);

    void OnClickBtnCopyCode();
    void OnClickBtnFriendCode();

    Handle<Text> textUiPopupSocialFriendAddCodeCopyDesc;
    Handle<Text> textUiPopupSocialFriendAddTitle;
    Handle<Text> textUiPopupSocialFriendAddCodeCopyButton;
    Handle<Text> textUiPopupSocialFriendAddCodeSendDesc;
    Handle<Text> textUiPopupSocialFriendAddCodeInputDesc;
    Handle<Text> textUiPopupSocialFriendAddCodeInputButton;
    Handle<Text> text_CodeString;
    // Set in _OnInitialize and used by Open and OnClickBtnCopyCode without a null check, so
    // neither may run before initialisation.
    Ref<UserDatabase> userDB;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
};

class UIFriendCodeWindow : public PopupUI {
public:
    static void Describe(Type<UIFriendCodeWindow>& type);

    Handle<Text> textUiPopupSocialFriendAddCodeInputDesc;
    Handle<Text> textUiCommonOK;
    Handle<InputField> friendCodeInputField;
    // Hint node over the input field; Update alone in this class switches it on and off.
    Handle<Node> placeholder;

protected:
    void _OnInitialize(const Values& values) override;

private:
    void Update() override;
};

// Its texts are set in its template.
class UIRemoveFriendWindow : public PopupUI {
public:
    static void Describe(Type<UIRemoveFriendWindow>& type);

    Handle<Text> textUiPopupSocialFriendDeleteTitle;
    Handle<Text> textUiPopupSocialFriendDeleteDesc;
    Handle<Text> textUiCommonYes;
    Handle<Text> textUiCommonNo;
};

// userDB stays off the field list, since _OnInitialize fetches it in code.
NEROVA_DESCRIBE(UIInviteFriendWindow,
                FIELDS(textUiPopupSocialFriendAddCodeCopyDesc, textUiPopupSocialFriendAddTitle,
                       textUiPopupSocialFriendAddCodeCopyButton, textUiPopupSocialFriendAddCodeSendDesc,
                       textUiPopupSocialFriendAddCodeInputDesc, textUiPopupSocialFriendAddCodeInputButton,
                       text_CodeString),
                METHODS(OnClickBtnCopyCode, OnClickBtnFriendCode));
NEROVA_COMPONENT(UIInviteFriendWindow);

// The opener's values are dropped here: the base class is handed an empty set, and the labels
// depend on the string table alone.
void UIInviteFriendWindow::_OnInitialize(const Values&) {
    PopupUI::_OnInitialize({});
    userDB = UserDB();
    textUiPopupSocialFriendAddTitle->SetText(LocalString::Get("UiPopupSocialFriendAddTitle"));
    textUiPopupSocialFriendAddCodeCopyButton->SetText(LocalString::Get("UiPopupSocialFriendAddCodeCopyButton"));
    textUiPopupSocialFriendAddCodeSendDesc->SetText(LocalString::Get("UiPopupSocialFriendAddCodeSendDesc"));
    textUiPopupSocialFriendAddCodeInputDesc->SetText(LocalString::Get("UiPopupSocialFriendAddCodeInputDesc"));
    textUiPopupSocialFriendAddCodeInputButton->SetText(LocalString::Get("UiPopupSocialFriendAddCodeInputButton"));
}

void UIInviteFriendWindow::Open(const Values&) {
    // The code goes in as an argument of the localized sentence, so a translation of this key has
    // to keep a place for it.
    textUiPopupSocialFriendAddCodeCopyDesc->SetText(
        LocalString::Get("UiPopupSocialFriendAddCodeCopyDesc", userDB->account->inviteCode));
}

// Copies the bare invite code, not the sentence that Open builds around it, so it can be pasted as
// it is.
void UIInviteFriendWindow::OnClickBtnCopyCode() {
    ClipboardExtension::CopyToClipboard(userDB->account->inviteCode);
}

void UIInviteFriendWindow::OnClickBtnFriendCode() {
    // Hands on this window's own refreshAction, so a refresh raised in the code window reaches the
    // same listener. The result is tested first because ShowWindow may give no window.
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
    // Both handles are used on the next line, so a template that leaves either one unbound must
    // stop here.
    if (!friendCodeInputField || !placeholder) return;
    // The hint shows only when the field is both empty and unfocused. Focusing an empty field
    // hides it before the first letter; typing "AB" and leaving keeps it hidden; clearing the text
    // and leaving brings it back.
    placeholder->SetActive(!friendCodeInputField->IsFocused() && friendCodeInputField->GetText().empty());
}

// Only fields are described, since the class declares no handler or override of its own; its
// behaviour is that of PopupUI.
NEROVA_DESCRIBE(UIRemoveFriendWindow, FIELDS(textUiPopupSocialFriendDeleteTitle, textUiPopupSocialFriendDeleteDesc,
                                             textUiCommonYes, textUiCommonNo));
NEROVA_COMPONENT(UIRemoveFriendWindow);

}  // namespace Game
