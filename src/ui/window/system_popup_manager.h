// Shows the game's message box above all other windows.
//
//     ShowMessage(LocalString::Get("AlertTideOut"));
//     AskYesNo(LocalString::Get("AskTideReset"), {this, &UITideWindow::Reset});
#pragma once

#include "ui/window/popup_manager.h"
#include "ui/window/ui_system_popup.h"

namespace Game {

class UIOneButtonSystemPopup;

class SystemPopupManager : public PopupManager {
public:
    static void Describe(Type<SystemPopupManager>& type);
    static Handle<SystemPopupManager> Inst() { return m_Inst; }

    Handle<UISystemPopup> ShowSystemPopupUI(UISystemPopup::PopupType type, const std::string& textTitle,
                                            const std::string& textBody, const std::string& textOneBtn = {},
                                            int imagetID = 0, const std::string& itemDesc = {});
    // A second box, for a message while the first is open, as it still is during its button action.
    Handle<UISystemPopup> ShoSystemPopupUIAdditional(UISystemPopup::PopupType type, const std::string& textTitle,
                                                     const std::string& textBody, const std::string& textOneBtn = {},
                                                     int imagetID = 0, const std::string& itemDesc = {});

    // The template, not its copy.
    Handle<PopupUI> GetSystemPopupUI() const { return systemPopupTemplate; }
    bool isActiveSystemPopup() const { return static_cast<bool>(ActiveCopyOf(systemPopupTemplate)); }
    // The first box, or else the second, or nothing.
    Handle<PopupUI> GetActiveSystemPopup() const;
    int GetOpnedCount() const override;

protected:
    void OnCreate() override;

private:
    Handle<PopupUI> ActiveCopyOf(const Handle<UISystemPopup>& source) const;

    static inline Handle<SystemPopupManager> m_Inst;

    Handle<UIOneButtonSystemPopup> systemPopupOneButtonTemplate;
    Handle<UISystemPopup> systemPopupTemplate;
    Handle<UISystemPopup> systemPopupTemplateAdditinal;
};

// The first box with an OK button, or with Yes and No.
Handle<UISystemPopup> ShowMessage(const std::string& body, const std::string& title = {});
Handle<UISystemPopup> AskYesNo(const std::string& body, Action<> onYes, const std::string& title = {});

}  // namespace Game
