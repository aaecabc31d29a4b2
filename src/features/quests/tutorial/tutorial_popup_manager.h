// The manager of the tutorial window, above every ordinary window.
#pragma once

#include "ui/window/popup_manager.h"

namespace Game {

class UITutorialWindow;

class TutorialPopupManager : public PopupManager {
public:
    static constexpr int kDefaultOrder = 700;

    static void Describe(Type<TutorialPopupManager>& type);
    static Handle<TutorialPopupManager> Inst() { return _Inst; }

    // Shows the window with the chapter and the message, making it the first time.
    void ShowTutorialPopup(const Values& args);
    Handle<PopupUI> GetPopupUI() const;
    // Whether the tutorial window exists and is shown.
    static bool IsShown();

    std::string m_goTutorialWindowTemplate = "UITutorialWindow";
    Handle<UITutorialWindow> m_cUITutorialWindow;

protected:
    void OnCreate() override;

private:
    static inline Handle<TutorialPopupManager> _Inst;
};

}  // namespace Game
