// The hierarchical state machine. Every state is a component, switched on while it is active. A node state holds child
// states and has at most one active; the root is a node that is itself never entered or left.
//
// Nothing is queued: a switch asked for during a switch runs at once, nested in it.
#pragma once

#include <vector>

#include "framework/core/event.h"
#include "framework/core/mono_base.h"
#include "framework/util/go.h"

namespace NN {

namespace FSM {

inline constexpr int NoneStateID = 0;
inline constexpr int RootStateID = 0;

// Where a node goes when a child finishes: nowhere (it finishes itself), to the next child, or to a given one.
enum class eStateFinishType { None, MoveNext, Custom };

}  // namespace FSM

class FSMEventTransitionBase;
class FSMFinishTransition;
class FSMNodeState;
class FSMState;
class FSMTransitionBase;
class IFSMLogger;

// Whatever the machine's owner wants every state to see.
class IFSMStateLinkageData {
public:
    virtual ~IFSMStateLinkageData() = default;
};

// The notices of one machine.
class FSMStateEvent : public EventElement {
public:
    struct StateEvent : EventData {
        enum class eType { Enter, Exit, Finish };

        Handle<FSMState> state;
        eType eventType = eType::Enter;
    };
    using Handle_StateEvent = Handlers<Ref<StateEvent>>;

    void Send_EnterState(const Handle<FSMState>& state);
    void Send_ExitState(const Handle<FSMState>& state);
    void Send_FinishState(const Handle<FSMState>& state);
    void Send_CustomEvent(const Ref<EventData>& event) { Event_StateCustom(event); }

    Handle_StateEvent Event_EnterState;
    Handle_StateEvent Event_ExitState;
    Handle_StateEvent Event_FinishState;
    Handle_EventData Event_StateCustom;

private:
    static void Send(const Handle_StateEvent& handlers, const Handle<FSMState>& state, StateEvent::eType type);
};

class FSMState : public MonoBase, public IObject {
public:
    // What a state is entered with. The state holds a pool reference to it until it is left or entered again.
    class StateData : public PoolObjectBase {};

    void Initialize() override;
    virtual void PostInitialize() { _OnPostInitialize(); }
    virtual void Build() {}
    // Both take an active state's listeners and entry data, without leaving it.
    void Reset() override { _DoReset(); }
    void Clear(bool isRecycle) override { _DoReset(); }

    // Transitions lead to siblings. Event transitions are tried in the order of adding; a new one matches nothing
    // until it is given a condition.
    virtual Ref<FSMTransitionBase> MakeEventTransition(int transitionID, int targetStateID);
    virtual void AddTransition(const Ref<FSMTransitionBase>& transition);
    Ref<FSMEventTransitionBase> GetEventTransition(int transitionID) const;
    void AddFinishTransition(FSM::eStateFinishType finishType, int targetStateID);

    // An event reaches the _OnEvent of the deepest active state, unless a transition on the way takes it.
    virtual void OnEventReciver(const Ref<EventData>& event);

    virtual void OnEnter(const Ref<StateData>& stateData);
    virtual void OnReEnter(const Ref<StateData>& stateData);
    virtual void OnExit();

    virtual void _ReqChangeState(int targetStateID, const Ref<StateData>& stateData = nullptr);
    // Leaves the state and follows its finish transition. Without one the node stays without an active child.
    virtual void _NotifyFinish();
    virtual void _NotifyFinishAndMoveState(int nextState);

    const Ref<StateData>& stateData() const { return m_StateData; }
    // Both are empty when the object is missing or of another class.
    template <class T = StateData>
    Ref<T> GetStateData() const {
        return m_StateData.As<T>();
    }
    template <class T>
    Ref<T> GetLinkageData() const {
        return linkageData.As<T>();
    }

