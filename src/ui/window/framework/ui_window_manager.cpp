/*
 * Makes windows from templates by name, keeps them in a map and follows each until it closes.
 * UIWindowManager::Open loads the window and starts a routine that opens it, waits for its close
 * response, passes the result to the opener and then tidies the map. UIWidgetManager opens its
 * windows directly, with its own close handler, and can swap one set of widgets for another.
 */
#include "ui/window/framework/ui_window_manager.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UIWindowLibrary, FIELDS(m_WindowTemplates, m_AttachTargetObject));
NEROVA_COMPONENT(UIWindowLibrary);
NEROVA_COMPONENT(UIWindowManager);
NEROVA_COMPONENT(UIWidgetManager);

Handle<UIWindow> UIWindowLibrary::Loaded(const std::string& name) const {
    return m_LoadedWindow.Get(name);
}

Handle<UIWindow> UIWindowLibrary::_LoadWindow(const std::string& name) {
    if (const auto loaded = Loaded(name)) return loaded;
    const auto source =
        std::ranges::find(m_WindowTemplates, name, [](const Handle<Node>& node) { return node->Name(); });
    if (source == m_WindowTemplates.end()) return nullptr;

    // The template needs a UIWindow on its top node, since the copy is registered and initialised
    // through it.
    const Handle<Node> copy = Instantiate(*source, m_AttachTargetObject ? m_AttachTargetObject : GetNode());
    // The copy must bear the name it was asked for, as OpenWidgets compares node names.
    copy->SetName(name);
    const auto window = copy->GetComponent<UIWindow>();
    // An entry still found under this name holds an empty handle, or the method would have
    // returned above; it makes room for the new copy.
    m_LoadedWindow.Remove(name);
    m_LoadedWindow.Add(name, window);
    window->Initialize();
    return window;
}

Handle<UIWindow> UIWindowManager::Open(const std::string& name, ResponseHandle::Handle handle,
                                       Ref<UIWindow::OpenParam> openParam) {
    _OnPreProcessOpen(name);
    const Handle<UIWindow> window = _LoadWindow(name);
    // If the window is already open, the caller gets it back, but the new handle and parameters
    // are not used.
    if (window && !window->isOpen()) StartRoutine(OpenAndAwaitClose(name, std::move(handle), std::move(openParam)));
    return window;
}

// Name, handle and parameters are taken by value because the routine outlives the call that starts
// it.
Routine UIWindowManager::OpenAndAwaitClose(std::string name, ResponseHandle::Handle handle,
                                           Ref<UIWindow::OpenParam> openParam) {
    const Handle<UIWindow> window = Loaded(name);
    const auto receiver = ResponseAsyncReciver::Get(GetNode());
    window->Open(receiver->responseHandle(), openParam);
    co_await receiver->WaitForResponse();
    handle(receiver->result());
    // Freed only after the handle has been given the result.
    receiver->Free();
    _OnClosedWindow(name, window);
}

void UIWindowManager::_OnClosedWindow(const std::string& name, const Handle<UIWindow>& window) {
    // The opener's handle may have opened it, or a new copy, again.
    if (window == Loaded(name) && (!window || (window->isAutoDestroyOnClose && !window->isOpen()))) {
        // A window that destroys itself may still be playing its closing animation. Taking it out
        // now makes the next Open build a new copy instead of reviving one about to go. Windows
        // that are not destroyed stay in the map for reuse.
        m_LoadedWindow.Remove(name);
    }
}

void UIWindowManager::Close(const std::string& name) {
    if (const auto window = Loaded(name)) Close(window);
}

bool UIWindowManager::IsOpen(const std::string& name) const {
    const auto window = Loaded(name);
    return window && window->isOpen();
}

bool UIWindowManager::IsOpenedWindow() const {
    // Asks by name through IsOpen, so an entry with an empty handle counts as closed.
    return std::ranges::any_of(m_LoadedWindow.Keys(), [this](const std::string& name) { return IsOpen(name); });
}

Handle<Canvas> UIWindowManager::GetMainCanvas() const {
    return m_AttachTargetObject ? m_AttachTargetObject->GetComponent<Canvas>() : nullptr;
}

void UIWidgetManager::OpenWidgets(const std::vector<std::string>& names) {
    for (const Handle<UIWindow>& widget : m_LoadedWindow.Values()) {
        // With A and B open and the names B and C, A is closed, B is left as it is, and C is
        // opened below. An empty list closes all loaded widgets.
        if (widget && std::ranges::count(names, widget->Name()) == 0) widget->Close();
    }
    for (const std::string& name : names) _OpenWidget(name);
}

Handle<UIWindow> UIWidgetManager::_OpenWidget(const std::string& name) {
    const Handle<UIWindow> widget = Loaded(name) ? Loaded(name) : _LoadWidget(name);
    // Does nothing on a widget that is already open, which keeps its earlier close handler.
    if (widget) widget->Open({this, &UIWidgetManager::_OnEvent_CloseWindow}, nullptr);
    return widget;
}

}  // namespace Game
