#include <gmock/gmock.h>

#include "platform/assets/resources.h"
#include "platform/canvas/image.h"
#include "platform/render/particle_system.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/particles/particle_pools.h"
#include "ui/fx/particles/particle_wait_to_destroy.h"
#include "ui/fx/particles/ui_3d_particle.h"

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

// A play lasts as long as the longest of the effect's systems. A pooled copy that follows something goes back to its
// pool when that is destroyed, if it was to end by itself; otherwise it only stops.
TEST_F(Effects, AnEffectLastsAsLongAsItsLongestSystemAndEndsWithWhatItFollows) {
    Provide("Test/Burst", R"(<particles loop="false" duration="2" startDelay="0.5" startLifetime="1">
        <particles duration="3" startDelay="0.5" startLifetime="0.5"/></particles>)");
    const Handle<Node> shelf = Node::Create("Shelf");
    ParticleObjectPool pool;
    pool.Startup(shelf, Resources::LoadTemplate("Test/Burst"), 2, 1);
    pool.Initialize();

    for (const bool autoDestroy : {true, false}) {
        SCOPED_TRACE(autoDestroy ? "ending by itself" : "playing on");
        const auto effect = pool.GetParticleObject();
        EXPECT_FLOAT_EQ(effect->totalPlayTime, 4);
        const Handle<Node> fish = Node::Create("Fish");
        const auto owner = fish->AddComponent<ParticleController>();
        fish->SetPosition({3, 0, 0});
        effect->Play(owner, fish, autoDestroy);
        EXPECT_EQ(effect->state, ParticleController::eState::Playing);
        screen.Step(2);
        EXPECT_FLOAT_EQ(effect->GetNode()->LocalPosition().x, 3);

        fish->Destroy();
        screen.Step(2);
        EXPECT_EQ(effect->state, ParticleController::eState::Stopped);
        EXPECT_EQ(effect->GetNode()->IsActiveSelf(), !autoDestroy);
    }
}

// A copy handed back to the list player goes back to the pool that lent it, whatever its name, and is the one lent
// out next; a controller that no pool lent out is passed over.
TEST_F(Effects, AListPlayersCopyGoesBackToThePoolThatLentIt) {
    Provide("Test/Spark", R"(<particles loop="false" duration="1" startLifetime="0.5"/>)");
    const Handle<Node> holder = Node::Create("Sparks");
    const auto player = holder->AddComponent<ParticleListPlayer>();
    player->Add("Spark", Resources::LoadTemplate("Test/Spark"), 1, 1);

    const auto first = player->GetParticle("Spark");
    ASSERT_TRUE(first);
    EXPECT_NE(first->GetNode()->Name(), "Spark");
    player->FreeParticle(first);
    EXPECT_FALSE(first->GetNode()->IsActiveSelf());
    EXPECT_EQ(player->GetParticle("Spark"), first);

    const Handle<Node> stranger = Node::Create("Spark");
    player->FreeParticle(stranger->AddComponent<ParticleController>());
    EXPECT_TRUE(stranger->IsActiveSelf());
}

// A particle system in a window is drawn in the order of the window's canvas, which it takes while it plays.
TEST_F(Effects, AParticleInAWindowTakesTheDrawingOrderOfItsCanvas) {
    Provide("Test/Sparkle", R"(<particles loop="true" rate="20"/>)");
    Provide("Test/UIParticle", R"(<canvas order="340"><image name="Widget" size="40">
        <UI3DParticle m_Particle="Test/Sparkle"/></image></canvas>)");
    const Handle<Node> window = GO::MakeSceneNodeFromTemplate("Test/UIParticle", true);
    screen.Step(2);
    const auto particle = window->Find("Widget")->GetComponent<UI3DParticle>();
    ASSERT_TRUE(particle->mainParticleSystem());
    EXPECT_TRUE(particle->isPlaying());
    EXPECT_EQ(particle->mainParticleSystem()->sortingOrder, 340);
    EXPECT_LT(window->Find("Widget")->GetComponent<Image>()->GetColor().a, 0.01f);
}

}  // namespace
}  // namespace Game
