// Small windows that say one thing.
#pragma once

#include "ui/define_ui.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Text;
}

namespace Game {

class GameUserInputSystem;

// Opens with a title, a body and the button's text.
class SystemPopupOneButton : public PopupUI {
public:
    static void Describe(Type<SystemPopupOneButton>& type);

    void ShowPopup(const std::string& title, const std::string& body, const std::string& buttonText);
    void SetClickButtonAction(Action<int> action) { clickButtonAction = std::move(action); }
    void OnClickButton(int index);
    void OnClickClose() { Hide(); }

protected:
    void Open(const Values& values) override;

private:
    Handle<Text> titleText;
    Handle<Text> bodyTexts;
    std::vector<Handle<Text>> buttonTexts;
    Action<int> clickButtonAction;
};

class UIOneButtonSystemPopup : public SystemPopupOneButton {};

// Says what the player lacks for a placement. Closing it ends edit mode.
class UIWarningWindow : public PopupUI {
public:
    static void Describe(Type<UIWarningWindow>& type);

    void SetWarningWindow(Define_UI::eMenu type);
    void OnClickBtnClose() override;
    void OnClickMoveBtn() { OnClickBtnClose(); }

    Define_UI::eMenu warningType = Define_UI::eMenu::None;
    Handle<GameUserInputSystem> gameUserInputSystem;

protected:
    void _OnInitialize(const Values& values) override;

private:
    void SetWindowContent();

    Handle<Text> text_description;
};

// Offers the way to the shop.
class UINeedCashWindow : public PopupUI {
public:
    static void Describe(Type<UINeedCashWindow>& type);

    void OnClickConfirm();

    Define_UI::eMenu noticeType = Define_UI::eMenu::None;
    Handle<Text> tmp_Title;
    Handle<Text> tmp_Description;
    Handle<GameUserInputSystem> gameUserInputSystem;

protected:
    void _OnInitialize(const Values& values) override;
};

// Passes an event of its node's animation on to a method of any component.
class UIWindowAnimationEventListener : public Component {
public:
    static void Describe(Type<UIWindowAnimationEventListener>& type);

    void AnimationEvent();

private:
    Handle<Node> component;
    std::string method;
};

}  // namespace Game
