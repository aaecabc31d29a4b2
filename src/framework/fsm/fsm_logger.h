// A machine's logger hears of every enter, exit and finish. These write nothing; a subclass's hooks are the place for a
// trace.
#pragma once

#include <string>

#include "framework/fsm/fsm_state.h"

namespace NN {

// A state's logger pointer may be empty, and FSMState tests it before each call. FSMState passes
// null as stateData in its calls, so a logger that wants the entry data reads it from
// owner.stateData().
class IFSMLogger {
public:
    using Data = Ref<FSMState::StateData>;

    virtual ~IFSMLogger() = default;
    virtual void SetActiveLogger(bool isActive) = 0;
    virtual void EnterState(FSMState& owner, int stateID, const Data& stateData) = 0;
    virtual void ExitState(FSMState& owner, int stateID, const Data& stateData) = 0;
    // The finish is logged before the state is left, so it comes ahead of that state's exit.
    // FSMState passes NoneStateID as nextStateID, because the node picks the next state only
    // later.
    virtual void FinishState(FSMState& owner, int stateID, int nextStateID, const Data& stateData) = 0;
};

// The public methods test the switch and the _DoLog hooks do the writing, so a subclass that
// overrides the hooks keeps the switch working. Logging starts switched on.
class FSMDefaultLogger : public IFSMLogger {
public:
    explicit FSMDefaultLogger(std::string loggerName) : loggerName(std::move(loggerName)) {}

    void SetActiveLogger(bool isActive) override { isActiveLogger = isActive; }
    void EnterState(FSMState& owner, int stateID, const Data& stateData) override {
        if (isActiveLogger) _DoLogEnterState(owner, stateID, stateData);
    }
    void ExitState(FSMState& owner, int stateID, const Data& stateData) override {
        if (isActiveLogger) _DoLogExitState(owner, stateID, stateData);
    }
    void FinishState(FSMState& owner, int stateID, int nextStateID, const Data& stateData) override {
        if (isActiveLogger) _DoLogFinishState(owner, stateID, nextStateID, stateData);
    }

    std::string loggerName;

protected:
    virtual void _DoLogEnterState(FSMState& owner, int stateID, const Data& stateData) {}
    virtual void _DoLogExitState(FSMState& owner, int stateID, const Data& stateData) {}
    virtual void _DoLogFinishState(FSMState& owner, int stateID, int nextStateID, const Data& stateData) {}

private:
    bool isActiveLogger = true;
};

// The two empty overrides keep exits and finishes silent; a subclass adds its output in
// _DoLogEnterState.
class FSMEnterOnlyLogger : public FSMDefaultLogger {
public:
    using FSMDefaultLogger::FSMDefaultLogger;

protected:
    void _DoLogExitState(FSMState& owner, int stateID, const Data& stateData) override {}
    void _DoLogFinishState(FSMState& owner, int stateID, int nextStateID, const Data& stateData) override {}
};

}  // namespace NN
