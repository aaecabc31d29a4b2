/*
 * Runs the logo sequence that leads to the title, and the restart that tears the main scene down.
 * The opening scene activates its pages, waits a few frames and closes the fade, while the page
 * window steps through its logos in a routine of its own; neither waits for the other. The restart
 * unloads the main scene, waits until it is gone, and then resets the framework.
 */
#include "bootstrap/scene/intro_scene.h"

#include "bootstrap/game_framework.h"
#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "ui/window/system/fade_screen.h"

namespace Game {
namespace {

constexpr int kStableFrames = 3;
constexpr float kIntroFade = 1;
constexpr const char* kMainScene = "Main_Scene";

// A scene that cannot be found counts as not loaded, so the restart's wait also ends when the main
// scene was never there.
bool IsLoaded(const std::string& name) {
    const auto scene = Scenes::Find(name);
    return scene && scene->IsLoaded();
}

}  // namespace

NEROVA_DESCRIBE(IntroScene, FIELDS(m_UICamera));
NEROVA_COMPONENT(IntroScene);

Routine IntroScene::_OnSceneStartPipeLine() {
    if (m_UIWorkPage) m_UIWorkPage->SetActivePage();
    if (m_StageWorkPage) m_StageWorkPage->SetActivePage();
    // The pages are activated first and get three frames behind the fade before it closes.
    co_await GO::StabilityFrameDelay(kStableFrames);
    if (const auto fade = Framework::GetSystem<FadeScreen>()) {
        fade->SetFadeTime(kIntroFade);
        fade->Close();
    }
}

NEROVA_DESCRIBE(UIIntroMainPageWindow, FIELDS(m_LogoWidgets, m_LogoDisplayTime, m_LogoCloseWaitTime));
NEROVA_COMPONENT(UIIntroMainPageWindow);

void UIIntroMainPageWindow::_OnOpen() {
    UIPageWindow::_OnOpen();
    StartRoutine(_MainProcess());
}

Routine UIIntroMainPageWindow::_MainProcess() {
    // The logos take turns, each with its display time and a pause. With the defaults of 2 and 2
    // seconds, three logos take about 12 seconds; an empty list goes straight to the title.
    for (const Handle<UIWindow>& logo : m_LogoWidgets) {
        logo->Open();
        co_await Seconds(m_LogoDisplayTime);
        logo->Close();
        co_await Seconds(m_LogoCloseWaitTime);
    }
    GameFramework::Get()->LoadMainScene(Frame::eMainScene::Title_Scene);
}

NEROVA_DESCRIBE(IntroEndTimeline, FIELDS(vMainCam, m_imgBg, m_txtTouchToStart, m_fFadeTime, customCamera),
                METHODS(StartTimeline, FinishTimeline));
NEROVA_COMPONENT(IntroEndTimeline);

void IntroEndTimeline::StartTimeline() {
    // The background fades out over m_fFadeTime, while the text below vanishes at once.
    if (m_imgBg) Tweens::To(m_imgBg, &Image::Alpha, &Image::SetAlpha, 0.0f, m_fFadeTime);
    if (m_txtTouchToStart) m_txtTouchToStart->SetAlpha(0);
}

NEROVA_DESCRIBE(RebootScene, FIELDS(m_UICamera));
NEROVA_COMPONENT(RebootScene);

void RebootScene::_OnStart() {
    SceneBase::_OnStart();
    if (IsLoaded(kMainScene)) Scenes::Unload(kMainScene);
    StartRoutine(waitUtilSceneDestroy());
}

Routine RebootScene::waitUtilSceneDestroy() {
    while (IsLoaded(kMainScene)) co_await NextFrame();
    // The scene-bound systems go after the scene that may still use them, and the framework is
    // reset last.
    Framework::Get()->RemoveSceneDependencySystem();
    Framework::Get()->ResetFramework();
}

NEROVA_COMPONENT(TimerSystem);

}  // namespace Game
