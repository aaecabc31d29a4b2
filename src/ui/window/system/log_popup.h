// What shows the log to a tester: a last word before the game quits, and a viewer.
#pragma once

#include <string>

#include "framework/core/system_mono_base.h"
#include "ui/window/system/alert_popup.h"
#include "ui/window/system/system_window.h"

namespace Platform {
class Text;
}

namespace Game {

// Shows the first message that it is given, and never closes.
class UILogPopupObject;
class ReporterConfiguration;

class LogPopup : public SystemBase {
public:
    void Initialize() override;
    void Open(const std::string& message);

    // The framework sets it at start; the same from the first, so that a log popup made on its own finds its window.
    static inline std::string ms_TemplateFullFileName = "Window/System/UILogPopup";

protected:
    virtual void _LoadingWindowTemplate();

private:
    SystemWindow m_Window;
    // Shaped like the alert's, though a log popup shows one message and queues none.
    Ref<AlertPopupStd::OpenRequestData> m_CurrentRequestData;
    std::vector<Ref<AlertPopupStd::OpenRequestData>> m_OpenRequestStack;
    Handle<UILogPopupObject> m_CurrentPopupWindow;
    bool m_IsOpenPopup = false;
};

class UILogPopupObject : public UIPanelWindow {
public:
    static void Describe(Type<UILogPopupObject>& type);

    // Written into the field every frame, so that edits do not stay.
    void SetMessage(const std::string& message);
    void OnClickOK();

    // Kept, though nothing calls it.
    Action<> closeCallback;

protected:
    void Update() override;

private:
    std::string _message;
    Handle<Text> _messagefield;
};

// Puts the log viewer's template into the scene, when the configuration asks for it.
class ReporterSystem : public SystemMonoBase {
public:
    void Startup(std::string templatePath);
    void Initialize() override;

    std::string templateResource;
    Handle<Node> _templateGo;
    Handle<ReporterConfiguration> _config;

protected:
    virtual void _LoadingResourceTemplate();
};

}  // namespace Game
