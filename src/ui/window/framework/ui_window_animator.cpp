#include "ui/window/framework/ui_window_animator.h"

#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/widgets/tweens/kinet.h"

namespace Game {

NEROVA_COMPONENT(UIWindowAnimator);

Routine UIWindowAnimator::Play(eAnimType type) {
    ResetAnimation();
    SetAnimState(type, eAnimState::Playing);
    co_await (type == eAnimType::Open ? _OnOpenAnimation() : _OnCloseAnimation());
    SetAnimState(type, eAnimState::Stop);
}

void UIWindowAnimator::ResetAnimation() {
    if (GetAnimState(eAnimType::Open) == eAnimState::Playing) {
        _OnStopOpenAnimation();
    } else if (GetAnimState(eAnimType::Close) == eAnimState::Playing) {
        _OnStopCloseAnimation();
    }
}

NEROVA_DESCRIBE(UIWindowAnimator_GUITween, FIELDS(m_Tweeners, playingTime, fadeTime, delayTime, canvasGroup));
NEROVA_COMPONENT(UIWindowAnimator_GUITween);

float UIWindowAnimator_GUITween::GetAnimationTime(eAnimType) {
    GenerateAnimationTime();
    return m_TotalPlayTime;
}

void UIWindowAnimator_GUITween::GenerateAnimationTime() {
    m_TotalPlayTime = 0;
    for (const Handle<KinetAlpha>& tweener : m_Tweeners) {
        if (tweener) m_TotalPlayTime = std::max(m_TotalPlayTime, tweener->duration + tweener->delay);
    }
}

Routine UIWindowAnimator_GUITween::_OnOpenAnimation() {
    co_await Seconds(delayTime);
    if (fadeTime < 0) {
        if (canvasGroup) canvasGroup->SetAlpha(1);
        // Holds the group opaque against a fade that is still running.
        FadeTo(1, 100);
        co_await NextFrame();
    }
    co_await Seconds(playingTime);
}

Routine UIWindowAnimator_GUITween::_OnCloseAnimation() {
    co_await Seconds(delayTime);
    FadeTo(0, fadeTime);
    if (m_TotalPlayTime > 0) co_await Seconds(m_TotalPlayTime);
}

void UIWindowAnimator_GUITween::FadeTo(float alpha, float seconds) {
    if (!canvasGroup) return;
    // A group has one fade at a time: a close after an open with a negative fade time would otherwise lose to the
    // long fade that holds the group opaque.
    Tweens::KillAll(canvasGroup);
    Tweens::To(canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, std::max(seconds, 0.0f));
}

void UIWindowAnimator_GUITween::SwitchTweenersOff() {
    for (const Handle<KinetAlpha>& tweener : m_Tweeners) {
        if (tweener) tweener->SetEnabled(false);
    }
}

}  // namespace Game
