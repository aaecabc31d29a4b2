// The game's message box: a title, a body, perhaps an item, and the buttons of its kind. Every show resets it, so the
// setters come after the show.
#pragma once

#include <array>

#include "data/rows/enums.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class UserDatabase;

class UISystemPopup : public PopupUI {
public:
    enum class PopupType { OneButton, TwoButton, InstantComplete, NeedCash };
    // Also the position of the button.
    enum class ButtonType { Confirm, Cash, Ad, Close };

    static void Describe(Type<UISystemPopup>& type);

    Handle<UISystemPopup> ShowPopup(PopupType type, const std::string& title, const std::string& body,
                                    const std::string& oneButtonText, int iconID, const std::string& itemDesc);

    // Runs once, for any of the four buttons, but not for the close mark or the back key.
    Handle<UISystemPopup> SetOnClickButtonAction(Action<ButtonType> action);
    Handle<UISystemPopup> SetButtonText(const std::vector<std::string>& texts);
    Handle<UISystemPopup> SetExtraDescText(const std::string& text);
    // Shows the falling price of finishing a timer at once: its end in ticks, and its whole length in seconds.
    Handle<UISystemPopup> SetCashData(int64_t timerEnd, eConstantType type, int nTotalTime);
    Handle<UISystemPopup> SetCashData(const std::string& text, const std::string& btnTxt);
    Handle<UISystemPopup> SetCleanHelpCountCharge(const std::string& titletext, const std::string& message, int charge);
    // Buttons that lead somewhere else and close the box.
    Handle<UISystemPopup> SetNaviButtonAction(const std::vector<int>& spriteIDs,
                                              const std::vector<std::string>& descriptions,
                                              const std::vector<Action<>>& actions);

    const Handle<Image>& GetAdGauge() const { return m_imgAdGauge; }
    const Handle<Text>& GetAdCount() const { return m_txtAdCount; }

    void OnClickButton(ButtonType index);
    void OnClickClose();

    ButtonType clickedType = ButtonType::Confirm;
    PopupType currPopupType = PopupType::OneButton;
    Handle<Text> cashText;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

    Handle<Text> titleText;
    Handle<Text> bodyText;

private:
    static constexpr size_t kButtonCount = 4;

    void SetTexts(const std::string& title, const std::string& body);
    void ShowButtons(std::initializer_list<ButtonType> shown);
    void SetLabel(ButtonType button, const std::string& text);
    int ShowSkipPrice();
    Routine UpdateSkipPrice();

    Handle<Text> m_txtExtraText;
    Handle<Text> m_txtAdDecreaseTime;
    Handle<Text> m_txtAdCount;
    Handle<Image> m_imgAdGauge;
    Handle<Node> adSkipToolTipObj;
    std::array<Handle<Node>, kButtonCount> buttons;
    std::array<Handle<Text>, kButtonCount> buttonTexts;

    Handle<Node> naviButtonGrid;
    std::vector<Handle<Node>> naviButtonParents;
    std::vector<Handle<Image>> naviButtonImage;
    std::vector<Handle<Text>> naviButtonTxt;
    std::vector<Handle<Button>> naviButton;

    Handle<Node> itemRoot;
    Handle<Image> IconImage;
    Handle<Text> itemText;

    Action<ButtonType> clickOKButtonAction;
    Ref<UserDatabase> userDB;
    int64_t endTime = 0;
    int m_nTotalTime = 0;
    eConstantType costType = eConstantType::None;
};

}  // namespace Game
