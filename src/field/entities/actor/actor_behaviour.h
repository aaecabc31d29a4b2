// The state machine of an actor. Each kind has a state part that lists its states:
//
//     void TideBehaviourPart::_BuildFSMState(const Handle<EntityNodeState>& root) {
//         AddState<ActorIdleState>(Actor::eState::Idle);
//         AddState<FloodState>(Actor::eState::Creation, Actor::eState::Idle);
//     }
#pragma once

#include "field/entities/actor/actor_entity.h"
#include "framework/fsm/fsm_transition.h"

namespace Game {

// Writes nothing: a field has hundreds of machines.
class ActorBehaviourFSMLogger : public EntityBehaviourFSMLogger {
public:
    using EntityBehaviourFSMLogger::EntityBehaviourFSMLogger;
};

class ActorBehaviourStatePart : public EntityBehaviourStatePart {
public:
    void Initialize() override;

    using EntityBehaviourStatePart::SetActiveState;
    void SetActiveState(Actor::eState state, const Ref<FSMState::StateData>& stateData = nullptr) {
        SetActiveState(static_cast<int>(state), stateData);
    }
    Actor::eState CurrentActiveState() const { return static_cast<Actor::eState>(GetActiveState()); }

    Handle<ActorEntity> owner;

protected:
    // A root with a silent logger, which suits every kind.
    Handle<EntityNodeState> _CreateRootFSMState() override;

    template <class TState>
    Handle<TState> AddState(Actor::eState state) {
        return rootFSMNode->AddState<TState>(static_cast<int>(state));
    }
    // A state that leads to `next` when it finishes.
    template <class TState>
    Handle<TState> AddState(Actor::eState state, Actor::eState next) {
        const Handle<TState> added = AddState<TState>(state);
        added->AddFinishTransition(FSM::eStateFinishType::Custom, static_cast<int>(next));
        return added;
    }
};

// For a further machine on an actor.
template <class TEvent>
class ActorFSMBasePart : public EntityFSMBasePart<TEvent> {
public:
    void Initialize() override {
        EntityFSMBasePart<TEvent>::Initialize();
        owner = EntityPart::owner.template As<ActorEntity>();
    }

    Handle<ActorEntity> owner;
};

class ActorFSMTransition {
public:
    virtual ~ActorFSMTransition() = default;
    virtual void Startup(int transitionID, int targetStateID, const Handle<ActorEntity>& owner) = 0;

    Handle<ActorEntity> ownerEntity;
};

class ActorEventTypeTransition : public FSMEventTransitionBase, public ActorFSMTransition {
public:
    void Startup(int transitionID, int targetStateID, const Handle<ActorEntity>& owner) override;
};

// Fires for every event that is a T. The T in its name keeps it apart from its base, as a class and a class template
// cannot share one name.
template <class T>
class ActorEventTypeTransitionT : public ActorEventTypeTransition {
public:
    void Initialize() override { AssignCondition(MakeRef<FSMEventTypeCondition<T>>()); }
};

class ActorFSMTransitionBuilder : public FSMTransitionBuilder {};

}  // namespace Game
