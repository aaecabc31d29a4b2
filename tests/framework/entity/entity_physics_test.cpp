/*
 * Checks that the physics part works on the rigid body a node already has and adds no second one.
 * The builder puts the body there first, and the test then changes it from both sides, through the
 * part and directly.
 */
#include <gtest/gtest.h>

#include "framework/entity/entity_physics.h"
#include "tests/support/framework_fixture.h"

namespace NN {
namespace {

// Gives the entity's node a rigid body of its own, loose and without gravity, before the physics part is made.
struct LooseBodyBuilder : EntityBuilder {
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>&) override {
        const auto body = entity->GetNode()->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->isKinematic = false;
        MakeEntityPart<EntityPhysicsPart>(entity)->Startup(entity);
    }
};

using EntityPhysics = FrameworkFixture;

}  // namespace

TEST_F(EntityPhysics, AnEntityKeepsItsOwnRigidBodyAndSeesWhatOthersChangeOnIt) {
    const auto entity =
        ObjectEntity::CreateEntity<ObjectEntity>({MakeRef<EntityModel>(), MakeRef<LooseBodyBuilder>()}, nullptr);
    const auto physics = entity->GetPart<EntityPhysicsPart>();
    ASSERT_EQ(entity->GetNode()->GetComponents<Rigidbody>().size(), 1u);
    EXPECT_EQ(physics->entityRigidbody, entity->GetComponent<Rigidbody>());
    // Both flags were false on the body before Startup, so creating the entity has turned them on.
    EXPECT_TRUE(physics->useGravity() && physics->isKinematic());

    // These writes bypass the part, so its getters have to answer from the body and not from
    // values kept at Startup.
    physics->entityRigidbody->isKinematic = false;
    physics->entityRigidbody->constraints = 6;
    EXPECT_FALSE(physics->isKinematic());
    EXPECT_EQ(physics->constraints(), 6);
    physics->useGravity(false);
    EXPECT_FALSE(physics->entityRigidbody->useGravity);
}

}  // namespace NN
