// "Intro_Scene", the first scene: it fades in and shows the logos one after another, then loads the title.
#pragma once

#include <vector>

#include "bootstrap/frame_define.h"
#include "framework/core/system_mono_base.h"
#include "ui/scene/scene_base.h"
#include "ui/window/framework/ui_page_window.h"

namespace Platform {
class Camera;
class Image;
class Text;
}  // namespace Platform

namespace Game {

namespace Intro {
NEROVA_ENUM(eUIPage, Root, Main);
NEROVA_ENUM(eStageView, Root, Main);
}  // namespace Intro

// Its page and view enumerations stand outside it, since a class cannot hand its own to its base.
class IntroScene : public SceneBaseT<IntroScene, Frame::ePopupWindow, Intro::eUIPage, Intro::eStageView> {
public:
    using eUIPage = Intro::eUIPage;
    using eStageView = Intro::eStageView;

    static void Describe(Type<IntroScene>& type);

    Handle<Camera> m_UICamera;

protected:
    Routine _OnSceneStartPipeLine() override;
};

class UIIntroMainPageWindow : public UIPageWindow {
public:
    static void Describe(Type<UIIntroMainPageWindow>& type);

    std::vector<Handle<UIWindow>> m_LogoWidgets;
    float m_LogoDisplayTime = 2;
    float m_LogoCloseWaitTime = 2;

protected:
    void _OnOpen() override;

private:
    Routine _MainProcess();
};

// Called by the signals of a cut-scene that ends on the title.
class IntroEndTimeline : public MonoBase {
public:
    static void Describe(Type<IntroEndTimeline>& type);

    void StartTimeline();
    void FinishTimeline() {}

    Handle<Node> vMainCam;
    Handle<Image> m_imgBg;
    Handle<Text> m_txtTouchToStart;
    float m_fFadeTime = 1;
    Handle<Node> customCamera;
};

// "Reboot_Scene": waits until the field has gone, then starts the whole game again.
class RebootScene : public SceneBase {
public:
    static void Describe(Type<RebootScene>& type);

    Handle<Camera> m_UICamera;

protected:
    void _OnStart() override;

private:
    Routine waitUtilSceneDestroy();
};

// An empty shell, which nothing makes.
class TimerSystem : public GameSystemMonoBase {
public:
    struct Event : EventElement {};
};

}  // namespace Game
