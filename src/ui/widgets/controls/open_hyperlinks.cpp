#include "ui/widgets/controls/open_hyperlinks.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(OpenHyperlinks, FIELDS(doesColorChangeOnHover, hoverColor, pRichLabel, pCanvas, pCamera));
NEROVA_COMPONENT(OpenHyperlinks);

void OpenHyperlinks::OnCreate() {
    if (!pRichLabel) pRichLabel = GetComponent<Text>();
    pRichLabel->SetRaycastTarget(true);
}

void OpenHyperlinks::InitSettingMenual() {
    if (!pCanvas) pCanvas = GetNode()->GetComponentInParent<Canvas>();
    // A screen canvas that no camera shows is drawn straight onto the screen, and its points are pixels.
    if (!pCamera && pCanvas) pCamera = pCanvas->GetCamera();
}

// The text maps the pointer through the camera of its canvas, which is the one kept here.
void OpenHyperlinks::OnPointerClick(const Ref<PointerEvent>& pointer) {
    const int link = pRichLabel->LinkAt(pointer->position);
    if (link >= 0) Device::OpenAddress(pRichLabel->LinkAddress(link));
}

void OpenHyperlinks::LateUpdate() {
    const int link = pRichLabel->LinkAt(Input::PointerPosition());
    if (pCurrentLink != -1 && link != pCurrentLink) {
        for (const std::vector<Color>& colors : pOriginalVertexColors) pRichLabel->SetLinkColors(pCurrentLink, colors);
        pOriginalVertexColors.clear();
        pCurrentLink = -1;
    }
    if (link != -1 && link != pCurrentLink) {
        pCurrentLink = link;
        if (doesColorChangeOnHover) {
            pOriginalVertexColors.push_back(pRichLabel->LinkColors(link));
            pRichLabel->SetLinkColors(link, std::vector<Color>(pOriginalVertexColors.back().size(), hoverColor));
        }
    }
}

}  // namespace Game
