/*
 * Builds whole entities from parts and checks how those parts work together: start order, body and
 * skin, animation, commands and behaviour states. A model names the body template, a builder makes
 * the parts in a fixed order, and the fixture keeps handles to the entity, its body part and its
 * animator part. Two skins share one template text, so a change of skin can be told by the nodes
 * alone. Tests then drive the parts directly and read the results from their events, from the
 * nodes or from a part that records the calls it gets.
 */
#include <gmock/gmock.h>

#include "framework/entity/entity_animator.h"
#include "framework/entity/entity_behaviour.h"
#include "framework/entity/entity_body_mesh.h"
#include "framework/entity/entity_command.h"
#include "framework/entity/entity_physics.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "tests/support/framework_fixture.h"

namespace NN {
namespace {

using testing::ElementsAre;

constexpr int kIdle = 1;
constexpr int kWorking = 2;

// Work fires its event at 0.5, and Rest is entered through the flag Work#Rest. The marker's top
// refers to the child node Top, a link that has to survive when the marker is moved to another
// node.
constexpr const char* kBody = R"(
<node>
  <Animator>
    <states>
      <state name="Idle" loop="true"/>
      <state name="Work"><events><event time="0.5" call="Splash"/></events></state>
      <state name="Rest" when="Work#Rest"/>
    </states>
  </Animator>
  <BoxCollider size="2 3 4"/>
  <SphereCollider radius="5"/>
  <SampleMarker top="#Top"/>
  <node name="Top"/>
</node>)";

struct SampleMarker : Component, IStructureObject {
    // Makes the field known under the name that the template's top attribute uses.
    static void Describe(Type<SampleMarker>& type) { type.Field("top", &SampleMarker::top); }
    Handle<Node> top;
};
NEROVA_COMPONENT(SampleMarker);

struct SampleReceiver : AnimationEventReceiver {
    // The name registered here is the one the template's event calls.
    static void Describe(Type<SampleReceiver>& type) { type.Method("Splash", &SampleReceiver::Splash); }
    void Splash() { _Send(MakeRef<AnimationEventData>()); }
};
NEROVA_COMPONENT(SampleReceiver);

// The root path and the resource name together give Sample/Red, which the fixture provides as a
// template. The model's name decides whether it counts as a landmark or a crop, so a test picks
// the kind of body by name.
struct Model : EntityModel, IBodyModel {
    std::string bundleName() const override { return ""; }
    std::string ResourceRootPath() const override { return "Sample/"; }
    std::string ResName() const override { return "Red"; }
    bool IsLandmark() const override { return name == "landmark"; }
    bool IsCrop() const override { return name == "crop"; }
};

// Adds two plain states but activates neither, so an entity starts without an active state.
struct Behaviour : EntityBehaviourStatePart {
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        for (const int state : {kIdle, kWorking}) root->AddState<EntityBehaviourState>(state);
    }
};

// Records the calls it gets in order. Initialize and PostInitialize also note whether the physics
// part had finished its own initialising by then, which tells the two passes apart.
struct Witness : EntityPart, IBodyResourcePart {
    void Initialize() override { calls.push_back(Seen("initialise")); }
    void PostInitialize() override { calls.push_back(Seen("post")); }
    void InitializeRecycle() override { calls.push_back("recycle " + owner->entityModel->name); }
    void UpdateResource() override { calls.push_back("skin"); }
    std::string Seen(std::string step) const {
        return owner->GetPart<EntityPhysicsPart>()->isDoneInitialize ? step + " after physics" : step;
    }

    std::vector<std::string> calls;
};

// The order of the calls is the order in which the parts are made.
struct Builder : EntityBuilder {
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>&) override {
        // With two types given, the part is filed under the second, so a look-up by
        // EntitySkinnedBodyMeshPart alone finds nothing.
        MakeEntityPart<EntitySkinnedBodyMeshPart, EntityBodyMeshPart>(entity)->Startup(entity, MakeRef<BodyMeshModel>(),
                                                                                       true);
        MakeEntityPart<EntityUnitedAnimatorPart, EntityAnimatorPart>(entity)->Startup(entity);
        MakeEntityPart<EntityAnimationEventReceiverPart>(entity)->Startup(
            entity, MakeRef<AnimationEventReceiverFactory<SampleReceiver>>());
        MakeEntityPart<Behaviour, EntityBehaviourStatePart>(entity)->Startup(entity);
        // Witness stands before the physics part on purpose: its Initialize then runs while
        // physics is not ready, and its PostInitialize after it is.
        Add<Witness, EntityPhysicsPart, EntityCmdDispatcherPart, EntityCmdInvokePart, EntityCmdExecutePart>(entity);
    }

    template <class... Parts>
    static void Add(const Handle<ObjectEntity>& entity) {
        (MakeEntityPart<Parts>(entity)->Startup(entity), ...);
    }
};

class Entities : public FrameworkFixture {
protected:
    Entities() {
        Resources::Provide("templates/Sample/Red.xml", kBody);
        Resources::Provide("templates/Sample/Blue.xml", kBody);
    }

