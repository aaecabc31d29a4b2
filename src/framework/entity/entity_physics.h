// The parts that give an entity its rigid body and its colliders.
#pragma once

#include "framework/entity/object_entity.h"
#include "platform/physics/collider.h"

namespace NN {

// Sees to it that the entity's node has a rigid body, kinematic and with gravity on.
class EntityPhysicsPart : public EntityPart {
public:
    void Initialize() override;

    // Read from and written to the rigid body itself.
    bool useGravity() const { return entityRigidbody->useGravity; }
    void useGravity(bool value) { entityRigidbody->useGravity = value; }
    bool isKinematic() const { return entityRigidbody->isKinematic; }
    void isKinematic(bool value) { entityRigidbody->isKinematic = value; }
    int constraints() const { return entityRigidbody->constraints; }
    void constraints(int value) { entityRigidbody->constraints = value; }

    Handle<Rigidbody> entityRigidbody;

protected:
    virtual void _OnSetRigidBody(const Handle<Rigidbody>& rigidbody) {}
};

// The game's subclass does the work, and all of its own set-up.
class EntityColliderPart : public EntityPart {
public:
    void Initialize() override {}
};

class PhysicModel : public IDataModel {
public:
    void Startup(int constraints, float height, float stoppingDistance) { containts = constraints; }
    void Initialize() override {}
    void Reset() override {}

    int containts = 0;
};

}  // namespace NN
