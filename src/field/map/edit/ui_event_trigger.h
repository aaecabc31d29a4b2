// Hands the presses and drags of a node to methods named in its template, for a control that is no button.
#pragma once

#include "framework/core/object.h"
#include "platform/canvas/pointer.h"
#include "platform/scene/bindings.h"

namespace Game {

class UIEventTrigger : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UIEventTrigger>& type);

    Bindings<Ref<PointerEvent>> onPointerDown;
    Bindings<Ref<PointerEvent>> onPointerUp;
    Bindings<Ref<PointerEvent>> onBeginDrag;
    Bindings<Ref<PointerEvent>> onDrag;
    Bindings<Ref<PointerEvent>> onEndDrag;

private:
    void OnPointerDown(const Ref<PointerEvent>& pointer) override { onPointerDown(pointer); }
    void OnPointerUp(const Ref<PointerEvent>& pointer) override { onPointerUp(pointer); }
    void OnBeginDrag(const Ref<PointerEvent>& pointer) override { onBeginDrag(pointer); }
    void OnDrag(const Ref<PointerEvent>& pointer) override { onDrag(pointer); }
    void OnEndDrag(const Ref<PointerEvent>& pointer) override { onEndDrag(pointer); }
};

}  // namespace Game
