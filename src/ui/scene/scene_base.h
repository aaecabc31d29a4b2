// The component on the first root of every content scene. It ties the scene's page trees to its window manager and
// then runs the scene's own start pipeline, which activates the root pages and closes the fade screen.
#pragma once

#include <string>

#include "base/enum_names.h"
#include "framework/core/event.h"
#include "ui/scene/work_page.h"
#include "ui/window/framework/ui_window.h"

namespace Game {

class SceneBase : public MonoBase {
public:
    // Lasts as long as the framework's events do, whatever the scene.
    class Event : public EventElement {
    public:
        void Send_Event(const Ref<EventData>& data) const { Event_Common(data); }

        Handle_EventData Event_Common;
    };

    static void Describe(Type<SceneBase>& type);

    // Windows are named like their templates. An unknown name gives nothing.
    Handle<UIWindow> OpenPopupWindow(const std::string& name, ResponseHandle::Handle rspsHandle = nullptr,
                                     Ref<UIWindow::OpenParam> openParam = nullptr);
    void ClosePopupWindow(const std::string& name);
    bool IsOpenPopupWindow(const std::string& name) const;
    // Makes the window without opening it.
    template <class T>
    Handle<T> GetPopupWindow(const std::string& name) {
        return LoadWindow(name).As<T>();
    }

    // Pages are named like their nodes, and found anywhere below the root.
    Handle<UIWorkPage> GetUIWorkPage(const std::string& name) const;
    Handle<StageWorkPage> GetStageWorkPage(const std::string& name) const;
    template <class T = UIPageWindow>
    Handle<T> GetPageWindow(const std::string& name) const {
        return WindowOfPage(name).As<T>();
    }
    template <class T = StageView>
    Handle<T> GetStageView(const std::string& name) const {
        return ViewOfPage(name).As<T>();
    }
    // Only for direct children of the root.
    void SetActivePageWindow(const std::string& name);
    void SetActiveStageView(const std::string& name);

    const Handle<UIWorkPage>& uiRootWorkPage() const { return m_UIWorkPage; }
    const Handle<StageWorkPage>& stageRootWorkPage() const { return m_StageWorkPage; }
    const Handle<UIWindowManager>& windowManager() const { return m_WindowManager; }

protected:
    void _OnStart() override;
    virtual Routine _OnSceneStartPipeLine() { co_return; }

    Handle<UIWorkPage> m_UIWorkPage;
    Handle<StageWorkPage> m_StageWorkPage;
    Handle<UIWindowManager> m_WindowManager;

private:
    Handle<UIWindow> LoadWindow(const std::string& name);
    Handle<UIWindow> WindowOfPage(const std::string& name) const;
    Handle<MonoBase> ViewOfPage(const std::string& name) const;
};

// A scene T whose windows, pages and views are the members of three NEROVA_ENUMs.
template <class T, class TPopupWndEnum, class TPageWndEnum, class TStageViewEnum>
class SceneBaseT : public SceneBase {
public:
    // Empty while the scene is not loaded.
    static Handle<T> Get() { return instance; }

    using SceneBase::ClosePopupWindow;
    using SceneBase::GetPageWindow;
    using SceneBase::GetStageView;
    using SceneBase::GetUIWorkPage;
    using SceneBase::IsOpenPopupWindow;
    using SceneBase::OpenPopupWindow;
    using SceneBase::SetActivePageWindow;
    using SceneBase::SetActiveStageView;

    Handle<UIWindow> OpenPopupWindow(TPopupWndEnum window, ResponseHandle::Handle rspsHandle = nullptr,
                                     Ref<UIWindow::OpenParam> openParam = nullptr) {
        return OpenPopupWindow(EnumName(window), std::move(rspsHandle), std::move(openParam));
    }
    void ClosePopupWindow(TPopupWndEnum window) { ClosePopupWindow(EnumName(window)); }
    bool IsOpenPopupWindow(TPopupWndEnum window) const { return IsOpenPopupWindow(EnumName(window)); }

    Handle<UIWorkPage> GetUIWorkPage(TPageWndEnum page) const { return GetUIWorkPage(EnumName(page)); }
    template <class TWindow = UIPageWindow>
    Handle<TWindow> GetPageWindow(TPageWndEnum page) const {
        return SceneBase::GetPageWindow<TWindow>(EnumName(page));
    }
    void SetActivePageWindow(TPageWndEnum page) { SetActivePageWindow(EnumName(page)); }

    template <class TView = StageView>
    Handle<TView> GetStageView(TStageViewEnum view) const {
        return SceneBase::GetStageView<TView>(EnumName(view));
    }
    void SetActiveStageView(TStageViewEnum view) { SetActiveStageView(EnumName(view)); }

protected:
    void _OnAwake() override { instance = dynamic_cast<T*>(this); }

private:
    static inline Handle<T> instance;
};

}  // namespace Game
