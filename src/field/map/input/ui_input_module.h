// The field scene's input module for windows. It adds one thing to the toolkit's own handling of touches: a node that
// may take over the drag of a finger that is already dragging.
#pragma once

#include "framework/core/mono_base.h"
#include "platform/scene/type.h"

namespace Game {

class UIInputModule : public MonoBase {
public:
    static void Describe(Type<UIInputModule>& type) {}

    // Process-wide; none at start. Spent by the next drag step it redirects.
    static Handle<Node> dragFocusObject();
    static void SetDragFocusObject(const Handle<Node>& node);
};

}  // namespace Game