    static Ref<Model> MakeModel(const std::string& name, int entityType = EntityKind::kBuilding) {
        const auto model = MakeRef<Model>();
        model->name = name;
        model->entityType = entityType;
        model->rotY = 90;
        return model;
    }

    // May be called several times in one test; the three handles then refer to the newest entity.
    void Create(const std::string& name = "hut", int entityType = EntityKind::kBuilding) {
        entity = ObjectEntity::CreateEntity<ObjectEntity>({MakeModel(name, entityType), MakeRef<Builder>()}, nullptr);
        body = entity->GetPart<EntitySkinnedBodyMeshPart, EntityBodyMeshPart>();
        animation = entity->GetPart<EntityAnimatorPart>();
    }

    Handle<ObjectEntity> entity;
    Handle<EntitySkinnedBodyMeshPart> body;
    Handle<EntityAnimatorPart> animation;
};

}  // namespace

TEST(EntityIds, CompareSignedKeepTheLowBitsAndEqualOnlyAnotherId) {
    // The upper half is 1 and the lower half 7: the cast to int keeps 7, and the hash joins both
    // halves as 7 ^ 1, which is 6.
    const EntityUID wide = (int64_t{1} << 32) + 7;
    EXPECT_EQ(static_cast<int>(wide), 7);
    EXPECT_EQ(wide.GetHashCode(), 7 ^ 1);
    EXPECT_LT(EntityUID(-1), EntityUID(0));
    EXPECT_TRUE(wide.Equals(EntityUID(wide)));
    // The same number as a plain int64_t is not equal; the argument has to be an EntityUID.
    EXPECT_FALSE(wide.Equals(static_cast<int64_t>(wide)));
    EXPECT_FALSE(wide.Equals(EntityUID(7)));
}

TEST_F(Entities, PartsStartInOrderAndAreRecycledForANewModel) {
    Create();
    EXPECT_FALSE(entity->GetPart<EntitySkinnedBodyMeshPart>());
    EXPECT_TRUE(entity->GetComponent<Rigidbody>()->isKinematic);
    entity->Clear(true);
    entity->InitializeRecycle(MakeModel("mill"));
    // Recycling and these three changes of activity together leave two recycle entries, both with
    // the new model's name. An entry for each change would make the list longer.
    for (const bool isShown : {true, false, true}) entity->SetActiveChange(isShown);
    EXPECT_THAT(entity->GetPart<Witness>()->calls,
                ElementsAre("initialise", "post after physics", "recycle mill", "recycle mill"));
}

TEST_F(Entities, TheBodysPiecesMoveToTheEntityAndFollowAChangeOfSkin) {
    Create();
    const Handle<Node> red = body->bodyGO;
    // The model's rotY turns the body's node. The tolerance allows for rounding when the rotation
    // is turned back into angles.
    EXPECT_NEAR(red->EulerAngles().y, 90, 0.01f);
    // The pieces have left the body's node; the next lines find the colliders on the entity's node
    // with their sizes unchanged.
    EXPECT_FALSE(red->GetComponent<Collider>() || red->GetComponent<Animator>() || red->GetComponent<SampleMarker>());
    EXPECT_EQ(entity->GetComponent<BoxCollider>()->Size(), Vector3(2, 3, 4));
    EXPECT_EQ(entity->GetComponent<SphereCollider>()->Radius(), 5);
    EXPECT_EQ(body->FindBone("Top")->Parent(), red);

    // Asking for the skin already worn keeps the node, while another skin destroys it at once,
    // without a frame in between.
    body->ResetActorSkin("Red");
    EXPECT_TRUE(red);
    body->ResetActorSkin("Blue");
    EXPECT_FALSE(red);
    // The old skin's collider had been moved to the entity, so it does not go with the old node
    // and has to be removed separately. Otherwise two would be counted here.
    EXPECT_EQ(entity->GetNode()->GetComponents<BoxCollider>().size(), 1u);
    // The moved marker must point into the new body, not at the Top that went with the old one.
    EXPECT_EQ(entity->GetComponent<SampleMarker>()->top, body->FindBone("Top"));
    EXPECT_EQ(body->FindBone("Top")->Parent(), body->bodyGO);
    EXPECT_EQ(animation->animator->GetNode(), entity->GetNode());
    EXPECT_EQ(entity->GetPart<Witness>()->calls.back(), "skin");
}

TEST_F(Entities, CropsCinematicsAndLandmarksGetTheirOwnKindOfBody) {
    Create("crop");
    EXPECT_EQ(body->bodyGO->Name(), "Crop");

    Create("scene", EntityKind::kCinematic);
    // A cinematic's animator stays off the entity's own node, and the event receiver sits on the
    // body.
    EXPECT_EQ(animation->animator->GetNode(), body->cinematicChildTemplate);
    EXPECT_TRUE(body->bodyGO->GetComponent<SampleReceiver>());

    Create("landmark");
    body->ResetActorSkin("Blue");
    // A landmark's body is the node itself, so the change of skin puts no other node in its place,
    // and Play leaves no current animation.
    EXPECT_EQ(body->bodyGO, body->GetNode());
    animation->Play("Work");
    EXPECT_EQ(animation->curAnimationName, "");
}

