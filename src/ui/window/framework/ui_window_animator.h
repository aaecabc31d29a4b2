// The open and close animations of the framework window on the same node.
#pragma once

#include <array>
#include <vector>

#include "framework/core/mono_base.h"

namespace Platform {
class CanvasGroup;
}

namespace Game {

class KinetAlpha;

class UIWindowAnimator : public MonoBase {
public:
    enum class eAnimState { Stop, Playing };
    enum class eAnimType { Open, Close, Count };

    Routine PlayOpenAnimation() { return Play(eAnimType::Open); }
    Routine PlayCloseAnimation() { return Play(eAnimType::Close); }
    // Calls the stop hook of the animation that is playing, whose routine still runs to its end.
    void ResetAnimation();
    virtual float GetAnimationTime(eAnimType type) { return 0; }

    eAnimState GetAnimState(eAnimType type) const { return m_AnimStates.at(ToInt(type)); }
    void SetAnimState(eAnimType type, eAnimState state) { m_AnimStates.at(ToInt(type)) = state; }

protected:
    virtual void _OnStopOpenAnimation() {}
    virtual void _OnStopCloseAnimation() {}
    virtual Routine _OnOpenAnimation() { co_return; }
    virtual Routine _OnCloseAnimation() { co_return; }

private:
    Routine Play(eAnimType type);

    std::array<eAnimState, ToInt(eAnimType::Count)> m_AnimStates{};
};

// Leaves the opening to the window's alpha tweens, and closes by fading a canvas group out.
class UIWindowAnimator_GUITween : public UIWindowAnimator {
public:
    static void Describe(Type<UIWindowAnimator_GUITween>& type);

    // That of the longest alpha tween, for either type.
    float GetAnimationTime(eAnimType type) override;
    void GenerateAnimationTime();

    // How long the open animation lasts after the delay.
    float playingTime = 1;
    // Of the fade at closing. With a negative one, opening makes the group opaque again.
    float fadeTime = 1;
    float delayTime = 0.2f;
    Handle<CanvasGroup> canvasGroup;

protected:
    void _OnStopOpenAnimation() override { SwitchTweenersOff(); }
    void _OnStopCloseAnimation() override { SwitchTweenersOff(); }
    Routine _OnOpenAnimation() override;
    Routine _OnCloseAnimation() override;

private:
    void SwitchTweenersOff();
    void FadeTo(float alpha, float seconds);

    std::vector<Handle<KinetAlpha>> m_Tweeners;
    float m_TotalPlayTime = 0;
};

}  // namespace Game
