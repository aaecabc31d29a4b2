/*
 * Turns title events into changes of state: SendEvent wraps the value in a TitleEventData, the
 * scene event carries it to the root node, and a transition made by MakeTransition passes when its
 * condition finds the same value.
 */
#include "bootstrap/title/title_fsm.h"

#include "framework/core/framework.h"
#include "platform/scene/type.h"
#include "ui/scene/scene_base.h"

namespace Game {

NEROVA_COMPONENT(TitleFSMNodeState);

Ref<TitleEventData> TitleEventData::Make(Title::eEvent event) {
    const auto data = MakeRef<TitleEventData>();
    data->m_EventType = event;
    return data;
}

bool TitleCommonCondition::_DoCheck(FSMState& owner, const Ref<EventData>& event) {
    const auto title = event.As<TitleEventData>();
    // Another kind of event data gives null here and matches no title transition.
    return title && title->m_EventType == eventType;
}

void TitleFSMState::MakeTransition(Title::eEvent event, Title::eState target) {
    const auto transition = MakeEventTransition(ToInt(event), ToInt(target));
    transition->AssignCondition(MakeRef<TitleCommonCondition>(event));
}

void TitleFSMState::SendEvent(Title::eEvent event) {
    if (const auto sceneEvent = Framework::GetEvent<SceneBase::Event>())
        sceneEvent->Send_Event(TitleEventData::Make(event));
}

}  // namespace Game
