/*
 * Calls the methods that animation clips call on their receiver and checks what comes out: nodes
 * of the body shown or hidden, and typed event data sent to listeners. The fixture provides an
 * inline template, builds a body from it and collects every sent event in one list. A test then
 * calls a receiver method and reads the node or the list.
 */
#include <gmock/gmock.h>

#include "data/tables/animation_data.h"
#include "field/entities/parts/animation_event_receiver.h"
#include "platform/assets/resources.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

// A body whose clips switch its lamp: type 1 shows it, type 2 is mapped past the last meaningful value.
constexpr const char* kBody = R"(
<node>
  <EntityAnimationEventReceiver/>
  <node name="Lamp">
    <AnimationEventTagSceneNode targets="#Lamp" processTableKey="1, 2, 2" processTableValue="0, 1, 3"/>
  </node>
  <node name="Bubble"/>
</node>)";

class AnimationEvents : public FrameworkFixture {
protected:
    AnimationEvents() {
        Resources::Provide("templates/Test/LampBody.xml", kBody);
        body = GO::MakeSceneNodeFromTemplate("Test/LampBody", true);
        receiver = body->GetComponent<EntityAnimationEventReceiver>();
        receiver->Event_AnimEvent.Add(receiver, [this](const Ref<AnimationEventData>& data) { sent.push_back(data); });
        Step();
    }

    Handle<Node> Lamp() const { return body->FindDescendant("Lamp"); }

    Handle<Node> body;
    Handle<EntityAnimationEventReceiver> receiver;
    std::vector<Ref<AnimationEventData>> sent;
};

TEST_F(AnimationEvents, TagsFollowTheLastValueOfTheirTable) {
    // Keys and values of the tag pair up by position, so type 1 finds value 0, which hides the
    // lamp.
    receiver->SceneNodeControlType1();
    EXPECT_FALSE(Lamp()->IsActiveSelf());
    // A key listed twice keeps its last value, 3, which does nothing.
    Lamp()->SetActive(true);
    // The lamp was hidden by type 1 and switched on again by hand, so finding it on shows that
    // type 2 did not hide it.
    receiver->SceneNodeControlType2();
    EXPECT_TRUE(Lamp()->IsActiveSelf());
}

TEST_F(AnimationEvents, NodeControlShowsOnlyForOne) {
    // The 2 comes first so that the 1 after it has a hidden node to show.
    receiver->SceneNodeActiveControl(2, "Bubble");
    EXPECT_FALSE(body->FindDescendant("Bubble")->IsActiveSelf());
    receiver->SceneNodeActiveControl(1, "Bubble");
    EXPECT_TRUE(body->FindDescendant("Bubble")->IsActiveSelf());
}

TEST_F(AnimationEvents, ClipEventsBecomeTypedData) {
    receiver->ActionBreak(-1);
    receiver->PlayEffect(10051);
    ASSERT_EQ(sent.size(), 2u);
    // The cast gives an empty reference for another class, so each event's type is asserted before
    // its fields are read.
    const auto broken = sent[0].As<AniEventActionBreakData>();
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->IsActionBreak);
    const auto effect = sent[1].As<AniEventEffectData>();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->tableID, 10051);
}

}  // namespace
}  // namespace Game
