/*
 * Checks the order in which nested states are entered, left and finished, and who receives an
 * event. Every traced state writes its own callbacks into one shared list, and listeners on the
 * root add the public notices to it. The tests bring the machine into a starting position, empty
 * the list, and compare what follows line by line.
 */
#include <gmock/gmock.h>

#include "framework/fsm/fsm_transition.h"
#include "tests/support/framework_fixture.h"

namespace NN {
namespace {

using FSM::eStateFinishType;
using testing::ElementsAre;

// Handed to the root as linkage data and reached by the states below it, so all of them write into
// one list.
struct Trace : IFSMStateLinkageData {
    std::vector<std::string> lines;
};

// Works over a leaf or a branch state. The calls go through this-> because names in a dependent
// base are not looked up otherwise.
template <class Base>
struct Traced : Base {
    void Note(const char* what) {
        this->template GetLinkageData<Trace>()->lines.push_back(Format("{0} {1}", what, this->stateID));
    }
    void _OnEnter() override {
        Note("enter");
        // Runs after the note, so a switch made by the callback shows up after the state's own
        // enter line.
        onEnter();
    }
    void _OnReEnter() override { Note("again"); }
    void _OnExit() override { Note("exit"); }
    void _OnEvent(const Ref<EventData>&) override { Note("event"); }

    Action<> onEnter;
};

using State = Traced<FSMState>;
using Branch = Traced<FSMNodeState>;

struct Tide : EventData {};
struct Storm : EventData {};

// The root holds the states 1 and 3 around the branch 2, which holds 21 and 22.
class StateMachine : public FrameworkFixture {
protected:
    StateMachine() {
        // Runs after the member initialisers below, so the states have been added by then.
        root->Build();
        Listen(root->stateEvent->Event_EnterState, "Entered");
        Listen(root->stateEvent->Event_ExitState, "Exited");
        Listen(root->stateEvent->Event_FinishState, "Finished");
    }

    // Notices are written as Entered, Exited and Finished, which keeps them apart from the
    // callbacks' enter and exit lines.
    void Listen(FSMStateEvent::Handle_StateEvent& notices, const char* what) {
        notices.Add(kUnowned, [what](const Ref<FSMStateEvent::StateEvent>& event) {
            dynamic_cast<Trace&>(*event->state->linkageData)
                .lines.push_back(Format("{0} {1}", what, event->state->stateID));
        });
    }

    void StartInBranch() {
        root->SetActiveState(2);
        branch->SetActiveState(21);
        // Drops the lines of the way in, so that a test sees its own steps alone.
        Lines();
    }

    std::vector<std::string> Lines() { return std::exchange(trace->lines, {}); }

