// The framework's message box, which outlasts scenes. A new alert suspends the open one until it has been answered.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/system_base.h"
#include "ui/text/local_string.h"
#include "ui/window/system/system_window.h"

namespace Platform {
class Text;
}

namespace Game {

struct AlertPopupStd {
    enum class eStyle { Ok, Yes_No, Ok_Cancel, Custom, Undefined };
    enum class eButtonType { Ok, Cancel, Yes, No, Custom, MaxCount };

    struct OpenRequestData {
        eStyle popupSyle = eStyle::Undefined;
        // Keys or texts, and the type of each.
        std::vector<std::string> buttonTexts;
        std::vector<eButtonType> buttonTypes;
        std::string message;
        ResponseHandle::Handle responseHandle;
        // Kept for the window; no button looks different.
        int highlightButtonIndex = 0;
    };

    struct AlretPopupResultData : ResponseResultData {
        eButtonType buttonType = eButtonType::Ok;
        std::string buttonText;
    };
};

class UIAlertPopupObject;

class AlertPopup : public SystemBase, public AlertPopupStd {
public:
    void Initialize() override;

    // The message is a key or a text. The one button of a critical alert quits, as does the second button of any.
    void Open(eStyle popupStyle, bool criticalclose, ResponseHandle::Handle responseHandle, const std::string& message,
              const auto&... parameters) {
        Push(StandardRequest(popupStyle), criticalclose, responseHandle, LocalString::Get(message, parameters...));
    }
    void Open(const std::vector<std::string>& buttonTexts, ResponseHandle::Handle responseHandle,
              const std::string& message, const auto&... parameters) {
        Push({eStyle::Custom, buttonTexts, std::vector(buttonTexts.size(), eButtonType::Custom)}, false, responseHandle,
             LocalString::Get(message, parameters...));
    }

    // The sprites of the alert's buttons, plain and highlighted.
    static void SetButtonSpriteName(const std::string& defaultSprite, const std::string& highlightSprite);

    // False again from the first answer on, even when a suspended alert returns.
    bool isOpenPopup() const { return m_IsOpenPopup; }

    // The framework sets the path and the keys at start; they hold the same from the first, so that an alert made
    // on its own finds its window and shows real button texts.
    static inline std::string ms_TemplateFullFileName = "Window/System/UIAlertPopup";
    // By eButtonType.
    static inline std::array<std::string, 4> ms_ButtonLocalStringCode{"UiCommonOk", "UiCommonCancel", "UiCommonYes",
                                                                      "UiCommonNo"};

protected:
    virtual void _LoadingWindowTemplate();

private:
    static OpenRequestData StandardRequest(eStyle style);
    void Push(OpenRequestData request, bool isCritical, ResponseHandle::Handle handle, std::string message);
    void _DoOpen(Ref<OpenRequestData> request, bool isCritical);
    void OnClosed(const Ref<ResponseResult>& result);

    SystemWindow m_Window;
    Handle<UIAlertPopupObject> m_CurrentPopupWindow;
    Ref<OpenRequestData> m_CurrentRequestData;
    std::vector<Ref<OpenRequestData>> m_OpenRequestStack;
    bool m_IsOpenPopup = false;
};

class UIAlertPopupObject : public UIPanelWindow {
public:
    enum class eAlertButtonType { None, OneButton, TwoButton_A, TwoButton_B, MaxCount };

    static void Describe(Type<UIAlertPopupObject>& type);

    static inline std::string ms_ButtonDefaultSpriteName;
    static inline std::string ms_ButtonHightlightSpriteName;

    void SetCritical(bool isCritical) { m_CriticalClose = isCritical; }
    void OnEvetUI_OneButton();
    void OnEvetUI_TwoButtonA();
    void OnEvetUI_TwoButtonB();

    Ref<AlertPopupStd::OpenRequestData> requestData;
    bool ignoreSendResponse() const { return m_IgnoreSendResponse; }
    void ignoreSendResponse(bool ignore) { m_IgnoreSendResponse = ignore; }

protected:
    void _OnOpen() override;
    void _DispatchCloseResponseResult() override;
    Ref<ResponseResult> _MakeCloseResponseResult() override;

private:
    Handle<Node> m_OneButton;
    Handle<Node> m_TwoButtonA;
    Handle<Node> m_TwoButtonB;
    Handle<Text> m_MessageLabel;
    eAlertButtonType m_UIClickEventType = eAlertButtonType::None;
    bool m_IgnoreSendResponse = false;
    bool m_CriticalClose = false;
};

// The alert template's own button receiver, whose clicks the window handles instead.
class UIAlertPopupWindow : public MonoBase {
public:
    static void Describe(Type<UIAlertPopupWindow>& type);

    void OnEventUI_ClickOne() {}
    void OnEventUI_ClickTwoA() {}
    void OnEventUI_ClickTwoB() {}
};

}  // namespace Game
