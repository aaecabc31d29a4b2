/*
 * Folds a panel out and in through two animator triggers, with isShow as the record of its state.
 * Waking picks the menu from the node's name, and ShowUI uses that choice to refill the text.
 */
#include "ui/widgets/objects/ui_environment_object.h"

#include "data/account/user_account_system.h"
#include "platform/animation/animator.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UIEnvironmentObject, FIELDS(countText), METHODS(OnClickObject, HideUI));
NEROVA_COMPONENT(UIEnvironmentObject);

void UIEnvironmentObject::_OnAwake() {
    MonoBase::_OnAwake();
    userAccountSystem = UserAccountSys();
    animator = GetComponent<Animator>();
    SetMenu();
}

void UIEnvironmentObject::_OnStart() {
    MonoBase::_OnStart();
    // Sent directly, since HideUI returns at once while isShow is still false.
    animator->SetTrigger("hide");
}

void UIEnvironmentObject::SetMenu() {
    if (Name() == "UserAirPanel") eMenu = Define_UI::eMenu::UpdateAirData;
    if (Name() == "UserCleanPanel") eMenu = Define_UI::eMenu::UpdateCleanData;
    if (Name() == "UserFishPanel") eMenu = Define_UI::eMenu::UpdateFishData;
}

void UIEnvironmentObject::OnClickObject() {
    if (isShow) {
        HideUI();
    } else {
        ShowUI(0);
    }
}

void UIEnvironmentObject::ShowUI(float hideTime) {
    // The text is refreshed even when the panel is already out; only the animation and the timer
    // are skipped then.
    SetText();
    if (isShow) return;
    animator->SetTrigger("show");
    // With the 0 from OnClickObject no timer starts, and the panel stays out until HideUI is
    // called.
    if (hideTime != 0) CallLater(hideTime, {this, &UIEnvironmentObject::HideUI});
    isShow = true;
}

void UIEnvironmentObject::HideUI() {
    if (!isShow) return;
    animator->SetTrigger("hide");
    isShow = false;
}

void UIEnvironmentObject::SetText() {
    if (!userAccountSystem || !countText) return;
    if (eMenu == Define_UI::eMenu::UpdateCleanData) countText->SetText(userAccountSystem->GetDisplayClean());
    if (eMenu == Define_UI::eMenu::UpdateAirData) countText->SetText(userAccountSystem->GetDisplayAir());
}

}  // namespace Game
