// The parts that give an entity its rigid body and its colliders.
#pragma once

#include "framework/entity/object_entity.h"
#include "platform/physics/collider.h"

namespace NN {

// Sees to it that the entity's node has a rigid body, kinematic and with gravity on.
class EntityPhysicsPart : public EntityPart {
public:
    void Initialize() override;

    bool UseGravity() const { return entityRigidbody->useGravity; }
    void SetUseGravity(bool useGravity) { entityRigidbody->useGravity = useGravity; }
    bool IsKinematic() const { return entityRigidbody->isKinematic; }
    void SetIsKinematic(bool isKinematic) { entityRigidbody->isKinematic = isKinematic; }
    int Constraints() const { return entityRigidbody->constraints; }
    void SetConstraints(int constraints) { entityRigidbody->constraints = constraints; }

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
