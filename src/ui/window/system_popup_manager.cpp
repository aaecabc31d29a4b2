/*
 * Shows message boxes from two templates, so that a second box can stand beside the first, and
 * offers short calls for a plain message and a yes or no question. The box's contents travel as a
 * list of values that UISystemPopup::Open reads by position. Which box is showing is found by
 * looking up the copy cached under the template's name.
 */
#include "ui/window/system_popup_manager.h"

#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/message_windows.h"

namespace Game {
namespace {

constexpr int kBaseOrder = 1000;
// Places the first box as if this many were open below it.
constexpr int kReservedPlaces = 10;

}  // namespace

NEROVA_DESCRIBE(SystemPopupManager,
                FIELDS(systemPopupOneButtonTemplate, systemPopupTemplate, systemPopupTemplateAdditinal));
NEROVA_COMPONENT(SystemPopupManager);

void SystemPopupManager::OnCreate() {
    PopupManager::OnCreate();
    // ShowMessage and AskYesNo reach the manager through this handle, so it must have been created
    // before they are called.
    m_Inst = this;
    defaultOrder = kBaseOrder;
}

int SystemPopupManager::GetOpnedCount() const {
    // With two boxes open the count is 2 + 10 = 12, and with none it is 10.
    return PopupManager::GetOpnedCount() + kReservedPlaces;
}

Handle<UISystemPopup> SystemPopupManager::ShowSystemPopupUI(UISystemPopup::PopupType type, const std::string& textTitle,
                                                            const std::string& textBody, const std::string& textOneBtn,
                                                            int imagetID, const std::string& itemDesc) {
    // The order must match UISystemPopup::Open: type at 0, title, body, button text, icon at 4 and
    // item text at 5.
    return ShowPopup(systemPopupTemplate, {type, textTitle, textBody, textOneBtn, imagetID, itemDesc});
}

Handle<UISystemPopup> SystemPopupManager::ShoSystemPopupUIAdditional(UISystemPopup::PopupType type,
                                                                     const std::string& textTitle,
                                                                     const std::string& textBody,
                                                                     const std::string& textOneBtn, int imagetID,
                                                                     const std::string& itemDesc) {
    return ShowPopup(systemPopupTemplateAdditinal, {type, textTitle, textBody, textOneBtn, imagetID, itemDesc});
}

Handle<PopupUI> SystemPopupManager::GetActiveSystemPopup() const {
    const auto first = ActiveCopyOf(systemPopupTemplate);
    return first ? first : ActiveCopyOf(systemPopupTemplateAdditinal);
}

Handle<PopupUI> SystemPopupManager::ActiveCopyOf(const Handle<UISystemPopup>& source) const {
    const auto copy = Cached(source->Name());
    // A cached copy may be hidden, so it counts just while its own node is active.
    return copy && copy->GetNode()->IsActiveSelf() ? copy : nullptr;
}

Handle<UISystemPopup> ShowMessage(const std::string& body, const std::string& title) {
    // The button text is left empty, which makes the box fall back to its common OK label.
    return SystemPopupManager::Inst()->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, title, body);
}

Handle<UISystemPopup> AskYesNo(const std::string& body, Action<> onYes, const std::string& title) {
    const auto popup = SystemPopupManager::Inst()->ShowSystemPopupUI(UISystemPopup::PopupType::TwoButton, title, body);
    // The handler is told which button was pressed and passes on Confirm alone, so answering No
    // closes the box without running onYes.
    return popup->SetOnClickButtonAction({popup, [onYes](UISystemPopup::ButtonType button) {
                                              if (button == UISystemPopup::ButtonType::Confirm) onYes();
                                          }});
}

}  // namespace Game
