/*
 * Shows a last message whose OK button quits the game, and puts the log viewer into the scene when
 * the configuration asks for it. The message window is copied from a template that Initialize
 * loads, so Open has to come after it.
 */
#include "ui/window/system/log_popup.h"

#include "bootstrap/config/game_config.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "platform/assets/resources.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"

namespace Game {

void LogPopup::Initialize() {
    _LoadingWindowTemplate();
}

void LogPopup::_LoadingWindowTemplate() {
    m_Window.LoadTemplate(ms_TemplateFullFileName, "not found LogPopup Template!");
}

void LogPopup::Open(const std::string& message) {
    // The exchange sets the flag and gives back its old value: the first call goes on, and later
    // ones return here with their message dropped.
    if (std::exchange(m_IsOpenPopup, true)) return;
    const auto window = m_CurrentPopupWindow = m_Window.Renew<UILogPopupObject>();
    if (!window) return;
    window->SetMessage(message);
    window->Open();
}

NEROVA_DESCRIBE(UILogPopupObject, FIELDS(_messagefield), METHODS(OnClickOK));
NEROVA_COMPONENT(UILogPopupObject);

void UILogPopupObject::SetMessage(const std::string& message) {
    _message = message;
    _messagefield->SetText(message);
}

void UILogPopupObject::Update() {
    // Comparing first means the field is written just when its text has drifted from the message.
    if (_messagefield && _messagefield->GetText() != _message) _messagefield->SetText(_message);
}

void UILogPopupObject::OnClickOK() {
    Engine::Quit();
}

void ReporterSystem::Startup(std::string templatePath) {
    templateResource = std::move(templatePath);
    // Initialize tests this configuration and loads by this path, so Startup has to run before it.
    _config = Framework::GetConfiguration<ReporterConfiguration>();
}

void ReporterSystem::Initialize() {
    if (_config && _config->m_UseReporter) _LoadingResourceTemplate();
}

void ReporterSystem::_LoadingResourceTemplate() {
    if (_templateGo) return;
    _templateGo = GO::MakeSceneNodeFromTemplate(Resources::LoadTemplate(templateResource), true);
    if (!_templateGo) return Logger::Error("ER01 No template");
    GO::SetParent(_templateGo, GetNode());
}

}  // namespace Game
