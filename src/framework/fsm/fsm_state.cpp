/*
 * Runs the state machine: a node keeps its children in the order they were added and passes
 * control among them. An event goes through a node's own transitions first and then down to its
 * active child, while a finish goes up from the child to its owner, which picks the successor.
 * States are added first, then Build on the root hands the shared event, logger and linkage
 * objects down the tree, and only then can a child be entered, because entering sends a notice
 * through stateEvent. Hooks and listeners may ask for another switch at any point, so the active
 * child is updated before they are called in most paths.
 */
#include "framework/fsm/fsm_state.h"

#include <algorithm>

#include "framework/core/framework.h"
#include "framework/fsm/fsm_logger.h"
#include "framework/fsm/fsm_transition.h"

namespace NN {
namespace {

constexpr float kRuntimeTransitionStepSeconds = 0.1f;

}  // namespace

void FSMStateEvent::Send_EnterState(const Handle<FSMState>& state) {
    Send(Event_EnterState, state, StateEvent::eType::Enter);
}

void FSMStateEvent::Send_ExitState(const Handle<FSMState>& state) {
    Send(Event_ExitState, state, StateEvent::eType::Exit);
}

void FSMStateEvent::Send_FinishState(const Handle<FSMState>& state) {
    Send(Event_FinishState, state, StateEvent::eType::Finish);
}

void FSMStateEvent::Send(const Handle_StateEvent& handlers, const Handle<FSMState>& state, StateEvent::eType type) {
    SendPooled<StateEvent>(handlers, [&](StateEvent& event) {
        event.state = state;
        event.eventType = type;
    });
}

// The state starts switched off, as only entering enables it. The step time is set after the hook,
// so a subclass that wants another one sets it later, for instance in _OnPostInitialize.
void FSMState::Initialize() {
    SetEnabled(false);
    _OnInitialize();
    runtimeTransitionUpdateStepTime = kRuntimeTransitionStepSeconds;
}

void FSMState::_DoReset() {
    // A state that has been left already gave up its listeners and data in OnExit, so there is
    // nothing to do for it.
    if (!IsEnabled()) return;
    _RemoveEventListener();
    _RestoreStateData(nullptr);
}

void FSMState::_OnDestroy() {
    MonoBase::_OnDestroy();
    // A state destroyed while active never went through OnExit, and would otherwise keep its pool
    // reference.
    _RestoreStateData(nullptr);
}

Ref<FSMTransitionBase> FSMState::MakeEventTransition(int transitionID, int targetStateID) {
    const auto transition = MakeRef<FSMEventTransitionBase>();
    transition->Startup(transitionID, targetStateID);
    // The qualified call uses this class's version even when a subclass overrides AddTransition.
    FSMState::AddTransition(transition);
    return transition;
}

// Initialize runs at each adding, so a transition shared by three states is initialised three
// times. A transition that is not an event transition is initialised but not stored here.
void FSMState::AddTransition(const Ref<FSMTransitionBase>& transition) {
    transition->Initialize();
    if (const auto onEvent = transition.As<FSMEventTransitionBase>()) eventTransitionContainer.push_back(onEvent);
}

// With duplicate ids the one added first is found.
Ref<FSMEventTransitionBase> FSMState::GetEventTransition(int transitionID) const {
    for (const auto& transition : eventTransitionContainer) {
        if (transition->id == transitionID) return transition;
    }
    return nullptr;
}

// A state has one finish transition; a second call replaces the first.
void FSMState::AddFinishTransition(FSM::eStateFinishType finishType, int targetStateID) {
    finishTransition = FSMFinishTransition::Make(finishType, targetStateID);
    finishTransition->Initialize();
}

void FSMState::OnEventReciver(const Ref<EventData>& event) {
    if (!_DoProcessEvent(event)) _OnEvent(event);
}

bool FSMState::_DoProcessEvent(const Ref<EventData>& event) {
    // The loop runs over a copy, since a transition that fires may run code that adds transitions
    // to this very state. The first one that fires ends the search.
    for (const auto& transition : std::vector(eventTransitionContainer)) {
        if (transition->Check(*this, event)) return true;
    }
    return false;
}

void FSMState::OnEnter(const Ref<StateData>& stateData) {
    _AddEventListener();
    SetEnabled(true);
    // The data is in place before the hook runs, so _OnEnter can already read stateData().
    _RestoreStateData(stateData);
    _OnEnter();
}

void FSMState::OnReEnter(const Ref<StateData>& stateData) {
    _RestoreStateData(stateData);
    _OnReEnter();
}

void FSMState::OnExit() {
    // The timer stops first, so that it cannot check transitions of a state that is being left.
    // The entry data goes last, so _OnExit can still read it.
    std::exchange(coro_RuntimeTransition, nullptr).Stop();
    _RemoveEventListener();
    SetEnabled(false);
    _OnExit();
    _RestoreStateData(nullptr);
}

// The logging sits in the hook itself: an override that does not call this version is not logged.
// The same holds for _OnExit.
void FSMState::_OnEnter() {
    if (logger) logger->EnterState(*this, stateID, nullptr);
}

void FSMState::_OnExit() {
    if (logger) logger->ExitState(*this, stateID, nullptr);
}

void FSMState::_RestoreStateData(const Ref<StateData>& stateData) {
    // The new reference comes first, so that entering again with the held data does not send it back to its pool.
    if (stateData) stateData->AssignReference();
    Framework::FreePoolObj(std::exchange(m_StateData, stateData), false);
}

void FSMState::_ReqChangeState(int targetStateID, const Ref<StateData>& stateData) {
    if (ownerState) ownerState->SetActiveState(targetStateID, stateData);
}

void FSMState::_NotifyFinish() {
    ReportFinish(finishTransition);
}

// Makes a finish transition for this one finish; the one set with AddFinishTransition stays as it
// was.
void FSMState::_NotifyFinishAndMoveState(int nextState) {
    ReportFinish(FSMFinishTransition::Make(FSM::eStateFinishType::Custom, nextState));
}

// The transition is taken by value, so it stays alive even if a hook replaces finishTransition
// meanwhile.
void FSMState::ReportFinish(Ref<FSMFinishTransition> transition) {
    if (logger) logger->FinishState(*this, stateID, FSM::NoneStateID, nullptr);
    ownerState->OnNotify_FinishSubState(this, transition);
}

void FSMNodeState::Start(FSMState& state, int stateID) {
    state.stateID = stateID;
    state.Initialize();
}

// The owner and the id are set before Initialize runs, so _OnInitialize can use both. The shared
// objects arrive only with Build.
void FSMNodeState::Adopt(const Handle<FSMState>& state, int subStateID) {
    state->ownerState = this;
    Start(*state, subStateID);
    m_StateContainer.push_back(state);
}

void FSMNodeState::Build() {
    // The copy lets hooks add states during the walk; those are not visited by it. Each child gets
    // the shared objects before its own Build, since a nested node passes them on, and its
    // PostInitialize runs after those of its descendants.
    for (const Handle<FSMState>& state : States(m_StateContainer)) {
        _SetupSubState(state);
        state->Build();
        state->PostInitialize();
    }
}

void FSMNodeState::_SetupSubState(const Handle<FSMState>& subState) {
    subState->stateEvent = stateEvent;
    subState->logger = logger;
    subState->linkageData = linkageData;
}

void FSMNodeState::Clear(bool isRecycle) {
    FSMState::Clear(isRecycle);
    for (const Handle<FSMState>& state : States(m_StateContainer)) state->Clear(isRecycle);
}

void FSMNodeState::OnExit() {
    FSMState::OnExit();
    if (m_CurActiveState) Leave(m_CurActiveState);
    m_CurActiveState = nullptr;
}

bool FSMNodeState::_DoProcessEvent(const Ref<EventData>& event) {
    if (FSMState::_DoProcessEvent(event)) return true;
    if (!m_CurActiveState) return false;
    m_CurActiveState->OnEventReciver(event);
    // The event counts as handled once a child has had it, so the node's own _OnEvent runs only
    // while no child is active.
    return true;
}

FSMNodeState::States::const_iterator FSMNodeState::FindState(int subStateID) const {
    return std::ranges::find_if(m_StateContainer, [&](const auto& state) { return state->stateID == subStateID; });
}

void FSMNodeState::SetActiveState(int subStateID, const Ref<StateData>& stateData) {
    const auto found = FindState(subStateID);
    if (found == m_StateContainer.end()) return;
    // Entering the active child again sends no notices and calls neither OnExit nor OnEnter.
    if (m_CurActiveState && m_CurActiveState->stateID == subStateID) return m_CurActiveState->OnReEnter(stateData);

    // Copied before the old state is left, because its exit hooks could add a state and make the
    // iterator invalid.
    const Handle<FSMState> next = *found;
    if (m_CurActiveState) Leave(std::exchange(m_CurActiveState, nullptr));
    Enter(next, stateData);
}

void FSMNodeState::Enter(Handle<FSMState> state, const Ref<StateData>& stateData) {
    // Set before OnEnter, so that a switch requested inside it finds this state as the active one
    // and leaves it properly.
    m_CurActiveState = state;
    state->OnEnter(stateData);
    // Entering may have switched on; the notice names whichever state is active now.
    stateEvent->Send_EnterState(curActiveState());
}

void FSMNodeState::Leave(Handle<FSMState> state) {
    state->OnExit();
    stateEvent->Send_ExitState(state);
}

void FSMNodeState::OnNotify_FinishSubState(const Handle<FSMState>& state,
                                           const Ref<FSMFinishTransition>& finishTransition) {
    // A finish counts only from the active child. Clearing the pointer next makes a second report
    // from the same child, for instance from its exit hook, end here.
    if (state != m_CurActiveState) return;
    m_CurActiveState = nullptr;
    _OnFinishSubState(state);
    state->OnExit();
    stateEvent->Send_FinishState(state);
    stateEvent->Send_ExitState(state);
    // If a hook or listener has already activated another child, that choice wins over the finish
    // transition.
    if (!finishTransition || m_CurActiveState) return;

    switch (finishTransition->finishType) {
        case FSM::eStateFinishType::Custom:
            return SetActiveState(finishTransition->stateID);
        case FSM::eStateFinishType::MoveNext:
            // After the last child there is no next one, so the node finishes itself, as for None.
            // A root has no owner to tell and stays without an active child.
            if (MoveNext(state->stateID)) return;
            [[fallthrough]];
        case FSM::eStateFinishType::None:
            if (ownerState) _NotifyFinish();
    }
}

bool FSMNodeState::MoveNext(int finishedStateID) {
    const auto finished = FindState(finishedStateID);
    // The distance to the end is 1 for the last child and 0 for an id that is not found, and both
    // mean there is no next. With three children, finishing the second gives 2, and the third is
    // entered.
    if (m_StateContainer.end() - finished <= 1) return false;
    Enter(*std::next(finished), nullptr);
    return true;
}

}  // namespace NN
