/*
 * Starts a content scene and finds its windows, pages and stage views by name. The start prepares
 * the stage tree, then the UI tree, and last runs the scene's own pipeline. Window calls go to the
 * window manager, while page and view lookups search the two trees and give an empty handle when
 * the root or the page is missing.
 */
#include "ui/scene/scene_base.h"

#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/scene/stage_view.h"
#include "ui/window/framework/ui_page_window.h"
#include "ui/window/framework/ui_window_manager.h"

namespace Game {
namespace {

// Registered during static initialization, so the event can be made through the hook without the
// caller naming SceneBase.
const Hooks::Fill kFillSceneEvent(Hooks::MakeSceneEvent, [] { Framework::MakeEvent<SceneBase::Event>(false); });

}  // namespace

NEROVA_DESCRIBE(SceneBase, FIELDS(m_UIWorkPage, m_StageWorkPage, m_WindowManager));
NEROVA_COMPONENT(SceneBase);

void SceneBase::_OnStart() {
    if (m_StageWorkPage) m_StageWorkPage->Initialize();
    if (m_UIWorkPage) {
        // Both managers are set before Initialize, so the page tree already has them while it
        // initializes.
        m_UIWorkPage->widgetManager(m_UIWorkPage->GetNode()->AddComponent<UIPageWidgetManager>());
        m_UIWorkPage->windowmanager(m_WindowManager);
        m_UIWorkPage->Initialize();
    }
    // Comes last so that a derived scene's pipeline finds both trees initialized.
    StartRoutine(_OnSceneStartPipeLine());
}

Handle<UIWindow> SceneBase::OpenPopupWindow(const std::string& name, ResponseHandle::Handle rspsHandle,
                                            Ref<UIWindow::OpenParam> openParam) {
    // This and the other window calls need m_WindowManager to be assigned; the page lookups below
    // do accept a missing root.
    return m_WindowManager->Open(name, std::move(rspsHandle), std::move(openParam));
}

void SceneBase::ClosePopupWindow(const std::string& name) {
    m_WindowManager->Close(name);
}

bool SceneBase::IsOpenPopupWindow(const std::string& name) const {
    return m_WindowManager->IsOpen(name);
}

Handle<UIWindow> SceneBase::LoadWindow(const std::string& name) {
    return m_WindowManager->Get(name);
}

Handle<UIWorkPage> SceneBase::GetUIWorkPage(const std::string& name) const {
    return m_UIWorkPage ? m_UIWorkPage->FindChildPageDeep(name).As<UIWorkPage>() : nullptr;
}

Handle<StageWorkPage> SceneBase::GetStageWorkPage(const std::string& name) const {
    return m_StageWorkPage ? m_StageWorkPage->FindChildPageDeep(name).As<StageWorkPage>() : nullptr;
}

Handle<UIWindow> SceneBase::WindowOfPage(const std::string& name) const {
    const auto page = GetUIWorkPage(name);
    // Goes through the page, so an unknown page name ends as an empty window handle.
    return page ? page->window() : nullptr;
}

Handle<MonoBase> SceneBase::ViewOfPage(const std::string& name) const {
    const auto page = GetStageWorkPage(name);
    return page ? page->pageView() : nullptr;
}

void SceneBase::SetActivePageWindow(const std::string& name) {
    if (m_UIWorkPage) m_UIWorkPage->SetActiveChildPage(name);
}

void SceneBase::SetActiveStageView(const std::string& name) {
    if (m_StageWorkPage) m_StageWorkPage->SetActiveChildPage(name);
}

}  // namespace Game
