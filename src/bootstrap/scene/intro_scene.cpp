#include "bootstrap/scene/intro_scene.h"

#include "bootstrap/game_framework.h"
#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "ui/window/system/fade_screen.h"

namespace Game {
namespace {

constexpr int kStableFrames = 3;
constexpr float kIntroFade = 1;
constexpr const char* kMainScene = "Main_Scene";

bool IsLoaded(const std::string& name) {
    const auto scene = Scenes::Find(name);
    return scene && scene->IsLoaded();
}

}  // namespace

void IntroScene::Describe(Type<IntroScene>& type) {
    type.Field("m_UICamera", &IntroScene::m_UICamera);
}
NEROVA_COMPONENT(IntroScene);

Routine IntroScene::_OnSceneStartPipeLine() {
    if (m_UIWorkPage) m_UIWorkPage->SetActivePage();
    if (m_StageWorkPage) m_StageWorkPage->SetActivePage();
    co_await GO::StabilityFrameDelay(kStableFrames);
    if (const auto fade = Framework::GetSystem<FadeScreen>()) {
        fade->SetFadeTime(kIntroFade);
        fade->Close();
    }
}

void UIIntroMainPageWindow::Describe(Type<UIIntroMainPageWindow>& type) {
    type.Field("m_LogoWidgets", &UIIntroMainPageWindow::m_LogoWidgets)
        .Field("m_LogoDisplayTime", &UIIntroMainPageWindow::m_LogoDisplayTime)
        .Field("m_LogoCloseWaitTime", &UIIntroMainPageWindow::m_LogoCloseWaitTime);
}
NEROVA_COMPONENT(UIIntroMainPageWindow);

void UIIntroMainPageWindow::_OnOpen() {
    UIPageWindow::_OnOpen();
    StartRoutine(_MainProcess());
}

Routine UIIntroMainPageWindow::_MainProcess() {
    for (const Handle<UIWindow>& logo : m_LogoWidgets) {
        logo->Open();
        co_await Seconds(m_LogoDisplayTime);
        logo->Close();
        co_await Seconds(m_LogoCloseWaitTime);
    }
    GameFramework::Get()->LoadMainScene(Frame::eMainScene::Title_Scene);
}

void IntroEndTimeline::Describe(Type<IntroEndTimeline>& type) {
    type.Field("vMainCam", &IntroEndTimeline::vMainCam)
        .Field("m_imgBg", &IntroEndTimeline::m_imgBg)
        .Field("m_txtTouchToStart", &IntroEndTimeline::m_txtTouchToStart)
        .Field("m_fFadeTime", &IntroEndTimeline::m_fFadeTime)
        .Field("customCamera", &IntroEndTimeline::customCamera)
        .Method("StartTimeline", &IntroEndTimeline::StartTimeline)
        .Method("FinishTimeline", &IntroEndTimeline::FinishTimeline);
}
NEROVA_COMPONENT(IntroEndTimeline);

void IntroEndTimeline::StartTimeline() {
    if (m_imgBg) Tweens::To(m_imgBg, &Image::Alpha, &Image::SetAlpha, 0.0f, m_fFadeTime);
    if (m_txtTouchToStart) m_txtTouchToStart->SetAlpha(0);
}

void RebootScene::Describe(Type<RebootScene>& type) {
    type.Field("m_UICamera", &RebootScene::m_UICamera);
}
NEROVA_COMPONENT(RebootScene);

void RebootScene::_OnStart() {
    SceneBase::_OnStart();
    if (IsLoaded(kMainScene)) Scenes::Unload(kMainScene);
    StartRoutine(waitUtilSceneDestroy());
}

Routine RebootScene::waitUtilSceneDestroy() {
    while (IsLoaded(kMainScene)) co_await NextFrame();
    Framework::Get()->RemoveSceneDependencySystem();
    Framework::Get()->ResetFramework();
}

NEROVA_COMPONENT(TimerSystem);

}  // namespace Game
