/*
 * Hands the entity down through its state machine and to the hooks of its logger. The root gets
 * its owner before the states are built, and each node passes its own on to the substates set up
 * under it.
 */
#include "framework/entity/entity_behaviour.h"

#include "framework/core/logger.h"

namespace NN {

void EntityNodeState::_SetupSubState(const Handle<FSMState>& subState) {
    FSMNodeState::_SetupSubState(subState);
    // The two classes share no base that holds an owner, so each needs its own cast. A state of
    // neither kind is logged as an error and gets no entity.
    if (const auto node = subState.As<EntityNodeState>()) {
        node->owner = owner;
    } else if (const auto state = subState.As<EntityState>()) {
        state->owner = owner;
    } else {
        Logger::Error();
    }
}

void EntityBehaviourStatePart::PostInitialize() {
    EntityFSMBasePart::PostInitialize();
    SetActiveLogger(false);
}

Handle<EntityNodeState> EntityBehaviourStatePart::_CreateRootFSMState() {
    const auto logger = MakeRef<FSMDefaultLogger>(owner->Name());
    return FSMNodeState::MakeRootStateNode<EntityBehaviourNodeState>(FSM::RootStateID, GetNode(), logger, nullptr);
}

void EntityBehaviourFSMLogger::_DoLogEnterState(FSMState& owner, int stateID, const Data& stateData) {
    // Picks the overload that takes the entity, so ownerEntity must be set.
    _DoLogEnterState(*ownerEntity, owner, stateID, stateData);
}

void EntityBehaviourFSMLogger::_DoLogExitState(FSMState& owner, int stateID, const Data& stateData) {
    _DoLogExitState(*ownerEntity, owner, stateID, stateData);
}

void EntityBehaviourFSMLogger::_DoLogFinishState(FSMState& owner, int stateID, int nextStateID, const Data& stateData) {
    _DoLogFinishState(*ownerEntity, owner, stateID, nextStateID, stateData);
}

}  // namespace NN
