// A control that reports clicks.
#pragma once

#include "platform/canvas/controls/selectable.h"
#include "platform/scene/bindings.h"

namespace Platform {

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

    Bindings<> onClick;
};

}  // namespace Platform
