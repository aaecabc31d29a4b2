/*
 * Asks a question and runs the action of the answer that was pressed. Open resets the window to a
 * plain question with Yes and No labels, and the Set methods then change it and return it for
 * chaining, so they come after Open. A press records its index and starts the closing; Hide picks
 * that index up, hides the window and then runs the action. Closing without a press leaves no
 * index, and so no answer.
 */
#include "ui/window/ui_confirm_window.h"

#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/advert_offer.h"

namespace Game {
namespace {

constexpr int kSortingOrder = 200;

void ShowIfGiven(const Handle<Text>& label, const std::string& text) {
    // An empty text clears the label but does not hide it; the extra labels are off because Open
    // switched them off.
    if (!text.empty()) label->GetNode()->SetActive(true);
    label->SetText(text);
}

}  // namespace

void UIConfirmWindow::Describe(Type<UIConfirmWindow>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(buttonList, title, descript, extraText1, extraText2, confirmBtnText,
                                         cancleBtnText, cashCount, cashDec, m_txtAdCount, CheckBox, adSkipToolTipObj));
    // The argument list picks the overload that takes an index, as the base class has one of the
    // same name without it.
    type.Method<void, UIConfirmWindow, int>("OnClickButton", &UIConfirmWindow::OnClickBtnClose);
}
NEROVA_COMPONENT(UIConfirmWindow);

Action<> UIConfirmWindow::JustClose() {
    return [] {};
}

void UIConfirmWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    SetCanvasOder(kSortingOrder);
}

void UIConfirmWindow::Open(const Values& values) {
    // The window may be opened again, and the answers to the last question must not be left for
    // this one.
    buttonActionList.clear();
    closeActionIndex.reset();
    if (values.Has(0)) descript->SetText(values.Get<std::string>(0));
    if (values.Has(1)) title->SetText(values.Get<std::string>(1));
    // Without a second value the title is hidden, whatever text it still holds.
    title->GetNode()->SetActive(values.Has(1));
    for (const Handle<Node>& part : {CheckBox, extraText1->GetNode(), extraText2->GetNode(), adSkipToolTipObj}) {
        part->SetActive(false);
    }
    SetButtonText(LocalString::Get("UiCommonYes"), LocalString::Get("UiCommonNo"));
}

Handle<UIConfirmWindow> UIConfirmWindow::SetButtonAction(std::vector<Action<>> actions) {
    buttonActionList = std::move(actions);
    isHideActionList.clear();
    // With {sell, nullptr, nullptr, JustClose()} the buttons 0 and 3 show and 1 and 2 are hidden.
    // Buttons past the end of a shorter list stay as they were, so pass a null for one that is to
    // be hidden.
    for (size_t i = 0; i < std::min(buttonList.size(), buttonActionList.size()); ++i) {
        buttonList[i]->SetActive(static_cast<bool>(buttonActionList[i]));
    }
    return this;
}

Handle<UIConfirmWindow> UIConfirmWindow::SetText(const std::string& titleText, const std::string& description,
                                                 const std::string& extra1, const std::string& extra2) {
    ShowIfGiven(title, titleText);
    ShowIfGiven(descript, description);
    ShowIfGiven(extraText1, extra1);
    ShowIfGiven(extraText2, extra2);
    return this;
}

Handle<UIConfirmWindow> UIConfirmWindow::SetTextOnly(const std::string& description) {
    descript->SetText(description);
    return this;
}

Handle<UIConfirmWindow> UIConfirmWindow::SetButtonText(const std::string& confirm, const std::string& cancel) {
    confirmBtnText->SetText(confirm);
    cancleBtnText->SetText(cancel);
    return this;
}

Handle<UIConfirmWindow> UIConfirmWindow::SetCashItemSetting(const std::string& description, const std::string& count) {
    cashDec->SetText(description);
    cashCount->SetText(count);
    return this;
}

Handle<UIConfirmWindow> UIConfirmWindow::SetAdInfo() {
    m_txtAdCount->SetText(AdvertOffer::CountText("UiCommonADCount02"));
    adSkipToolTipObj->SetActive(AdvertOffer::HasSkipTicket());
    return this;
}

void UIConfirmWindow::OnClickBtnClose(int clickIndex) {
    // A second press while the window is hiding is ignored, so it cannot replace the first answer.
    if (IsHiding() || !GetNode()->IsActiveSelf()) return;
    closeActionIndex = clickIndex;
    OnClickBtnClose();
}

// Only a pressed button answers: the back key or closing every window must not say yes for the player.
void UIConfirmWindow::Hide(const Values& values) {
    // Taking the index out also empties it, so a later Hide without a press finds no answer.
    const auto pressed = std::exchange(closeActionIndex, std::nullopt);
    // A copy is taken, because the action may open this window again, which clears the list while
    // the action is still running.
    const Action<> action = pressed && *pressed < buttonActionList.size() ? buttonActionList[*pressed] : nullptr;
    PopupUI::Hide(values);
    action();
}

}  // namespace Game
