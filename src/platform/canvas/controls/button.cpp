#include "platform/canvas/controls/button.h"

#include "platform/scene/type.h"

namespace Platform {

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
}
NEROVA_COMPONENT(Button);

void Button::OnPointerClick(const Ref<PointerEvent>& pointer) {
    if (IsUsable()) onClick();
}

}  // namespace Platform
