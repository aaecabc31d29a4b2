/*
 * Links an element to its node's rectangle, and reports there that the element's content needs a
 * new layout.
 */
#include "platform/canvas/canvas_element.h"

#include "platform/canvas/rect_transform.h"

namespace Platform {

Handle<RectTransform> CanvasElement::GetRectTransform() const {
    return RectTransform::Of(GetNode());
}

void CanvasElement::InvalidateLayout() const {
    if (const auto rect = GetComponent<RectTransform>()) rect->InvalidateContent();
}

}  // namespace Platform
