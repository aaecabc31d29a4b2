// Covers for the whole screen: the black one between scenes, and cinema bars.
#pragma once

#include "framework/core/singleton.h"
#include "framework/core/system_base.h"
#include "ui/window/system/system_window.h"

namespace Game {

class KinetAlpha;
class UIWindowAnimator_GUITween;

class UIFadeScreenObject : public UIPanelWindow {
public:
    struct MyOpenParam : OpenParam {
        float customfadeTime = 0;
    };

    static void Describe(Type<UIFadeScreenObject>& type);

    Handle<KinetAlpha> m_FadeTweener;
    Handle<UIWindowAnimator_GUITween> m_GUIWindowTweener;

protected:
    void _OnPrepareOpen() override;
    void _OnClose() override;
};

class FadeScreen : public SystemBase {
public:
    void Initialize() override;
    void Reset() override;

    // The time is that of the fade at closing. While the cover is up, only that time changes.
    void Open(float fadeTime);
    void _Open(float fadeTime) { _OpenWindow(fadeTime); }
    void Close();
    bool isOpened() const { return m_IsOpened; }

    // These apply to the cover that is up.
    void SetFadeTime(float fadeTime);
    void SetDelayTime(float delayTime);
    // How long the cover takes to come.
    float GetFadeTime() const;

    // The framework sets it at start; the same from the first, so that a fade screen made on its own finds its window.
    static inline std::string ms_TemplateFullFileName = "Window/System/UIFadeScreen";

    Handle<UIWindowAnimator_GUITween> windowTween;

protected:
    virtual void _LoadWindowTemplate();
    // Nothing sets the message.
    virtual std::string GetMessage() const { return m_ResultMessage; }
    virtual void _OpenWindow(float fadeTime);
    virtual void _CloseWindow();

private:
    Handle<UIFadeScreenObject> Cover() const { return m_Window.Current<UIFadeScreenObject>(); }

    SystemWindow m_Window;
    bool m_IsOpened = false;
    std::string m_ResultMessage;
};

class UILetterScreenObject : public UIPanelWindow {
public:
    using MyOpenParam = UIFadeScreenObject::MyOpenParam;
};

class LetterScreen : public Sgt<LetterScreen> {
public:
    void Startup() override;
    void Reset() { Close(); }

    void Open(float fadeTime = 0.2f);
    void Close();
    bool isOpened() const { return m_IsOpened; }

    static inline std::string ms_TemplateFullFileName = "Window/System/UILetterScreen";

private:
    SystemWindow m_Window;
    bool m_IsOpened = false;
};

}  // namespace Game
