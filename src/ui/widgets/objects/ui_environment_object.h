// A fold-out panel of the main screen with the world's air or cleanliness. Its node's name says which.
#pragma once

#include "framework/core/mono_base.h"
#include "ui/define_ui.h"

namespace Platform {
class Animator;
class Text;
}  // namespace Platform

namespace Game {

class UserAccountSystem;

class UIEnvironmentObject : public MonoBase {
public:
    static void Describe(Type<UIEnvironmentObject>& type);

    void OnClickObject();
    // Folds again after so many seconds, unless that is 0.
    void ShowUI(float hideTime);
    void HideUI();
    void SetText();
    void SetMenu();

    Define_UI::eMenu eMenu = Define_UI::eMenu::None;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<Animator> animator;
    bool isShow = false;
    Handle<Text> countText;

private:
    void _OnAwake() override;
    void _OnStart() override;
};

}  // namespace Game
