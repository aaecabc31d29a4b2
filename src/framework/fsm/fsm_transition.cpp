/*
 * Turns events into state switches: a transition asks its condition, then its custom hook, and
 * when both agree has the owner request the switch. Transitions get the state as an argument
 * instead of storing it, which lets the builder give one object to several states.
 */
#include "framework/fsm/fsm_transition.h"

namespace NN {

void FSMRuntimeCondition::Reset() {
    isTickChecked = false;
    lastCheckResult = false;
}

bool FSMRuntimeCondition::Check(FSMState& owner) {
    // The flag is set before the evaluation, so a nested check during it returns the stored result
    // instead of recursing. The result is not kept per owner.
    if (!std::exchange(isTickChecked, true)) lastCheckResult = _DoCheck(owner);
    return lastCheckResult;
}

void FSMTransitionBase::Startup(int transitionID, int targetStateID) {
    id = transitionID;
    stateID = targetStateID;
}

void FSMTransitionBase::_DoTransfer(FSMState& owner, const Ref<FSMState::StateData>& stateData) {
    owner._ReqChangeState(stateID, stateData);
}

void FSMTransitionBase::_DoTransfer(FSMState& owner, const Ref<EventData>& event) {
    // The typed empty reference selects the other overload; a bare nullptr could mean either.
    _DoTransfer(owner, Ref<FSMState::StateData>());
}

bool FSMEventTransitionBase::Check(FSMState& owner, const Ref<EventData>& event) {
    if (!_CheckEventCondition(owner, event) || !_OnCustomCondition(owner, event)) return false;
    _DoTransfer(owner, event);
    return true;
}

bool FSMEventTransitionBase::_CheckEventCondition(FSMState& owner, const Ref<EventData>& event) {
    return condition && condition.As<FSMEventCondition>()->Check(owner, event);
}

Ref<FSMFinishTransition> FSMFinishTransition::Make(FSM::eStateFinishType finishType, int stateID) {
    const auto transition = MakeRef<FSMFinishTransition>();
    transition->finishType = finishType;
    transition->stateID = stateID;
    return transition;
}

void FSMTransitionBuilder::SetTransitionsToState(FSMState& state, const std::vector<int>& transitions) const {
    // The order of the ids becomes the order in which the state tries its event transitions.
    for (const int transitionID : transitions) _AddTransitionToState(state, transitionID);
}

void FSMTransitionBuilder::_AddTransitionToState(FSMState& state, int transitionID) const {
    if (const auto transition = transitionContainer.Find(transitionID)) state.AddTransition(transition);
}

void FSMTransitionBuilder::SetFinishTransition(FSMState& state, FSM::eStateFinishType finishType, int stateID) const {
    state.AddFinishTransition(finishType, stateID);
}

}  // namespace NN
