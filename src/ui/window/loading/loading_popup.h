// The framework's loading message, which stays until every Open has had its Close.
#pragma once

#include <concepts>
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

    // The first argument is not read: a key is shown as its text either way.
    template <class Flag, class... Parameters>
        requires std::same_as<Flag, bool>
    void Open(Flag usingStringTable, const std::string& message, const Parameters&... parameters) {
        _OpenLoadingPopup(STD::Format(message, parameters...));
    }
    void Open(const std::string& message, const auto&... parameters) { Open(true, message, parameters...); }
    void Open() { Open("NowLoading"); }
    void Close();

    bool isOpened() const { return m_IsOpened; }
    int openQueryCount() const { return m_OpenQueryCount; }
    void openQueryCount(int count) { m_OpenQueryCount = count; }

    virtual LoadingPopupCaptureData MakeCaptureData() const { return {m_IsOpened, m_ResultMessage, m_OpenQueryCount}; }
    virtual void ApplyCaptureData(const LoadingPopupCaptureData& data);
    virtual const std::string& GetMessage() const { return m_ResultMessage; }

    // Where the popup's template is; nothing shows while it is empty.
    static inline std::string ms_TemplateFullFileName;

protected:
    virtual void _LoadingWindowTemplate();
    virtual void _OpenLoadingPopup(std::string message);
    virtual void _CloseLoadingPopup();
    virtual void _UpdateMessageUI();

private:
    // Holds m_ObjectTemplate and m_CurrentPopupObject, as it does for the alert and log popups.
    SystemWindow m_Window;
    bool m_IsOpened = false;
    std::string m_ResultMessage;
    int m_OpenQueryCount = 0;
};

class UILoadingPopupObject : public UIPanelWindow {
public:
    static void Describe(Type<UILoadingPopupObject>& type);

    const std::string& message() const { return m_Message; }
    // A key or a text.
    void message(const std::string& value);

protected:
    void _OnOpen() override;
    void _OnClose() override;

private:
    void ShowMessage();

    Handle<Text> m_MessageLabel;
    std::string m_Message;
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
