// The window of a framework system: a copy of a template that outlasts scenes and is destroyed once it has closed.
#pragma once

#include <string>

#include "ui/window/framework/ui_window.h"

namespace Game {

class SystemWindow {
public:
    // Logs the error when there is no such template.
    void LoadTemplate(const std::string& path, const char* error);

    // Closes the last copy and gives a new one, initialised but not open. Nothing without a template.
    template <class T>
    Handle<T> Renew() {
        return MakeCopy().As<T>();
    }
    // Until it is closed through this object.
    template <class T>
    Handle<T> Current() const {
        return m_CurrentPopupObject.As<T>();
    }
    // The window's opener does not hear of it.
    void Close();

private:
    Handle<UIWindow> MakeCopy();

    Handle<Node> m_ObjectTemplate;
    Handle<UIWindow> m_CurrentPopupObject;
};

}  // namespace Game