    int stateID = FSM::NoneStateID;
    // Free for the machine's owner to use.
    int category = 0;
    Handle<FSMNodeState> ownerState;
    // The machine's own three; a child has them once the root has been built.
    Ref<FSMStateEvent> stateEvent;
    Ref<IFSMLogger> logger;
    Ref<IFSMStateLinkageData> linkageData;
    float runtimeTransitionUpdateStepTime = 0;

protected:
    void _OnDestroy() override;

    virtual void _OnInitialize() {}
    virtual void _OnPostInitialize() {}
    virtual void _OnEnter();
    virtual void _OnReEnter() {}
    virtual void _OnExit();
    virtual void _OnEvent(const Ref<EventData>& event) {}
    virtual void _DoReset();
    virtual bool _DoProcessEvent(const Ref<EventData>& event);

    // For a subclass that checks transitions on a timer; leaving the state stops it.
    RoutineHandle coro_RuntimeTransition;

private:
    void _RestoreStateData(const Ref<StateData>& stateData);
    void ReportFinish(Ref<FSMFinishTransition> transition);

    Ref<StateData> m_StateData;
    std::vector<Ref<FSMEventTransitionBase>> eventTransitionContainer;
    Ref<FSMFinishTransition> finishTransition;
};

// Entering a node activates none of its children; a subclass picks the first one in its _OnEnter.
class FSMNodeState : public FSMState {
public:
    template <class T>
    static Handle<T> MakeRootStateNode(int stateID, const Handle<Node>& parent, const Ref<IFSMLogger>& fsmLogger,
                                       const Ref<IFSMStateLinkageData>& linkageData) {
        const Handle<T> root = GO::MakeSceneNode<T>(parent);
        root->stateEvent = MakeRef<FSMStateEvent>();
        root->logger = fsmLogger;
        root->linkageData = linkageData;
        Start(*root, stateID);
        return root;
    }
    template <class T>
    static Handle<T> MakeRootStateNode(int stateID, const Handle<Node>& parent,
                                       const Ref<IFSMStateLinkageData>& linkageData = nullptr) {
        return MakeRootStateNode<T>(stateID, parent, nullptr, linkageData);
    }
    template <class T>
    static Handle<T> MakeStateNode(int stateID, const Handle<Node>& parent) {
        const Handle<T> node = GO::MakeSceneNode<T>(parent);
        Start(*node, stateID);
        return node;
    }

    template <class TState>
    Handle<TState> AddState(int subStateID) {
        const Handle<TState> state = GetNode()->AddComponent<TState>();
        Adopt(state, subStateID);
        return state;
    }
    // The child gets a scene node of its own, and is initialised twice.
    template <class TState>
    Handle<TState> AddNodeState(int subStateID) {
        const Handle<TState> state = MakeStateNode<TState>(subStateID, GetNode());
        Adopt(state, subStateID);
        return state;
    }

    // To be called on the root once all states and transitions have been added.
    void Build() override;
    void Clear(bool isRecycle) override;
    // The node is left before its active child.
    void OnExit() override;

    // The id of the active child enters it again; an unknown one is ignored.
    void SetActiveState(int subStateID, const Ref<StateData>& stateData = nullptr);
    Handle<FSMState> curActiveState() const { return m_CurActiveState; }

    virtual void OnNotify_FinishSubState(const Handle<FSMState>& state,
                                         const Ref<FSMFinishTransition>& finishTransition);

protected:
    bool _DoProcessEvent(const Ref<EventData>& event) override;
    virtual void _SetupSubState(const Handle<FSMState>& subState);
    virtual void _OnFinishSubState(const Handle<FSMState>& state) {}

private:
    using States = std::vector<Handle<FSMState>>;

    static void Start(FSMState& state, int stateID);
    void Adopt(const Handle<FSMState>& state, int subStateID);
    States::const_iterator FindState(int subStateID) const;
    void Enter(Handle<FSMState> state, const Ref<StateData>& stateData);
    void Leave(Handle<FSMState> state);
    bool MoveNext(int finishedStateID);

    Handle<FSMState> m_CurActiveState;
    States m_StateContainer;
};

}  // namespace NN
