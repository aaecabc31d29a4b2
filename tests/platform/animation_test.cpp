/*
 * Plays animator states, timelines, tween sequences and curves, and checks the values they write
 * and the calls they make. The fixture tests put a Lantern on one node, with an Animator or
 * Timeline beside it where needed, and move time on in steps of a tenth of a second. Written
 * values are read from glow or the node's position, and the order of calls from flashes.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/animation/tween.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Lantern : public Component {
public:
    // Templates reach the members by these names, as in the track Lantern.glow and the call Flash.
    static void Describe(Type<Lantern>& type) { type.Field("glow", &Lantern::glow).Method("Flash", &Lantern::Flash); }
    void Flash(int number) { flashes.push_back(number); }

    float glow = 0;
    std::vector<int> flashes;
};
NEROVA_COMPONENT(Lantern);

class AnimationTest : public testing::Test {
protected:
    void Run(float seconds) {
        // Run(1.7f) is 17 steps. The product need not be exactly whole, so truncating it could
        // lose a frame.
        for (int frame = 0; frame < RoundToInt(seconds * 10); ++frame) engine.Step(0.1f);
    }
    Handle<Lantern> Make(const std::string& components = "") {
        Resources::Provide("templates/Test.xml", "<node><Lantern/>" + components + "</node>");
        return Instantiate(Resources::LoadTemplate("Test"))->GetComponent<Lantern>();
    }

    Engine engine;
};

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndRunsPastItsEnd) {
    const Handle<Lantern> lantern = Make(R"(
        <Animator><states>
          <state name="Idle" loop="true"><events><event time="0.55" call="Flash" number="1"/></events></state>
          <state name="Show" length="0.5">
            <tracks><track property="Lantern.glow" keys="0: 2; 0.5: 4" ease="Linear"/></tracks>
            <events><event time="0" call="Flash" number="2"/></events>
          </state>
        </states></Animator>)");
    const Handle<Animator> animator = lantern->GetComponent<Animator>();
    Run(2);
    animator->SetTrigger("Show");
    // Takes up the trigger without moving time, so glow is read at the very start of Show, where
    // its key is 2.
    animator->Advance(0);
    EXPECT_EQ(lantern->glow, 2);
    Run(1);
    EXPECT_EQ(lantern->glow, 4);
    // One second over a length of 0.5 gives 2: the time counts on past the end while glow holds
    // its last key.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2, 1e-4);
    EXPECT_THAT(lantern->flashes, ElementsAre(1, 1, 2));

    // The fade ends between 0.2 and 0.3 seconds, so 0.5 is not in seconds. Half of Show's length,
    // 0.25 seconds, fits.
    animator->CrossFade("Idle", 0.5f);
    Run(0.2f);
    EXPECT_TRUE(animator->IsInTransition() && animator->CurrentState().IsName("Show"));
    Run(0.1f);
    EXPECT_TRUE(!animator->IsInTransition() && animator->CurrentState().IsName("Idle"));
}

TEST_F(AnimationTest, AnEventThatNoComponentReceivesIsAFault) {
    Make(R"(<Animator><states><state name="Idle"><events><event time="0" call="Flare"/></events></state></states>
            </Animator>)");
    Run(0.1f);
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(testing::HasSubstr("no receiver for the animation event Flare")));
}

TEST_F(AnimationTest, ASeekLosesNoSignalOfATimeline) {
    // The delimiter xml is needed because Flash(9) is followed by a quote, which would end a plain
    // raw string.
    const Handle<Lantern> lantern = Make(R"xml(
        <Timeline duration="5" onStopped="Flash(9)"><signals>
          <signal time="1" call="Flash(1)"/><signal time="2" call="Flash(2); Pause"/><signal time="5" call="Flash(3)"/>
        </signals></Timeline>)xml");
    const Handle<Timeline> timeline = lantern->GetComponent<Timeline>();
    timeline->Seek(4);
    // Had the signal at 2 not paused the timeline, these three seconds would have carried it past
    // 5 and added a 3.
    Run(3);
    EXPECT_THAT(lantern->flashes, ElementsAre(1, 2));
    timeline->Play();
    Run(3);
    EXPECT_THAT(lantern->flashes, ElementsAre(1, 2, 3, 9));
}

TEST_F(AnimationTest, ASequenceRunsItsStepsInTurnAndCanBeCompleted) {
    const Handle<Lantern> lantern = Make();
    const Handle<Node> node = lantern->GetNode();
    const Tween sequence = Tweens::Sequence()
                               .Append(Tweens::To(lantern, &Lantern::glow, 10, 1).SetEase(Ease::Linear))
                               .Join(Tweens::LocalMove(node, {4, 0, 0}, 2).SetEase(Ease::Linear))
                               .AppendCallback({lantern, [=] { lantern->Flash(1); }})
                               .AppendInterval(1)
                               .Append(Tweens::To(lantern, &Lantern::glow, 20, 1))
                               .OnComplete({lantern, [=] { lantern->Flash(2); }});
    Run(0.5f);
    // Both joined tweens are under way: half of 10 in one second, and a quarter of 4 in two.
    EXPECT_NEAR(lantern->glow, 5, 1e-4);
    EXPECT_NEAR(node->LocalPosition().x, 1, 1e-4);
    Run(2);
    EXPECT_THAT(lantern->flashes, ElementsAre(1));
    // OnComplete has not run yet at 2.5 seconds, so Complete itself must bring glow to 20 and make
    // the last call, once.
    sequence.Complete();
    Run(3);
    EXPECT_EQ(lantern->glow, 20);
    EXPECT_THAT(lantern->flashes, ElementsAre(1, 2));
}

TEST_F(AnimationTest, ALoopingTweenEndsQuietlyWithItsTarget) {
    const Handle<Lantern> lantern = Make();
    const Tween tween = Tweens::To(lantern, &Lantern::glow, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // The first pass ends at 10 after one second, and 0.7 seconds of the way back leave 3.
    Run(1.7f);
    EXPECT_NEAR(lantern->glow, 3, 1e-4);
    lantern->Destroy();
    Run(1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST(Curves, PassThroughTheirKeysAndHoldTheirEnds) {
    const Curve curve = Curve::Parse("0 0, 0.5 2, 1 1");
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.5f), 2);
    // Just after the peak the curve must already fall; smoothing that overshot the key would give
    // more than 2.
    EXPECT_LT(curve.Evaluate(0.55f), 2);
    EXPECT_EQ(curve.Evaluate(3), 1);
    // Two keys make a straight line: a quarter of the way from 0 to 4 is 1.
    EXPECT_FLOAT_EQ(Curve::Parse("0 0, 2 4").Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace Platform
