// The title flow's state machine: a root node whose states each do one step and then send a title event through the
// scene event. Delivery is synchronous, so a state that sends its event has been left when the send returns.
#pragma once

#include "bootstrap/title/title_define.h"
#include "framework/fsm/fsm_logger.h"
#include "framework/fsm/fsm_transition.h"

namespace Game {

class TitleEventData : public EventData {
public:
    static Ref<TitleEventData> Make(Title::eEvent event);

    Title::eEvent m_EventType = Title::eEvent::None;
};

class TitleCommonCondition : public FSMEventCondition {
public:
    explicit TitleCommonCondition(Title::eEvent event) : eventType(event) {}

    Title::eEvent eventType;

protected:
    bool _DoCheck(FSMState& owner, const Ref<EventData>& event) override;
};

// Says nothing of the changes of state.
class TitleFSMLogger : public FSMDefaultLogger {
public:
    TitleFSMLogger() : FSMDefaultLogger("Title") {}
};

class TitleFSMNodeState : public FSMNodeState {};

class TitleFSMState : public FSMState {
public:
    void MakeTransition(Title::eEvent event, Title::eState target);
    // Through the scene event, which the root hears.
    static void SendEvent(Title::eEvent event);
};

}  // namespace Game
