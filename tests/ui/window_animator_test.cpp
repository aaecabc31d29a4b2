/*
 * Runs the window's close and open animations as overlapping routines on one canvas group, and
 * samples its alpha and the reported states at chosen times.
 */
#include <gmock/gmock.h>

#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "tests/support/window_fixture.h"
#include "ui/window/framework/ui_window_animator.h"

namespace Game {
namespace {

using WindowAnimator = WindowFixture;
using eAnimType = UIWindowAnimator::eAnimType;
using eAnimState = UIWindowAnimator::eAnimState;

TEST_F(WindowAnimator, AnOpenDuringTheCloseLetsTheCloseEndAndANegativeFadeKeepsTheGroupOpaque) {
    const auto node = GO::MakeSceneNode("Window");
    const auto group = node->AddComponent<CanvasGroup>();
    const auto animator = node->AddComponent<UIWindowAnimator_GUITween>();
    animator->canvasGroup = group;
    EXPECT_EQ(animator->GetAnimationTime(eAnimType::Close), 0);

    animator->StartRoutine(animator->PlayCloseAnimation());
    screen.Wait(0.7s);
    // The close already reports Stop while its fade is still halfway, so the state does not tell
    // whether the alpha has settled.
    EXPECT_EQ(animator->GetAnimState(eAnimType::Close), eAnimState::Stop);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f);

    // Opening in the middle of a fade, with a negative fade time, makes the group opaque after the delay and keeps it
    // so.
    animator->fadeTime = -1;
    animator->StartRoutine(animator->PlayOpenAnimation());
    EXPECT_EQ(animator->GetAnimState(eAnimType::Open), eAnimState::Playing);
    screen.Wait(0.1s);
    // The delay has not passed yet, so the group must not have jumped to opaque.
    EXPECT_LT(group->Alpha(), 0.8f);
    screen.Wait(0.5s);
    EXPECT_EQ(group->Alpha(), 1);
    // A further second gives the earlier fade time to pull the alpha down again, which it must not
    // do.
    screen.Wait(1s);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(animator->GetAnimState(eAnimType::Open), eAnimState::Stop);
}

}  // namespace
}  // namespace Game
