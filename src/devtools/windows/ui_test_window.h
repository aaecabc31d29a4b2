// Windows for trying the kit: a window that opens the tooltip at six buttons with filler texts of different lengths,
// a window with a button, a bar and a slider, and a cell that shows which position of a scroll list it stands at.
#pragma once

#include <array>

#include "platform/canvas/controls/recycled_list.h"
#include "ui/window/framework/ui_window.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace Game {

enum class eToolTipType;

class UITestWindow : public PopupUI {
public:
    static void Describe(Type<UITestWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;

    void OnClickButtonLeftBot();
    void OnClickButtonCenterBot();
    void OnClickButtonRightBot();
    void OnClickButtonLeftTop();
    void OnClickButtonCenterTop();
    void OnClickButtonRightTop();
    void OnClickButtonClose() { Hide(); }

    Handle<Node> leftBotButton;
    Handle<Node> centerBotButton;
    Handle<Node> rightBotButton;
    Handle<Node> leftTopButton;
    Handle<Node> centerTopButton;
    Handle<Node> rightTopButton;
    Handle<Node> closeButton;
    Matrix4 worldToLocalMatrix{1};

private:
    void ShowToolTip(const Handle<Node>& button, eToolTipType type, int repeats);
};

class UIInteractionWindow : public UIWindow {
public:
    static void Describe(Type<UIInteractionWindow>& type);

    void AtiveButton(bool on);
    void AtiveBar(bool on);
    void SetSlider(float value);

    Handle<Node> InteractionButton;
    Handle<Node> InteractionBar;
    Handle<Slider> InteractionSlider;

protected:
    void _OnOpen() override;
};

class UIScrollTestCell : public Component, public ListCell {
public:
    static void Describe(Type<UIScrollTestCell>& type);

    void ScrollCellIndex(int index) override;

    static constexpr std::array<float, 3> randomWidths{100, 150, 50};
    Handle<Text> text;
    Handle<RectTransform> element;
};

// Gives the scroll list of the window test scene its number of cells.
class UIScrollTestList : public Component {
public:
    static void Describe(Type<UIScrollTestList>& type);

    Handle<RecycledList> list;
    int count = 0;

private:
    void OnStart() override;
};

}  // namespace Game
