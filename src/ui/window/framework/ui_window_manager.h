// Managers that make framework windows from a list of templates, each on first use and under its template's name.
#pragma once

#include <string>
#include <vector>

#include "framework/core/map_container.h"
#include "ui/window/framework/ui_window.h"

namespace Game {

class UIWindowLibrary : public MonoBase {
public:
    static void Describe(Type<UIWindowLibrary>& type);

protected:
    // Initialised but not opened; nothing for a name without a template.
    Handle<UIWindow> _LoadWindow(const std::string& name);
    Handle<UIWindow> Loaded(const std::string& name) const;

    std::vector<Handle<Node>> m_WindowTemplates;
    // Without one, windows go under the manager's own node.
    Handle<Node> m_AttachTargetObject;
    MapContainer<std::string, Handle<UIWindow>> m_LoadedWindow;
};

// A scene's own windows.
class UIWindowManager : public UIWindowLibrary {
public:
    // The handle gets the close result in the frame after the close. A window that is open keeps its first opener's.
    virtual Handle<UIWindow> Open(const std::string& name, ResponseHandle::Handle handle,
                                  Ref<UIWindow::OpenParam> openParam);
    Handle<UIWindow> Open(const std::string& name, Ref<UIWindow::OpenParam> openParam = nullptr) {
        return Open(name, nullptr, std::move(openParam));
    }
    virtual void Close(const Handle<UIWindow>& window) { window->Close(); }
    void Close(const std::string& name);

    template <class T = UIWindow>
    Handle<T> Get(const std::string& name) {
        return _LoadWindow(name).As<T>();
    }
    bool IsOpen(const std::string& name) const;
    bool IsOpenedWindow() const;
    Handle<Canvas> GetMainCanvas() const;

protected:
    virtual void _OnPreProcessOpen(const std::string& name) {}
    // The window may be gone already.
    virtual void _OnClosedWindow(const std::string& name, const Handle<UIWindow>& window);

private:
    Routine OpenAndAwaitClose(std::string name, ResponseHandle::Handle handle, Ref<UIWindow::OpenParam> openParam);
};

// Keeps a chosen set of its windows open.
class UIWidgetManager : public UIWindowLibrary {
public:
    virtual void OpenWidgets(const std::vector<std::string>& names);
    virtual void CloseWidgets() { OpenWidgets({}); }

protected:
    virtual Handle<UIWindow> _OpenWidget(const std::string& name);
    virtual Handle<UIWindow> _LoadWidget(const std::string& name) { return _LoadWidgetFromTemplate(name); }
    Handle<UIWindow> _LoadWidgetFromTemplate(const std::string& name) { return _LoadWindow(name); }

private:
    // A widget stays until it is closed, and nobody waits for its close.
    void _OnEvent_CloseWindow(Ref<ResponseResult> result) {}
};

}  // namespace Game