    // The order of these members matters: the root needs the trace, the states need their parent,
    // and siblings are added in the order that MoveNext follows.
    Ref<Trace> trace = MakeRef<Trace>();
    Handle<Branch> root = FSMNodeState::MakeRootStateNode<Branch>(0, framework->GetNode(), trace);
    Handle<State> first = root->AddState<State>(1);
    Handle<Branch> branch = root->AddNodeState<Branch>(2);
    Handle<State> inner = branch->AddState<State>(21);
    Handle<State> lastInner = branch->AddState<State>(22);
    Handle<State> last = root->AddState<State>(3);
};

}  // namespace

TEST_F(StateMachine, AnEventGoesToTheDeepestStateUnlessATransitionTakesIt) {
    FSMTransitionBuilder builder;
    const auto onStorm = MakeRef<FSMEventTypeTransitionT<Storm>>();
    onStorm->Startup(7, 3);
    builder.Add(onStorm);
    branch->MakeEventTransition(6, 1);
    // Id 8 is unknown to the builder and has no effect. Id 7 gives the branch its way to 3 on a
    // Storm.
    builder.SetTransitionsToState(*branch, {7, 8});
    StartInBranch();

    root->OnEventReciver(MakeRef<Tide>());
    root->OnEventReciver(MakeRef<Storm>());
    // Tide matches no transition and sinks to 21. Storm is taken by the branch, so 21 does not see
    // it: callbacks run from the outer state inwards, notices from the inner one outwards.
    EXPECT_THAT(Lines(), ElementsAre("event 21", "exit 2", "exit 21", "Exited 21", "Exited 2", "enter 3", "Entered 3"));
    EXPECT_TRUE(last->IsEnabled() && !inner->IsEnabled() && !branch->curActiveState());
}

TEST_F(StateMachine, AFinishMovesOnAndClimbsFromTheLastChild) {
    inner->AddFinishTransition(eStateFinishType::MoveNext, 0);
    lastInner->AddFinishTransition(eStateFinishType::MoveNext, 0);
    branch->AddFinishTransition(eStateFinishType::Custom, 1);
    StartInBranch();

    // 22 is not active yet, so its finish leaves no line.
    lastInner->_NotifyFinish();
    inner->_NotifyFinish();
    EXPECT_THAT(Lines(), ElementsAre("exit 21", "Finished 21", "Exited 21", "enter 22", "Entered 22"));
    // 22 has no next sibling, so the finish climbs to the branch, whose own transition leads to 1.
    lastInner->_NotifyFinish();
    EXPECT_THAT(Lines(), ElementsAre("exit 22", "Finished 22", "Exited 22", "exit 2", "Finished 2", "Exited 2",
                                     "enter 1", "Entered 1"));
    // State 1 has no finish transition, which leaves the root without an active state.
    first->_NotifyFinish();
    EXPECT_FALSE(root->curActiveState());
}

TEST_F(StateMachine, SwitchesNestAndAListenerCanOverruleAFinish) {
    first->onEnter = {first, [this] { first->_ReqChangeState(3); }};
    root->SetActiveState(1);
    // The switch to 3 completes inside the entering of 1. The outer switch then sends its notice
    // for the state active by now, so 3 is announced twice and 1 not at all.
    EXPECT_THAT(Lines(), ElementsAre("enter 1", "exit 1", "Exited 1", "enter 3", "Entered 3", "Entered 3"));

    root->stateEvent->Event_FinishState.Add(root, [this] { root->SetActiveState(2); });
    last->_NotifyFinishAndMoveState(1);
    // The listener's switch to 2 wins over the move to 1 that the finish asked for.
    EXPECT_EQ(root->curActiveState(), branch);
}

TEST_F(StateMachine, AStateHoldsItsEntryDataUntilItIsLeft) {
    const auto data = Framework::GetPoolObj<FSMState::StateData>();
    root->SetActiveState(1, data);
    // Gives up the test's own reference; the active state still holds one.
    Framework::FreePoolObj(data);
    // No state has this id, so 1 stays active and the next call enters it again.
    root->SetActiveState(99);
    root->SetActiveState(1, data);
    EXPECT_THAT(Lines(), ElementsAre("enter 1", "Entered 1", "again 1"));
    // Entering again with the same data must not count it twice, or it would not return to the
    // pool on leaving.
    EXPECT_EQ(first->GetStateData()->referenceCount(), 1);
    root->SetActiveState(3);
    EXPECT_FALSE(data->isCreatedAtPool || first->GetStateData());
}

TEST_F(StateMachine, ARuntimeConditionIsEvaluatedOnceBetweenResets) {
    struct Alternating : FSMRuntimeCondition {
        bool _DoCheck(FSMState&) override { return ++checks % 2 == 1; }
        int checks = 0;
    } condition;
    // The first check counts to 1 and gives true. The second repeats that answer without counting;
    // evaluated again, it would give false.
    EXPECT_TRUE(condition.Check(*first) && condition.Check(*first));
    condition.Reset();
    EXPECT_FALSE(condition.Check(*first));
}

}  // namespace NN
