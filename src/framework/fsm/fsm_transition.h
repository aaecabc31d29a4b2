// What decides where a state goes next: event transitions with their conditions, and the finish transition.
#pragma once

#include <vector>

#include "framework/fsm/fsm_state.h"

namespace NN {

class IFSMCondition {
public:
    virtual ~IFSMCondition() = default;
    virtual void Reset() {}
};

class FSMEventCondition : public IFSMCondition {
public:
    bool Check(FSMState& owner, const Ref<EventData>& event) { return _DoCheck(owner, event); }

protected:
    virtual bool _DoCheck(FSMState& owner, const Ref<EventData>& event) = 0;
};

// Holds for every event that is a T.
template <class T>
class FSMEventTypeCondition : public FSMEventCondition {
protected:
    bool _DoCheck(FSMState& owner, const Ref<EventData>& event) override { return static_cast<bool>(event.As<T>()); }
};

// One evaluation serves every check until the next Reset.
class FSMRuntimeCondition : public IFSMCondition {
public:
    void Reset() override;
    virtual bool Check(FSMState& owner);

protected:
    virtual bool _DoCheck(FSMState& owner) = 0;

private:
    bool isTickChecked = false;
    bool lastCheckResult = false;
};

class IFSMTransition {
public:
    virtual ~IFSMTransition() = default;
    virtual void Initialize() {}

    int id = 0;
    // The sibling to switch to.
    int stateID = FSM::NoneStateID;
};

class IFSMEventTransition {
public:
    virtual ~IFSMEventTransition() = default;
    // When it gives true it has already switched.
    virtual bool Check(FSMState& owner, const Ref<EventData>& event) = 0;
};

class IFSMRuntimeTransition {
public:
    virtual ~IFSMRuntimeTransition() = default;
    virtual bool Check(FSMState& owner) = 0;
};

class FSMTransitionBase : public IFSMTransition {
public:
    void Startup(int transitionID, int targetStateID);
    virtual void Reset() {}
    virtual void AssignCondition(Ref<IFSMCondition> newCondition) { condition = std::move(newCondition); }

    Ref<IFSMCondition> condition;

protected:
    virtual void _DoTransfer(FSMState& owner, const Ref<FSMState::StateData>& stateData);
    // The event does not become entry data.
    virtual void _DoTransfer(FSMState& owner, const Ref<EventData>& event);
};

class FSMEventTransitionBase : public FSMTransitionBase, public IFSMEventTransition {
public:
    bool Check(FSMState& owner, const Ref<EventData>& event) override;

protected:
    virtual bool _CheckEventCondition(FSMState& owner, const Ref<EventData>& event);
    virtual bool _OnCustomCondition(FSMState& owner, const Ref<EventData>& event) { return true; }
};

// Fires for every event that is a T.
template <class T>
class FSMEventTypeTransitionT : public FSMEventTransitionBase {
public:
    void Initialize() override {
        FSMEventTransitionBase::Initialize();
        AssignCondition(MakeRef<FSMEventTypeCondition<T>>());
    }
};

class FSMFinishTransition : public FSMTransitionBase {
public:
    static Ref<FSMFinishTransition> Make(FSM::eStateFinishType finishType, int stateID);

    FSM::eStateFinishType finishType = FSM::eStateFinishType::None;
};

// Collects transitions by id, so that several states can share them.
class FSMTransitionBuilder {
public:
    virtual ~FSMTransitionBuilder() = default;

    void Add(const Ref<FSMTransitionBase>& transition) { transitionContainer.Add(transition->id, transition); }
    // Unknown ids are skipped.
    void SetTransitionsToState(FSMState& state, const std::vector<int>& transitions) const;
    void SetFinishTransition(FSMState& state, FSM::eStateFinishType finishType, int stateID) const;

    MapContainer<int, Ref<FSMTransitionBase>> transitionContainer;

private:
    void _AddTransitionToState(FSMState& state, int transitionID) const;
};

}  // namespace NN
