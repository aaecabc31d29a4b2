/*
 * Shows one alert at a time and keeps interrupted ones on a stack. Push puts the current request
 * on the stack and _DoOpen hands the new one to a fresh window. When that closes, OnClosed answers
 * the request and brings back the one suspended last. The window finds the clicked button's type
 * and text by position, so both lists of a request must have the same order and length.
 */
#include "ui/window/system/alert_popup.h"

#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// Serves standard keys and custom texts alike: a known key is looked up, and anything else is
// shown as it stands.
void Label(const Handle<Node>& button, const std::string& keyOrText) {
    const bool isKey = LocalString::IsExistsKey(keyOrText);
    button->GetComponentInChildren<Text>(true)->SetText(isKey ? LocalString::Get(keyOrText) : keyOrText);
}

}  // namespace

void AlertPopup::Initialize() {
    _LoadingWindowTemplate();
}

void AlertPopup::_LoadingWindowTemplate() {
    m_Window.LoadTemplate(ms_TemplateFullFileName, "not found AlertPopup Template!");
}

void AlertPopup::SetButtonSpriteName(const std::string& defaultSprite, const std::string& highlightSprite) {
    UIAlertPopupObject::ms_ButtonDefaultSpriteName = defaultSprite;
    UIAlertPopupObject::ms_ButtonHightlightSpriteName = highlightSprite;
}

// Position 0 is the single button or button A, and position 1 is button B, the one that quits.
// Yes_No therefore gives No, then Yes, with the texts "UiCommonNo" and "UiCommonYes" by default.
// Custom and Undefined get no buttons here.
AlertPopupStd::OpenRequestData AlertPopup::StandardRequest(eStyle style) {
    OpenRequestData request{style};
    if (style == eStyle::Ok) request.buttonTypes = {eButtonType::Ok};
    if (style == eStyle::Yes_No) request.buttonTypes = {eButtonType::No, eButtonType::Yes};
    if (style == eStyle::Ok_Cancel) request.buttonTypes = {eButtonType::Cancel, eButtonType::Ok};
    for (const eButtonType type : request.buttonTypes) {
        request.buttonTexts.push_back(ms_ButtonLocalStringCode.at(ToInt(type)));
    }
    return request;
}

void AlertPopup::Push(OpenRequestData request, bool isCritical, ResponseHandle::Handle handle, std::string message) {
    if (m_CurrentRequestData) {
        // The suspended request must stay unanswered, so its window is silenced before _DoOpen
        // renews the window.
        if (m_CurrentPopupWindow) m_CurrentPopupWindow->ignoreSendResponse(true);
        m_OpenRequestStack.push_back(m_CurrentRequestData);
    }
    request.responseHandle = std::move(handle);
    request.message = std::move(message);
    m_IsOpenPopup = true;
    _DoOpen(MakeRef<OpenRequestData>(std::move(request)), isCritical);
}

void AlertPopup::_DoOpen(Ref<OpenRequestData> request, bool isCritical) {
    m_CurrentRequestData = request;
    const auto window = m_CurrentPopupWindow = m_Window.Renew<UIAlertPopupObject>();
    if (!window) return;
    // _OnOpen reads the request, so it has to be set before Open.
    window->requestData = std::move(request);
    window->SetCritical(isCritical);
    window->Open({this, &AlertPopup::OnClosed}, nullptr);
}

void AlertPopup::OnClosed(const Ref<ResponseResult>& result) {
    // Cleared before the handler runs, so an alert opened by the handler does not push the
    // answered one onto the stack.
    const Ref<OpenRequestData> answered = std::exchange(m_CurrentRequestData, nullptr);
    if (!answered) return;
    m_IsOpenPopup = false;
    answered->responseHandle(result);
    // The handler may have opened another alert. Say B suspended A, and B's handler opens C: A
    // then stays on the stack until C is answered.
    if (m_CurrentRequestData || m_OpenRequestStack.empty()) return;

    const Ref<OpenRequestData> suspended = m_OpenRequestStack.back();
    m_OpenRequestStack.pop_back();
    _DoOpen(suspended, false);
}

NEROVA_DESCRIBE(UIAlertPopupObject, FIELDS(m_OneButton, m_TwoButtonA, m_TwoButtonB, m_MessageLabel),
                METHODS(OnEvetUI_OneButton, OnEvetUI_TwoButtonA, OnEvetUI_TwoButtonB));
NEROVA_COMPONENT(UIAlertPopupObject);

void UIAlertPopupObject::_OnOpen() {
    UIPanelWindow::_OnOpen();
    m_MessageLabel->SetText(requestData->message);
    const std::vector<std::string>& texts = requestData->buttonTexts;
    // With no texts, or more than two, the buttons stay as the template has them.
    if (texts.empty() || texts.size() > 2) return;

    const bool hasTwo = texts.size() == 2;
    m_OneButton->SetActive(!hasTwo);
    m_TwoButtonA->SetActive(hasTwo);
    m_TwoButtonB->SetActive(hasTwo);
    Label(hasTwo ? m_TwoButtonA : m_OneButton, texts[0]);
    if (hasTwo) Label(m_TwoButtonB, texts[1]);
}

void UIAlertPopupObject::OnEvetUI_OneButton() {
    // The click is noted before Close, because the response is built from it.
    m_UIClickEventType = eAlertButtonType::OneButton;
    if (m_CriticalClose) return Engine::Quit();
    Close();
}

void UIAlertPopupObject::OnEvetUI_TwoButtonA() {
    m_UIClickEventType = eAlertButtonType::TwoButton_A;
    Close();
}

void UIAlertPopupObject::OnEvetUI_TwoButtonB() {
    m_UIClickEventType = eAlertButtonType::TwoButton_B;
    Engine::Quit();
}

void UIAlertPopupObject::_DispatchCloseResponseResult() {
    if (!m_IgnoreSendResponse) UIPanelWindow::_DispatchCloseResponseResult();
}

Ref<ResponseResult> UIAlertPopupObject::_MakeCloseResponseResult() {
    const auto data = MakeRef<AlertPopupStd::AlretPopupResultData>();
    // A close without a click is no success and leaves buttonType at its default, Ok, so a handler
    // must check isSuccess first.
    data->isSuccess(m_UIClickEventType != eAlertButtonType::None);
    if (data->isSuccess()) {
        const size_t position = m_UIClickEventType == eAlertButtonType::TwoButton_B ? 1 : 0;
        data->buttonType = requestData->buttonTypes.at(position);
        data->buttonText = requestData->buttonTexts.at(position);
        // The code is the key or text from the request, not the translated label.
        data->resultCode(data->buttonText);
    }
    return MakeRef<ResponseResult>(data);
}

NEROVA_DESCRIBE(UIAlertPopupWindow, METHODS(OnEventUI_ClickOne, OnEventUI_ClickTwoA, OnEventUI_ClickTwoB));
NEROVA_COMPONENT(UIAlertPopupWindow);

}  // namespace Game
