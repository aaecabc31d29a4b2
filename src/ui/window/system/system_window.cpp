/*
 * Holds one template and at most one current copy of it. A new copy replaces the last one, which
 * is closed first, even when there turns out to be no template to copy.
 */
#include "ui/window/system/system_window.h"

#include "framework/core/logger.h"
#include "platform/assets/resources.h"
#include "platform/scene/scene.h"

namespace Game {

void SystemWindow::LoadTemplate(const std::string& path, const char* error) {
    m_ObjectTemplate = Resources::LoadTemplate(path);
    if (!m_ObjectTemplate) Logger::Error(error);
}

Handle<UIWindow> SystemWindow::MakeCopy() {
    Close();
    if (!m_ObjectTemplate) return nullptr;
    const Handle<Node> copy = Instantiate(m_ObjectTemplate);
    Scenes::KeepAcrossScenes(copy);
    m_CurrentPopupObject = copy->GetComponent<UIWindow>();
    m_CurrentPopupObject->Initialize();
    m_CurrentPopupObject->isAutoDestroyOnClose = true;
    return m_CurrentPopupObject;
}

void SystemWindow::Close() {
    // The member is emptied before the window closes, so code that runs during the closing and
    // comes back here finds no current window.
    const Handle<UIWindow> window = std::exchange(m_CurrentPopupObject, nullptr);
    if (!window) return;
    window->handleClose(nullptr);
    window->Close();
}

}  // namespace Game
