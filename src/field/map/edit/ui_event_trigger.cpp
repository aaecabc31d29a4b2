#include "field/map/edit/ui_event_trigger.h"

#include "platform/scene/type.h"

namespace Game {

void UIEventTrigger::Describe(Type<UIEventTrigger>& type) {
    type.Field("onPointerDown", &UIEventTrigger::onPointerDown)
        .Field("onPointerUp", &UIEventTrigger::onPointerUp)
        .Field("onBeginDrag", &UIEventTrigger::onBeginDrag)
        .Field("onDrag", &UIEventTrigger::onDrag)
        .Field("onEndDrag", &UIEventTrigger::onEndDrag);
}
NEROVA_COMPONENT(UIEventTrigger);

}  // namespace Game
