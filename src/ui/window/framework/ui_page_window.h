// The window of a UI page, and the registry of the widget windows that the open pages bring.
#pragma once

#include <string>
#include <vector>

#include "framework/core/map_container.h"
#include "ui/define_ui.h"
#include "ui/window/framework/ui_window.h"

namespace Game {

class UIWindowManager;
class UIWorkPage;

// Widgets are known by their nodes' names. The two stacks remember the way back, and hold nothing twice.
class UIPageWidgetManager : public MonoBase {
public:
    void AddWidget(const Handle<UIWindow>& widget) { m_WidgetWindows.Add(widget->Name(), widget); }
    void RemoveWidget(const Handle<UIWindow>& widget) { m_WidgetWindows.Remove(widget->Name()); }
    Handle<UIWindow> GetWidget(const std::string& name) const { return m_WidgetWindows.Get(name); }

    Handle<UIWindow> OpenWidget(const std::string& name) { return _OpenWidget(name); }
    // Closes all the others.
    virtual void OpenWidgetsAndClose(const std::vector<std::string>& names);
    virtual void CloseWidgetAll() { OpenWidgetsAndClose({}); }

    void StackWindow(const Handle<UIWindow>& window, Define_UI::eMenu menu);
    void PopWindow();
    void PopMenu();
    Handle<UIWindow> GetPrevWindow() const { return CheckWindowStack() ? m_WindowStack.back() : nullptr; }
    Define_UI::eMenu GetPrevMenu() const { return CheckMenuStack() ? m_MenuStack.back() : Define_UI::eMenu::None; }
    bool CheckWindowStack() const { return !m_WindowStack.empty(); }
    bool CheckMenuStack() const { return !m_MenuStack.empty(); }
    void ClearStack() { m_WindowStack.clear(); }
    void ClearMenuStack() { m_MenuStack.clear(); }
    // Leaves the menu stack as it is.
    void Reset();

protected:
    virtual Handle<UIWindow> _OpenWidget(const std::string& name);

private:
    MapContainer<std::string, Handle<UIWindow>> m_WidgetWindows;
    std::vector<Handle<UIWindow>> m_WindowStack;
    std::vector<Define_UI::eMenu> m_MenuStack;
};

class UIPageWindow : public UIPanelWindow {
public:
    static void Describe(Type<UIPageWindow>& type);

    Handle<UIPageWidgetManager> widgetManager() const;
    Handle<UIWindowManager> windowmanager() const;
    bool isFocus() const;

    void DoFocusPage() { _OnFocusPage(); }
    void DoDefocusPage() { _OnDefocusPage(); }
    void DoReturnActivatedToParent();

    const Handle<UIWorkPage>& ownerWorkPage() const { return m_OwnerWorkPage; }
    void ownerWorkPage(const Handle<UIWorkPage>& page) { m_OwnerWorkPage = page; }

protected:
    void _OnPrepareOpen() override;
    void _OnClose() override;
    virtual void _OnFocusPage() {}
    virtual void _OnDefocusPage() {}

    template <class TWidget = UIWindow>
    Handle<TWidget> _OpenWidget(const std::string& name) {
        return widgetManager()->OpenWidget(name).As<TWidget>();
    }

    Handle<UIWorkPage> m_OwnerWorkPage;
    std::vector<Handle<UIWindow>> m_WidgetList;
    // The same by name, while the page is open.
    MapContainer<std::string, Handle<UIWindow>> m_WindowList;
};

}  // namespace Game
