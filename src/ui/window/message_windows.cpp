/*
 * Fills small popups with text and turns their buttons into a caller's action or into menu events.
 * SystemPopupOneButton takes its texts from the opening values, UIWarningWindow from a table by
 * menu type. UIWarningWindow and UINeedCashWindow fetch the input system in _OnInitialize, which
 * must run before their buttons can send anything. The last class forwards an animation event to a
 * node.
 */
#include "ui/window/message_windows.h"

#include "field/map/input/game_user_input_system.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Define_UI::eMenu;

// A type without an entry here leaves the warning's text as it was.
constexpr std::pair<eMenu, const char*> kWarningKeys[] = {
    {eMenu::Warning_Notenough_Heart, "AlertPopupNotEnoughLife"},
    {eMenu::Warning_Notenough_Cash, "AlertPopupNotEnoughCash"},
    {eMenu::Warning_Notenought_Item, "NeedString - AlertDescNotEnoughItem"},
    {eMenu::Warning_Over_Asset, "AlertDescFullCurrency"},
    {eMenu::Warning_Notenough_Upgrade, "AlertDescNotEnoughCost"},
};

}  // namespace

NEROVA_DESCRIBE(SystemPopupOneButton, FIELDS(titleText, bodyTexts, buttonTexts), METHODS(OnClickButton, OnClickClose));
NEROVA_COMPONENT(SystemPopupOneButton);
NEROVA_COMPONENT(UIOneButtonSystemPopup);

void SystemPopupOneButton::Open(const Values& values) {
    // A missing position gives an empty text: opened with a title alone, the popup has a blank
    // body and button.
    const auto text = [&](size_t position) { return values.GetOr<std::string>(position, ""); };
    // Opening without values keeps the texts that an earlier ShowPopup has set.
    if (!values.IsEmpty()) ShowPopup(text(0), text(1), text(2));
}

void SystemPopupOneButton::ShowPopup(const std::string& title, const std::string& body, const std::string& buttonText) {
    titleText->SetText(title);
    bodyTexts->SetText(body);
    // The template must list at least one button text, as at() throws on an empty vector.
    buttonTexts.at(0)->SetText(buttonText);
}

void SystemPopupOneButton::OnClickButton(int index) {
    clickButtonAction(index);
    Hide();
}

NEROVA_DESCRIBE(UIWarningWindow, FIELDS(text_description), METHODS(OnClickMoveBtn));
NEROVA_COMPONENT(UIWarningWindow);

void UIWarningWindow::SetWarningWindow(eMenu type) {
    warningType = type;
    SetWindowContent();
}

void UIWarningWindow::SetWindowContent() {
    for (const auto& [type, key] : kWarningKeys) {
        if (type == warningType) text_description->SetText(LocalString::Get(key));
    }
}

void UIWarningWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    PopupUI::_OnInitialize({});
    gameUserInputSystem = InputHub();
}

void UIWarningWindow::OnClickBtnClose() {
    Hide();
    // Without the input system the event is left out, but the edit panel is closed all the same.
    if (gameUserInputSystem) gameUserInputSystem->Send_MenuCloseEvent(eMenu::Edit_Mode);
    CloseWindow("UIEditPanelWindow");
}

NEROVA_DESCRIBE(UINeedCashWindow, FIELDS(tmp_Title, tmp_Description), METHODS(OnClickConfirm));
NEROVA_COMPONENT(UINeedCashWindow);

void UINeedCashWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gameUserInputSystem = InputHub();
}

void UINeedCashWindow::OnClickConfirm() {
    if (!gameUserInputSystem) return;
    // None goes out first and then Shop; this method does not hide the window itself.
    gameUserInputSystem->Send_MenuBtnEvent(eMenu::None);
    gameUserInputSystem->Send_MenuBtnEvent(eMenu::Shop);
}

NEROVA_DESCRIBE(UIWindowAnimationEventListener, FIELDS(component, method), METHODS(AnimationEvent));
NEROVA_COMPONENT(UIWindowAnimationEventListener);

// A template can only name a node, so the method picks the component.
void UIWindowAnimationEventListener::AnimationEvent() {
    // Without a node the event is dropped.
    if (component) component->SendMessage(method);
}

}  // namespace Game
