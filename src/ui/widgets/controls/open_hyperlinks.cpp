#include "ui/widgets/controls/open_hyperlinks.h"

#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(OpenHyperlinks, FIELDS(doesColorChangeOnHover, hoverColor, pRichLabel));
NEROVA_COMPONENT(OpenHyperlinks);

void OpenHyperlinks::InitSettingMenual() {
    if (!pRichLabel) pRichLabel = GetComponent<Text>();
    pRichLabel->SetRaycastTarget(true);
}

void OpenHyperlinks::OnPointerClick(const Ref<PointerEvent>& pointer) {
    const int link = pRichLabel->LinkAt(pointer->position);
    if (link >= 0) Device::OpenAddress(pRichLabel->LinkAddress(link));
}

void OpenHyperlinks::LateUpdate() {
    const int link = pRichLabel->LinkAt(Input::PointerPosition());
    if (link == pCurrentLink) return;
    pCurrentLink = link;
    if (doesColorChangeOnHover) pRichLabel->HighlightLink(link, hoverColor);
}

}  // namespace Game