TEST_F(Entities, AStaticBodyKeepsItsPieces) {
    Create("landmark");
    const auto part = entity->partMgr->MakePart<EntityStaticBodyMeshPart>();
    // The entity is already complete at this point, so the part is started and its mesh made by
    // direct calls.
    part->Startup(entity, MakeRef<BodyMeshModel>(), false);
    part->CreateBodyMesh("Sample/Blue");
    // Unlike the skinned body, the static one stays a child node and keeps its collider on itself.
    EXPECT_EQ(part->bodyMesh->Parent(), entity->GetNode());
    EXPECT_TRUE(part->bodyMesh->GetComponent<BoxCollider>());
}

TEST_F(Entities, AnimationsGoByFlagOrCrossFadeAndReportTheirEvents) {
    Create();
    int splashes = 0;
    // The template's event calls Splash on the receiver, whose _Send has to arrive here at the
    // animator part's own event.
    animation->partEvent()->Event_AnimationEvent.Add(kUnowned, [&] { ++splashes; });
    animation->Play("Work");
    // One second is enough to reach the event at 0.5, which has to be reported once.
    StepSeconds(1);
    EXPECT_TRUE(animation->HasAnimationClip(0, "Work"));
    EXPECT_EQ(splashes, 1);

    animation->StopAnimator();
    animation->Play("Idle");
    animation->PlayAnimator();
    animation->Play("Rest");
    // The flag is named after Work, although Idle was asked for while the animator stood still. It
    // is the name in the when attribute of Rest, so the animator makes the switch by itself in the
    // next frames.
    EXPECT_TRUE(animation->animator->GetBool("Work#Rest"));
    Step(2);
    EXPECT_TRUE(animation->HasAnimationClip(0, "Rest"));

    animation->SetAnimationEndEvent();
    animation->SetAnimationEndEvent();
    // State 1 is Work. It has one event from the template and gains one end event; the second call
    // adds no duplicate.
    EXPECT_EQ(animation->animator->Controller()->states.at(1).events.size(), 2u);
}

TEST_F(Entities, TheDispatcherTellsListenersOfTheCommandsOwnClass) {
    Create();
    const auto dispatcher = entity->GetPart<EntityCmdDispatcherPart>();
    std::vector<std::string> heard;
    dispatcher->AddEventListener<EntityCmd>({kUnowned, [&] { heard.push_back("base"); }});
    dispatcher->AddEventListener<EntityStateCmd>({kUnowned, [&] { heard.push_back("own"); }});
    dispatcher->partEvent()->Event_Cmd.Add(kUnowned, [&] { heard.push_back("all"); });
    dispatcher->Dispatch(EntityStateCmd::MakeAtPool(entity->uid(), kIdle, nullptr));
    // The listener for every command hears it first. The one for EntityCmd stays silent, since
    // listeners are matched by the command's exact class and not by a base.
    EXPECT_THAT(heard, ElementsAre("all", "own"));

    // Taking out a listener of a class nobody listened to makes no entry for it.
    dispatcher->RemoveEventListener<EntityCmdEvent>({kUnowned, [] {}});
    EXPECT_EQ(dispatcher->CmdEventDataList.count(), 2);
}

TEST_F(Entities, AnInvokedStateCommandSwitchesTheBehaviour) {
    Create();
    const auto behaviour = entity->GetPart<EntityBehaviourStatePart>();
    int entered = 0;
    behaviour->partEvent()->Event_EnterState.Add(kUnowned, [&] { ++entered; });
    const auto data = Framework::GetPoolObj<FSMState::StateData>();
    const auto command = EntityStateCmd::MakeAtPool(entity->uid(), kWorking, data);

    command->isNetAsyncCmd(false);
    entity->GetPart<EntityCmdInvokePart>()->Invoke(command);
    // Turning off isNetAsyncCmd is not enough for Invoke to carry the command out; it takes
    // isLocalCommand as well.
    EXPECT_EQ(behaviour->GetActiveState(), FSM::NoneStateID);
    command->isLocalCommand(true);
    entity->GetPart<EntityCmdInvokePart>()->Invoke(command);
    // Compared as a pair, so that the right state and a single entry are checked together.
    EXPECT_EQ(std::pair(behaviour->GetActiveState(), entered), std::pair(kWorking, 1));
    EXPECT_EQ(behaviour->rootFSMNode->curActiveState().As<EntityState>()->owner, entity);

    // Execute expects an entity. Anything else is reported as one fault.
    command->Execute("no entity");
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    Framework::FreePoolObj(command);
    entity->Clear(false);
    // The data goes back to the pool once the command is freed and the entity is cleared; a
    // reference left in either would keep it out.
    EXPECT_FALSE(data->isCreatedAtPool);
}

}  // namespace NN
