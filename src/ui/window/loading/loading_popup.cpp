#include "ui/window/loading/loading_popup.h"

#include "framework/core/framework.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {

void LoadingPopup::Initialize() {
    m_Window.LoadTemplate(ms_TemplateFullFileName, "not found LoadingPopupObject Template!");
}

void LoadingPopup::Reset() {
    m_IsOpened = false;
    openQueryCount = 0;
    m_Window.Close();
}

void LoadingPopup::_OpenLoadingPopup(std::string message) {
    ++openQueryCount;
    m_ResultMessage = std::move(message);
    if (!std::exchange(m_IsOpened, true)) m_Window.Renew<UILoadingPopupObject>();
    const auto window = m_Window.Current<UILoadingPopupObject>();
    if (!window) return;
    window->SetMessage(m_ResultMessage);
    window->Open();
}

void LoadingPopup::Close() {
    if (m_IsOpened && --openQueryCount <= 0) Reset();
}

void LoadingPopup::ApplyCaptureData(const LoadingPopupCaptureData& data) {
    Close();
    if (!data.isOpened) return;
    _OpenLoadingPopup(data.resultMessage);
    openQueryCount = data.openQueryCount;
}

NEROVA_DESCRIBE(UILoadingPopupObject, FIELDS(m_MessageLabel));
NEROVA_COMPONENT(UILoadingPopupObject);

void UILoadingPopupObject::SetMessage(const std::string& message) {
    m_MessageLabel->SetText(LocalString::IsExistsKey(message) ? LocalString::Get(message) : message);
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
    co_await Seconds(m_DelayTime);
    popup->Close();
}

}  // namespace Game
