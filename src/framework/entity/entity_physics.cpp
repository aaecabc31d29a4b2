/*
 * Fetches or adds the node's rigid body, then overwrites its gravity and kinematic flags.
 */
#include "framework/entity/entity_physics.h"

namespace NN {

void EntityPhysicsPart::Initialize() {
    EntityPart::Initialize();
    entityRigidbody = owner->GetNode()->GetOrAddComponent<Rigidbody>();
    useGravity(true);
    isKinematic(true);
}

}  // namespace NN
