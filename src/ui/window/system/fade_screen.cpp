/*
 * Opens and closes full-screen covers. FadeScreen and LetterScreen each keep a SystemWindow and an
 * m_IsOpened flag, and make a new cover only while the flag is down. The time for a cover travels
 * in a MyOpenParam, which UIFadeScreenObject copies to its window tweener before it opens.
 */
#include "ui/window/system/fade_screen.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/framework/ui_window_animator.h"

namespace Game {
namespace {

constexpr const char* kNoTemplate = "not found Template!";

void OpenNewCover(SystemWindow& window, float fadeTime) {
    const auto parameter = MakeRef<UIFadeScreenObject::MyOpenParam>();
    parameter->customfadeTime = fadeTime;
    if (const auto cover = window.Renew<UIWindow>()) cover->Open(parameter);
}

}  // namespace

NEROVA_DESCRIBE(UIFadeScreenObject, FIELDS(m_FadeTweener, m_GUIWindowTweener));
NEROVA_COMPONENT(UIFadeScreenObject);
NEROVA_COMPONENT(UILetterScreenObject);

void UIFadeScreenObject::_OnPrepareOpen() {
    // Without a parameter the tweener keeps the time it already has.
    if (const auto parameter = GetOpenParam<MyOpenParam>()) m_GUIWindowTweener->fadeTime = parameter->customfadeTime;
}

// The scene can be used while the cover is still fading.
void UIFadeScreenObject::_OnClose() {
    UIPanelWindow::_OnClose();
    m_GUIWindowTweener->canvasGroup->blocksRaycasts = false;
}

void FadeScreen::Initialize() {
    _LoadWindowTemplate();
}

void FadeScreen::_LoadWindowTemplate() {
    m_Window.LoadTemplate(ms_TemplateFullFileName, kNoTemplate);
}

// Closes the window without looking at m_IsOpened, unlike Close.
void FadeScreen::Reset() {
    SystemBase::Reset();
    _CloseWindow();
    m_IsOpened = false;
}

void FadeScreen::Open(float fadeTime) {
    _OpenWindow(fadeTime);
}

void FadeScreen::_OpenWindow(float fadeTime) {
    // Open(0.5) followed by Open(1) keeps the first cover and sets its fade time to 1.
    if (std::exchange(m_IsOpened, true)) return SetFadeTime(fadeTime);
    OpenNewCover(m_Window, fadeTime);
    const auto cover = Cover();
    windowTween = cover ? cover->m_GUIWindowTweener : nullptr;
}

void FadeScreen::Close() {
    if (!m_IsOpened) return;
    m_IsOpened = false;
    _CloseWindow();
}

void FadeScreen::_CloseWindow() {
    m_Window.Close();
    // Dropped with the cover, so that SetDelayTime no longer reaches the tweener of a closed one.
    windowTween = nullptr;
}

void FadeScreen::SetFadeTime(float fadeTime) {
    if (Cover()) Cover()->m_GUIWindowTweener->fadeTime = fadeTime;
}

void FadeScreen::SetDelayTime(float delayTime) {
    if (m_IsOpened && windowTween) windowTween->delayTime = delayTime;
}

// Reads the duration of m_FadeTweener, not the time SetFadeTime writes, so the two can differ.
// Without a cover it is 0.
float FadeScreen::GetFadeTime() const {
    return Cover() ? Cover()->m_FadeTweener->duration : 0;
}

void LetterScreen::Startup() {
    SetStaticSingletone(true);
    m_Window.LoadTemplate(ms_TemplateFullFileName, kNoTemplate);
}

void LetterScreen::Open(float fadeTime) {
    // While the bars are up, a further call changes nothing, not even the time.
    if (!std::exchange(m_IsOpened, true)) OpenNewCover(m_Window, fadeTime);
}

void LetterScreen::Close() {
    m_IsOpened = false;
    m_Window.Close();
}

}  // namespace Game
