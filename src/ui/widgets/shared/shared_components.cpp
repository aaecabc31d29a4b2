/*
 * Passes the end of the box-opening animation on to the UI bus, or drops it when there is no bus,
 * and registers the holder of a collider's map node.
 */
#include "ui/widgets/shared/shared_components.h"

#include "field/map/scene/model_node.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

NEROVA_DESCRIBE(UIBoxOpenEventReciver, METHODS(OnOpenBoxAnimEnd));
NEROVA_COMPONENT(UIBoxOpenEventReciver);

void UIBoxOpenEventReciver::OnOpenBoxAnimEnd() {
    if (const auto bus = UIBus()) bus->Send_Event_OnEndBoxOpenAni();
}

NEROVA_DESCRIBE(NodeCollinderObj, FIELDS(Node));
NEROVA_COMPONENT(NodeCollinderObj);

}  // namespace Game
