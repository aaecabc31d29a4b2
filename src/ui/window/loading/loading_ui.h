// Windows that cover the game while it waits.
#pragma once

#include <set>
#include <string>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
class Canvas;
}  // namespace Platform

namespace Game {

class LoadingUI : public Component {
public:
    static void Describe(Type<LoadingUI>& type);

    void ShowLoadingUIByManager(int defaultOrder, int order, const Values& values);
    virtual void Show(const Values& values = {});
    // A first value of true skips the animation.
    virtual void Hide(const Values& values = {});
    void InitParticleOrder();

protected:
    virtual void _OnInitialize(const Values& values);
    virtual void Open(const Values& values) {}
    // After the show animation.
    virtual void OpenPost() {}

    // Takes over from the animation that is playing, whose step is then dropped.
    void Animate(const std::string& trigger, Action<> step);

    Handle<Canvas> canvas;
    Handle<Canvas> overCanvas;
    Handle<Animator> loadingAnimator;

private:
    Routine RunAfterAnimation(Action<> step);

    RoutineHandle m_Completion;
};

class UIFriendLoadingWindow : public LoadingUI {};

// Blocks the screen for as long as any caller holds it under a key, but as a rule no longer than maxDuration.
class UIIndicatorWindow : public LoadingUI {
public:
    static void Describe(Type<UIIndicatorWindow>& type);

    void Show(const Values&) override {}
    void Hide(const Values&) override {}

    // One holder without `autoclose` lifts the time limit until the indicator has closed.
    void OpenWindow(const std::string& name, bool showbg, bool showicon, bool autoclose);
    void HideWindow(const std::string& name);
    // Keeps a written key from being taken for the flag below.
    void HideWindow(const char* name) { HideWindow(std::string(name)); }
    // Closes it, with its animation unless forcehide.
    void HideWindow(bool forcehide);
    // Closes it in the next frame, unless the time limit is lifted.
    void SetForceHide() { ForceHide = true; }
    bool IsHeldBy(const std::string& name) const { return showHistory.contains(name); }

    float maxDuration = 30;
    bool ForceHide = false;

private:
    void Update() override;
    void FinishHiding();

    Handle<Node> dimSceneNode;
    Handle<Node> bgSceneNode;
    Handle<Node> iconSceneNode;
    std::set<std::string> showHistory;
    double endDuration = 10;
    bool IsAutoClose = true;
    bool m_IsHiding = false;
};

}  // namespace Game
