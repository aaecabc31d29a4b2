/*
 * Lends the widgets of a page window to the manager of the work page that owns it. _OnPrepareOpen
 * registers them there and in the window's own list, and _OnClose takes them out again, so
 * m_OwnerWorkPage has to be set before the window opens and stay set until it has closed.
 */
#include "ui/window/framework/ui_page_window.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/scene/work_page.h"

namespace Game {

Handle<UIWindow> UIPageWidgetManager::_OpenWidget(const std::string& name) {
    const Handle<UIWindow> widget = GetWidget(name);
    if (!widget) return nullptr;
    widget->Initialize();
    widget->Open();
    return widget;
}

// The names are the whole wanted state: with widgets A, B and C and the names A and C, B is
// closed. A name without a widget is ignored, and Initialize is not called here, unlike in
// _OpenWidget.
void UIPageWidgetManager::OpenWidgetsAndClose(const std::vector<std::string>& names) {
    for (const Handle<UIWindow>& widget : m_WidgetWindows.Values()) {
        if (std::ranges::count(names, widget->Name()) > 0) {
            widget->Open();
        } else {
            widget->Close();
        }
    }
}

// A window or menu already stacked keeps its place instead of moving to the top. The stacks can
// differ in length: one window stacked with two menus leaves one window and two menus.
void UIPageWidgetManager::StackWindow(const Handle<UIWindow>& window, Define_UI::eMenu menu) {
    if (std::ranges::count(m_WindowStack, window) == 0) m_WindowStack.push_back(window);
    if (std::ranges::count(m_MenuStack, menu) == 0) m_MenuStack.push_back(menu);
}

void UIPageWidgetManager::PopWindow() {
    if (CheckWindowStack()) m_WindowStack.pop_back();
}

void UIPageWidgetManager::PopMenu() {
    if (CheckMenuStack()) m_MenuStack.pop_back();
}

void UIPageWidgetManager::Reset() {
    m_WidgetWindows.Clear();
    ClearStack();
}

NEROVA_DESCRIBE(UIPageWindow, FIELDS(m_WidgetList), METHODS(DoReturnActivatedToParent));
NEROVA_COMPONENT(UIPageWindow);

Handle<UIPageWidgetManager> UIPageWindow::widgetManager() const {
    return m_OwnerWorkPage->widgetManager();
}

Handle<UIWindowManager> UIPageWindow::windowmanager() const {
    return m_OwnerWorkPage->windowmanager();
}

// Without an owner this is false, while the accessors above need one.
bool UIPageWindow::isFocus() const {
    return m_OwnerWorkPage && m_OwnerWorkPage->isFocus();
}

void UIPageWindow::DoReturnActivatedToParent() {
    m_OwnerWorkPage->DoReturnActivatedToParent();
}

void UIPageWindow::_OnPrepareOpen() {
    for (const Handle<UIWindow>& widget : m_WidgetList) {
        widgetManager()->AddWidget(widget);
        m_WindowList.Add(widget->Name(), widget);
    }
}

void UIPageWindow::_OnClose() {
    UIPanelWindow::_OnClose();
    for (const Handle<UIWindow>& widget : m_WidgetList) widgetManager()->RemoveWidget(widget);
    m_WindowList.Clear();
}

}  // namespace Game
