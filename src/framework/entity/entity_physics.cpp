#include "framework/entity/entity_physics.h"

namespace NN {

void EntityPhysicsPart::Initialize() {
    EntityPart::Initialize();
    entityRigidbody = owner->GetNode()->GetOrAddComponent<Rigidbody>();
    SetUseGravity(true);
    SetIsKinematic(true);
}

}  // namespace NN
