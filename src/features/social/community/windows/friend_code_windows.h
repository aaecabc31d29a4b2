// The invite window with the player's invite code, the window that takes another player's code, and the window that
// asks before a friend is removed. Nothing in the game opens the first or the last.
#pragma once

#include "ui/window/popup_ui.h"

namespace Platform {
class InputField;
class Text;
}  // namespace Platform

namespace Game {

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

}  // namespace Game
