#include "ui/widgets/shared/shared_components.h"

#include "field/map/scene/model_node.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

void UIBoxOpenEventReciver::Describe(Type<UIBoxOpenEventReciver>& type) {
    type.Method("OnOpenBoxAnimEnd", &UIBoxOpenEventReciver::OnOpenBoxAnimEnd);
}
NEROVA_COMPONENT(UIBoxOpenEventReciver);

void UIBoxOpenEventReciver::OnOpenBoxAnimEnd() {
    if (const auto bus = UIBus()) bus->Send_Event_OnEndBoxOpenAni();
}

void NodeCollinderObj::Describe(Type<NodeCollinderObj>& type) {
    type.Field("Node", &NodeCollinderObj::Node);
}
NEROVA_COMPONENT(NodeCollinderObj);

}  // namespace Game
