// The framework's loading message, which stays until every Open has had its Close.
#pragma once

#include <string>

#include "framework/core/system_base.h"
#include "framework/util/std.h"
#include "ui/scene/executer.h"
#include "ui/window/system/system_window.h"

namespace Platform {
class Text;
}

namespace Game {

struct LoadingPopupCaptureData {
    bool isOpened = false;
    std::string resultMessage;
    int openQueryCount = 0;
};

class LoadingPopup : public SystemBase {
public:
    void Initialize() override;
    void Reset() override;

    void Open() { Open("NowLoading"); }
    void Open(const std::string& message, const auto&... parameters) {
        _OpenLoadingPopup(STD::Format(message, parameters...));
    }
    void Close();

    bool IsOpened() const { return m_IsOpened; }
    const std::string& GetMessage() const { return m_ResultMessage; }
    LoadingPopupCaptureData MakeCaptureData() const { return {m_IsOpened, m_ResultMessage, openQueryCount}; }
    void ApplyCaptureData(const LoadingPopupCaptureData& data);

    static inline std::string ms_TemplateFullFileName = "Window/System/UILoadingPopup";
    int openQueryCount = 0;

private:
    void _OpenLoadingPopup(std::string message);

    SystemWindow m_Window;
    std::string m_ResultMessage;
    bool m_IsOpened = false;
};

class UILoadingPopupObject : public UIPanelWindow {
public:
    static void Describe(Type<UILoadingPopupObject>& type);

    // A key or a text.
    void SetMessage(const std::string& message);

private:
    Handle<Text> m_MessageLabel;
};

// Holds the loading message up for a while.
class LoadingPopupExecuter : public Executer {
public:
    static Handle<LoadingPopupExecuter> Get(float delayTime);

    Routine Execute(Ref<ResponseResult> result) override;

private:
    float m_DelayTime = 0;
};

}  // namespace Game
