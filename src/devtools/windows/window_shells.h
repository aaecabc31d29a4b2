// Empty windows of an action-game layout, kept as shells: each behaves as its base window does.
#pragma once

#include "ui/window/framework/ui_window.h"
#include "ui/window/popup_ui.h"

namespace Platform {
// Named here only as handle arguments, so a declaration is enough; code that reaches through the
// handles needs the full headers.
class Image;
class Text;
}  // namespace Platform

namespace Game {

// Defined again in window_shells.cpp, which does not include this header; a member added, removed
// or reordered here must be changed there in the same way.
class UICharacterInfoWindow : public UIWindow {
public:
    static void Describe(Type<UICharacterInfoWindow>& type);

    Handle<Text> label_CharacterInfo_Name;
    Handle<Text> label_CharacterInfo_Power;
    Handle<Text> label_CharacterInfo_Level;
    Handle<Image> sprite_CharacterInfo_Face;
};

class UICharacterWellspringWindow : public UIWindow {
public:
    static void Describe(Type<UICharacterWellspringWindow>& type);

    void OnEventChangeStatuse(const Value& eventData) {}

    Handle<Image> sprite_characterWellspring_hp;
};

// From here on the classes add nothing, so their behaviour changes only with UIWindow or PopupUI.
class UICharacterInfoSubWindow : public UIWindow {};
class UITargetInfoWindow : public UIWindow {};
class UIMenuWindow : public UIWindow {};
class UIMenuSubWindow : public UIWindow {};
class UIAutoBtnWindow : public UIWindow {};
class UIExpbarWindow : public UIWindow {};
class UISidePopupWindow : public PopupUI {};
class UIMainMenuUI : public PopupUI {};

}  // namespace Game

namespace Guide::Form {

class UI_Empity_Window : public Game::UIWindow {};

}  // namespace Guide::Form
