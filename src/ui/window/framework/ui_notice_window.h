// A framework window with a title and two answers.
#pragma once

#include "ui/define_ui.h"
#include "ui/window/framework/ui_window.h"

namespace Platform {
class Text;
}

namespace Game {

class GameUserInputSystem;

class UINoticeWindow : public UIWindow {
public:
    static void Describe(Type<UINoticeWindow>& type);

    void SetWarningWindow(Define_UI::eMenu type, const Values& parameters = {}) { noticeType = type; }
    // The window says only what its template says.
    void SetWindowContent() {}
    void OnClickConfirm() { onClick(); }
    void OnClickClose() { onClose(); }

    Action<> onClick;
    Action<> onClose;
    Define_UI::eMenu noticeType = Define_UI::eMenu::None;
    Handle<Text> tmp_Title;
    Handle<GameUserInputSystem> gameUserInputSystem;

protected:
    void _OnAwake() override;
};

}  // namespace Game
