/*
 * Shows one loading message for many callers by counting them. The first Open makes the window,
 * later ones only replace its text, and the Close that brings the count to zero takes it down.
 * After Open A, Open B and one Close the count is 1 and B stays. LoadingPopupExecuter takes part
 * as one more caller, for a set time.
 */
#include "ui/window/loading/loading_popup.h"

#include "framework/core/framework.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {

void LoadingPopup::Initialize() {
    SystemBase::Initialize();
    _LoadingWindowTemplate();
}

void LoadingPopup::Reset() {
    SystemBase::Reset();
    m_IsOpened = false;
    m_OpenQueryCount = 0;
    // Close() would return at once here, since m_IsOpened is already false.
    _CloseLoadingPopup();
}

void LoadingPopup::_LoadingWindowTemplate() {
    m_Window.LoadTemplate(ms_TemplateFullFileName, "not found LoadingPopupObject Template!");
}

void LoadingPopup::_OpenLoadingPopup(std::string message) {
    ++m_OpenQueryCount;
    m_ResultMessage = std::move(message);
    if (m_IsOpened) return _UpdateMessageUI();
    // Set before the window is made, so that Opens and Closes still pair up when Renew gives no
    // window.
    m_IsOpened = true;
    const auto window = m_Window.Renew<UILoadingPopupObject>();
    if (!window) return;
    window->message(m_ResultMessage);
    window->Open();
}

void LoadingPopup::_CloseLoadingPopup() {
    m_Window.Close();
}

void LoadingPopup::_UpdateMessageUI() {
    if (const auto window = m_Window.Current<UILoadingPopupObject>()) window->message(m_ResultMessage);
}

void LoadingPopup::Close() {
    // The count is not touched while nothing is open, so a spare Close does not eat into the next
    // Open.
    if (!m_IsOpened || --m_OpenQueryCount > 0) return;
    m_IsOpened = false;
    _CloseLoadingPopup();
}

void LoadingPopup::ApplyCaptureData(const LoadingPopupCaptureData& data) {
    Close();
    if (!data.isOpened) return;
    Open(data.resultMessage);
    // Replaces the one that Open has just counted, so a captured count of 3 again needs three
    // Closes.
    m_OpenQueryCount = data.openQueryCount;
}

NEROVA_DESCRIBE(UILoadingPopupObject, FIELDS(m_MessageLabel));
NEROVA_COMPONENT(UILoadingPopupObject);

void UILoadingPopupObject::message(const std::string& value) {
    m_Message = value;
    ShowMessage();
}

void UILoadingPopupObject::_OnOpen() {
    UIPanelWindow::_OnOpen();
    ShowMessage();
}

void UILoadingPopupObject::_OnClose() {
    UIPanelWindow::_OnClose();
}

// The default message is a key, and no raw key goes on the screen.
void UILoadingPopupObject::ShowMessage() {
    m_MessageLabel->SetText(LocalString::IsExistsKey(m_Message) ? LocalString::Get(m_Message) : m_Message);
}

Handle<LoadingPopupExecuter> LoadingPopupExecuter::Get(float delayTime) {
    const auto executer = Executer::Get<LoadingPopupExecuter>();
    executer->m_DelayTime = delayTime;
    return executer;
}

Routine LoadingPopupExecuter::Execute(Ref<ResponseResult> result) {
    co_await Executer::Execute(result);
    const auto popup = Framework::GetSystem<LoadingPopup>();
    popup->Open();
    // The popup outlasts this wait if another caller still holds it.
    co_await Seconds(m_DelayTime);
    popup->Close();
}

}  // namespace Game
