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
    void Reset() override { Close(); }

    // The time is that of the fade at closing. While the cover is up, only that time changes.
    void Open(float fadeTime);
    void Close();
    bool IsOpened() const { return m_IsOpened; }

    // These apply to the cover that is up.
    void SetFadeTime(float fadeTime);
    void SetDelayTime(float delayTime);
    // How long the cover takes to come.
    float GetFadeTime() const;

    static inline std::string ms_TemplateFullFileName = "Window/System/UIFadeScreen";

private:
    Handle<UIFadeScreenObject> Cover() const { return m_Window.Current<UIFadeScreenObject>(); }

    SystemWindow m_Window;
    bool m_IsOpened = false;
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
    bool IsOpened() const { return m_IsOpened; }

    static inline std::string ms_TemplateFullFileName = "Window/System/UILetterScreen";

private:
    SystemWindow m_Window;
    bool m_IsOpened = false;
};

}  // namespace Game
