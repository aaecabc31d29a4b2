/*
 * Passes the drag focus straight through to the event system and keeps no copy of its own.
 */
#include "field/map/input/ui_input_module.h"

#include "platform/canvas/event_system.h"

namespace Game {

NEROVA_COMPONENT(UIInputModule);

Handle<Node> UIInputModule::dragFocusObject() {
    return EventSystem::DragFocus();
}

void UIInputModule::SetDragFocusObject(const Handle<Node>& node) {
    EventSystem::SetDragFocus(node);
}

}  // namespace Game
