#include "platform/canvas/controls/button.h"

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {

NEROVA_DESCRIBE(Button, FIELDS(onClick));
NEROVA_COMPONENT(Button);

void Button::OnPointerClick(const Ref<PointerEvent>& pointer) {
    if (IsUsable()) onClick();
}

}  // namespace Platform
