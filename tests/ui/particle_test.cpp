#include <gmock/gmock.h>

#include "platform/render/particle_system.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/particles/particle_wait_to_destroy.h"

namespace Game {
namespace {

using Effects = WindowFixture;

// An effect told to run out switches itself off once its last particle has gone. Used again, it plays on with its
// loops, although it starts without particles.
TEST_F(Effects, AnEffectThatRanOutPlaysOnWhenItIsUsedAgain) {
    Provide("Test/Effect", R"(<particles loop="true" rate="20" startLifetime="0.5" startDelay="0.3">
        <ParticleControllerWaitToDestroy/></particles>)");
    const Handle<Node> effect = GO::MakeSceneNodeFromTemplate("Test/Effect", true);
    const auto particles = effect->GetComponent<ParticleSystem>();
    screen.Wait(1s);
    ASSERT_GT(particles->ParticleCount(), 0);

    effect->GetComponent<ParticleControllerWaitToDestroy>()->WaitParticleCountZero();
    EXPECT_FALSE(particles->loop);
    screen.Wait(0.2s);
    EXPECT_TRUE(effect->IsActiveSelf());
    screen.WaitUntil("the effect to switch itself off", [&] { return !effect->IsActiveSelf(); }, 2s);
    EXPECT_TRUE(particles->loop);

    effect->SetActive(true);
    screen.Wait(2s);
    EXPECT_TRUE(effect->IsActiveSelf());
    EXPECT_GT(particles->ParticleCount(), 0);
}

}  // namespace
}  // namespace Game
