// A question with up to four answers. It opens with the description and, optionally, a title.
//
//     ShowWindow<UIConfirmWindow>({question})->SetButtonAction({sell, nullptr, nullptr, UIConfirmWindow::JustClose()});
#pragma once

#include <optional>

#include "ui/window/popup_ui.h"

namespace Platform {
class Text;
}

namespace Game {

class UIConfirmWindow : public PopupUI {
public:
    static void Describe(Type<UIConfirmWindow>& type);
    // For a button that is to show, but has nothing to do.
    static Action<> JustClose();

    // By position: confirm, cash, advert, cancel. A button without an action is hidden. The action of the pressed
    // button runs as the window starts to hide; closing the window in any other way runs none.
    Handle<UIConfirmWindow> SetButtonAction(std::vector<Action<>> actions);
    Handle<UIConfirmWindow> SetText(const std::string& titleText, const std::string& description,
                                    const std::string& extra1 = {}, const std::string& extra2 = {});
    Handle<UIConfirmWindow> SetTextOnly(const std::string& description);
    Handle<UIConfirmWindow> SetButtonText(const std::string& confirm, const std::string& cancel);
    Handle<UIConfirmWindow> SetCashItemSetting(const std::string& description, const std::string& count);
    Handle<UIConfirmWindow> SetAdInfo();

    using PopupUI::OnClickBtnClose;
    void OnClickBtnClose(int clickIndex);
    void Hide(const Values& values = {}) override;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    std::vector<Action<>> buttonActionList;
    // Made empty with the actions; nothing fills or reads it.
    std::vector<bool> isHideActionList;
    std::optional<size_t> closeActionIndex;

    std::vector<Handle<Node>> buttonList;
    Handle<Text> title;
    Handle<Text> descript;
    Handle<Text> extraText1;
    Handle<Text> extraText2;
    Handle<Text> confirmBtnText;
    Handle<Text> cancleBtnText;
    Handle<Text> cashCount;
    Handle<Text> cashDec;
    Handle<Text> m_txtAdCount;
    Handle<Node> CheckBox;
    Handle<Node> adSkipToolTipObj;
};

}  // namespace Game
