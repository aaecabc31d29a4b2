/*
 * Ties the general state machine parts to actors, giving them a typed owner and a root state with
 * the actors' own logger.
 */
#include "field/entities/actor/actor_behaviour.h"

namespace Game {

void ActorBehaviourStatePart::Initialize() {
    EntityBehaviourStatePart::Initialize();
    // This owner hides the base's field of the same name, so the base must be initialized first
    // and both then refer to one entity.
    owner = EntityPart::owner.As<ActorEntity>();
}

Handle<EntityNodeState> ActorBehaviourStatePart::_CreateRootFSMState() {
    const auto logger = MakeRef<ActorBehaviourFSMLogger>(std::to_string(static_cast<int64_t>(EntityPart::owner->uid())),
                                                         EntityPart::owner);
    return FSMNodeState::MakeRootStateNode<EntityBehaviourNodeState>(FSM::RootStateID, GetNode(), logger, nullptr);
}

void ActorEventTypeTransition::Startup(int transitionID, int targetStateID, const Handle<ActorEntity>& owner) {
    FSMEventTransitionBase::Startup(transitionID, targetStateID);
    ownerEntity = owner;
}

}  // namespace Game
