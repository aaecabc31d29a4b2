/*
 * Registers the five pointer bindings by field name, so that a template can fill them.
 */
#include "field/map/edit/ui_event_trigger.h"

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UIEventTrigger, FIELDS(onPointerDown, onPointerUp, onBeginDrag, onDrag, onEndDrag));
NEROVA_COMPONENT(UIEventTrigger);

}  // namespace Game
