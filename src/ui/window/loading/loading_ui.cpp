#include "ui/window/loading/loading_ui.h"

#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/window_effects.h"

namespace Game {

NEROVA_DESCRIBE(LoadingUI, FIELDS(canvas, overCanvas));
NEROVA_COMPONENT(LoadingUI);
NEROVA_COMPONENT(UIFriendLoadingWindow);

void LoadingUI::ShowLoadingUIByManager(int defaultOrder, int order, const Values& values) {
    using namespace WindowEffects;
    if (!canvas) canvas = GetComponentInChildren<Canvas>(true);
    const int below = order - 1;
    Place(canvas, overCanvas, defaultOrder + kOrderStep * below, kDepthStep * below, kDepthStep);
    InitParticleOrder();
    Show(values);
}

void LoadingUI::InitParticleOrder() {
    WindowEffects::OrderParticles(GetNode(), canvas->SortingOrder());
}

void LoadingUI::Show(const Values& values) {
    GetNode()->SetActive(true);
    _OnInitialize(values);
    StopAllRoutines();
    Open(values);
    Animate("Show", {this, &LoadingUI::OpenPost});
}

void LoadingUI::Hide(const Values& values) {
    if (!GetNode()->IsActiveSelf()) return;
    if (values.GetOr(0, false)) return GetNode()->SetActive(false);
    Animate("Hide", {this, [this] { GetNode()->SetActive(false); }});
}

void LoadingUI::_OnInitialize(const Values&) {
    loadingAnimator = GetComponent<Animator>();
}

void LoadingUI::Animate(const std::string& trigger, Action<> step) {
    m_Completion.Stop();
    if (!WindowEffects::Trigger(loadingAnimator, trigger)) return step();
    m_Completion = StartRoutine(RunAfterAnimation(std::move(step)));
}

Routine LoadingUI::RunAfterAnimation(Action<> step) {
    co_await WindowEffects::UntilAnimationEnds(loadingAnimator);
    step();
}

NEROVA_DESCRIBE(UIIndicatorWindow, FIELDS(dimSceneNode, bgSceneNode, iconSceneNode, maxDuration));
NEROVA_COMPONENT(UIIndicatorWindow);

void UIIndicatorWindow::OpenWindow(const std::string& name, bool showbg, bool showicon, bool autoclose) {
    if (!showHistory.insert(name).second) return;
    IsAutoClose = IsAutoClose && autoclose;
    endDuration = Time::PreciseUnscaledNow() + maxDuration;
    const bool isOnScreen = GetNode()->IsActiveSelf() && !m_IsHiding;
    m_IsHiding = false;
    dimSceneNode->SetActive(!showbg);
    bgSceneNode->SetActive(showbg);
    iconSceneNode->SetActive(showicon);
    GetNode()->SetActive(true);
    // A wait that joins one already on the screen leaves the fade-in as it is: started again, it would take the dim
    // and the spinner away for half a second while the screen stays blocked.
    if (isOnScreen) return;
    // The indicator's own Show does nothing, so its animator is looked up here: without it the dim would flash at
    // every short request instead of fading in only when the wait lasts.
    _OnInitialize({});
    Animate("Show", {this, &UIIndicatorWindow::OpenPost});
}

void UIIndicatorWindow::HideWindow(const std::string& name) {
    showHistory.erase(name);
    if (showHistory.empty()) HideWindow(false);
}

void UIIndicatorWindow::Update() {
    if (!IsAutoClose || (!ForceHide && Time::PreciseUnscaledNow() <= endDuration)) return;
    ForceHide = false;
    showHistory.clear();
    HideWindow(false);
}

// Past the time limit this is called in every frame, which must not start the animation again.
void UIIndicatorWindow::HideWindow(bool forcehide) {
    if (!GetNode()->IsActiveSelf() || std::exchange(m_IsHiding, true)) return;
    if (forcehide) return FinishHiding();
    Animate("Hide", {this, &UIIndicatorWindow::FinishHiding});
}

void UIIndicatorWindow::FinishHiding() {
    IsAutoClose = true;
    GetNode()->SetActive(false);
}

}  // namespace Game
