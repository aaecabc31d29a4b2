/*
 * Fills the trial windows with made-up content. Six button handlers of the tooltip window go
 * through ShowToolTip, differing only in anchor, type and text length. The interaction window
 * looks up its slider on opening, and SetSlider works on that handle afterwards. The scroll list
 * receives its count at the start, and a cell derives its label, width and node name from the
 * index it is given.
 */
#include "devtools/windows/ui_test_window.h"

#include <cstdlib>

#include "platform/canvas/controls/slider.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

constexpr const char* kFiller = "askjdfjskdafskajd";

// The filler has 17 characters, so 3 repeats give 51 and 26 give 442; zero or less gives an empty
// text.
std::string Filler(int repeats) {
    std::string text;
    for (int i = 0; i < repeats; ++i) text += kFiller;
    return text;
}

}  // namespace

NEROVA_DESCRIBE(UITestWindow,
                FIELDS(leftBotButton, centerBotButton, rightBotButton, leftTopButton, centerTopButton, rightTopButton,
                       closeButton),
                METHODS(OnClickButtonLeftBot, OnClickButtonCenterBot, OnClickButtonRightBot, OnClickButtonLeftTop,
                        OnClickButtonCenterTop, OnClickButtonRightTop, OnClickButtonClose));
NEROVA_COMPONENT(UITestWindow);

void UITestWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Taken once, after the base window has been shown; a later move of the node does not update
    // it.
    worldToLocalMatrix = glm::inverse(GetNode()->LocalToWorld());
}

void UITestWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
}

void UITestWindow::ShowToolTip(const Handle<Node>& button, eToolTipType type, int repeats) {
    const Handle<UIToolTipPopupWindow> tooltip = ShowWindow("UIToolTipPopupWindow").As<UIToolTipPopupWindow>();
    if (tooltip) tooltip->SetData(button, type, "title", Filler(repeats));
}

void UITestWindow::OnClickButtonLeftBot() {
    ShowToolTip(leftBotButton, eToolTipType::Normal, 1);
}
void UITestWindow::OnClickButtonCenterBot() {
    ShowToolTip(centerBotButton, eToolTipType::AirInfo, 26);
}
void UITestWindow::OnClickButtonRightBot() {
    ShowToolTip(rightBotButton, eToolTipType::CleanInfo, 3);
}
void UITestWindow::OnClickButtonLeftTop() {
    ShowToolTip(leftTopButton, eToolTipType::ExpeditionStar, 4);
}
void UITestWindow::OnClickButtonCenterTop() {
    ShowToolTip(centerTopButton, eToolTipType::Normal, 6);
}
void UITestWindow::OnClickButtonRightTop() {
    ShowToolTip(rightTopButton, eToolTipType::Normal, 9);
}

NEROVA_DESCRIBE(UIInteractionWindow, FIELDS(InteractionButton, InteractionBar),
                METHODS(AtiveButton, AtiveBar, SetSlider));
NEROVA_COMPONENT(UIInteractionWindow);

void UIInteractionWindow::_OnOpen() {
    UIWindow::_OnOpen();
    if (InteractionBar) {
        // The slider is found and set to 0 before the bar is switched off below. Without a bar the
        // handle is left as it is, and SetSlider tests it before use.
        InteractionSlider = InteractionBar->GetComponentInChildren<Slider>(true);
        if (InteractionSlider) InteractionSlider->SetValue(0);
    }
    AtiveButton(false);
    AtiveBar(false);
}

void UIInteractionWindow::AtiveButton(bool on) {
    if (InteractionButton) InteractionButton->SetActive(on);
}

void UIInteractionWindow::AtiveBar(bool on) {
    if (InteractionBar) InteractionBar->SetActive(on);
}

void UIInteractionWindow::SetSlider(float value) {
    if (InteractionSlider) InteractionSlider->SetValue(value);
}

NEROVA_DESCRIBE(UIScrollTestCell, FIELDS(text, element));
NEROVA_COMPONENT(UIScrollTestCell);

void UIScrollTestCell::ScrollCellIndex(int index) {
    const std::string label = "Cell " + std::to_string(index);
    if (text) text->SetText(label);
    // The remainder picks one of three widths, so an index has the same width each time: 4 gives
    // 150 and 5 gives 50. The absolute value keeps a negative index in range: -1 gives 150. Unlike
    // text, element must be set.
    element->SetWidth(randomWidths[std::abs(index) % randomWidths.size()]);
    GetNode()->SetName(label);
}

NEROVA_DESCRIBE(UIScrollTestList, FIELDS(list, count));
NEROVA_COMPONENT(UIScrollTestList);

void UIScrollTestList::OnStart() {
    // The count goes in before the refill, which would otherwise run with the old one. The list
    // must be set.
    list->SetTotalCount(count);
    list->RefillCells();
}

}  // namespace Game
