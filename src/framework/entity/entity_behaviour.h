// Gives an entity a state machine of its own, hosted in a part. Every state of it knows the entity.
#pragma once

#include "framework/entity/object_entity.h"
#include "framework/fsm/fsm_logger.h"

namespace NN {

class EntityState : public FSMState {
public:
    Handle<ObjectEntity> owner;
};

class EntityNodeState : public FSMNodeState {
public:
    Handle<ObjectEntity> owner;

protected:
    void _SetupSubState(const Handle<FSMState>& subState) override;
};

class EntityBehaviourState : public EntityState {};
class EntityBehaviourNodeState : public EntityNodeState {};
class EntityAIState : public FSMState {};
class EntityAINodeState : public FSMNodeState {};

// Relays the machine's notices. The first three carry an FSMStateEvent::StateEvent.
class EntityFSMBasePartEvent : public EntityEvent {
public:
    void Send_EnterState(const Ref<FSMStateEvent::StateEvent>& event) { Event_EnterState(event); }
    void Send_ExitState(const Ref<FSMStateEvent::StateEvent>& event) { Event_ExitState(event); }
    void Send_FinishState(const Ref<FSMStateEvent::StateEvent>& event) { Event_FinishState(event); }
    void Send_StateCustom(const Ref<EventData>& event) { Event_StateCustom(event); }

    Handle_EventData Event_EnterState;
    Handle_EventData Event_ExitState;
    Handle_EventData Event_FinishState;
    Handle_EventData Event_StateCustom;
};

class EntityBehaviourStateEvent : public EntityFSMBasePartEvent {};

// The machine is built once, in PostInitialize, and has no active state until somebody picks the first.
template <std::derived_from<EntityFSMBasePartEvent> TEvent>
class EntityFSMBasePart : public EntityPartT<TEvent> {
public:
    void PostInitialize() override {
        rootFSMNode = _CreateRootFSMState();
        rootFSMNode->owner = this->owner;
        SetActiveLogger(false);
        _BuildFSMState(rootFSMNode);
        rootFSMNode->Build();
        fsmEvent = rootFSMNode->stateEvent;
        RelayNotices();
        EntityPart::PostInitialize();
    }

    void Clear(bool isRecycle) override {
        EntityPart::Clear(isRecycle);
        rootFSMNode->Clear(isRecycle);
    }

    void SetActiveState(int state, const Ref<FSMState::StateData>& stateData = nullptr) {
        rootFSMNode->SetActiveState(state, stateData);
    }

    int GetActiveState() const {
        const Handle<FSMState> active = rootFSMNode->curActiveState();
        return active ? active->stateID : FSM::NoneStateID;
    }

    void SetActiveLogger(bool isActive) {
        if (rootFSMNode->logger) rootFSMNode->logger->SetActiveLogger(isActive);
    }

    Ref<FSMStateEvent> fsmEvent;
    Handle<EntityNodeState> rootFSMNode;

protected:
    virtual Handle<EntityNodeState> _CreateRootFSMState() = 0;
    // Adds the states and their transitions.
    virtual void _BuildFSMState(const Handle<EntityNodeState>& root) = 0;

private:
    void RelayNotices() {
        fsmEvent->Event_EnterState.Add(this, &EntityFSMBasePart::_OnEvent_EnterState);
        fsmEvent->Event_ExitState.Add(this, &EntityFSMBasePart::_OnEvent_ExitState);
        fsmEvent->Event_FinishState.Add(this, &EntityFSMBasePart::_OnEvent_FinishState);
        fsmEvent->Event_StateCustom.Add(this, &EntityFSMBasePart::_OnEvent_StateCustom);
    }

    // Each passes the machine's notice on unchanged to the part's own event object.
    void _OnEvent_EnterState(const Ref<FSMStateEvent::StateEvent>& event) { this->partEvent()->Send_EnterState(event); }
    void _OnEvent_ExitState(const Ref<FSMStateEvent::StateEvent>& event) { this->partEvent()->Send_ExitState(event); }
    void _OnEvent_FinishState(const Ref<FSMStateEvent::StateEvent>& event) {
        this->partEvent()->Send_FinishState(event);
    }
    void _OnEvent_StateCustom(const Ref<EventData>& event) { this->partEvent()->Send_StateCustom(event); }
};

// The behaviour of a field object. The game has a subclass for each kind of entity.
class EntityBehaviourStatePart : public EntityFSMBasePart<EntityBehaviourStateEvent> {
public:
    void PostInitialize() override;

protected:
    Handle<EntityNodeState> _CreateRootFSMState() override;
};

// A logger whose hooks are told the entity.
class EntityBehaviourFSMLogger : public FSMDefaultLogger {
public:
    EntityBehaviourFSMLogger(std::string loggerName, Handle<ObjectEntity> entity)
        : FSMDefaultLogger(std::move(loggerName)), ownerEntity(std::move(entity)) {}

    Handle<ObjectEntity> ownerEntity;

protected:
    virtual void _DoLogEnterState(ObjectEntity& entity, FSMState& owner, int stateID, const Data& stateData) {}
    virtual void _DoLogExitState(ObjectEntity& entity, FSMState& owner, int stateID, const Data& stateData) {}
    virtual void _DoLogFinishState(ObjectEntity& entity, FSMState& owner, int stateID, int nextStateID,
                                   const Data& stateData) {}

    void _DoLogEnterState(FSMState& owner, int stateID, const Data& stateData) override;
    void _DoLogExitState(FSMState& owner, int stateID, const Data& stateData) override;
    void _DoLogFinishState(FSMState& owner, int stateID, int nextStateID, const Data& stateData) override;
};

}  // namespace NN
