/*
 * Turns a level, a control depth and a local depth into one sorting order and gives it to the
 * canvas on the same node. SetPanelDepth limits the two lower steps and passes them to
 * ApplyCapture, which stores what it gets and applies the order at once. The editor methods carry
 * the order or the steps on through the subtree.
 */
#include "ui/window/framework/ui_panel_depth.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UIPanelDepth, FIELDS(m_PannelDepthLevel, m_ControlDepth, m_LocalDepth));
NEROVA_COMPONENT(UIPanelDepth);

int UIPanelDepth::panelDepth() const {
    // With a level whose number is 2, control depth 3 and local depth 4, this is 2 * 10 + 3 - 1 =
    // 22, and the order becomes 22 * 10 + 4 - 1 = 223.
    const int controlSteps = ToInt(m_PannelDepthLevel) * ms_ControlDepthBandWidth + m_ControlDepth - 1;
    return controlSteps * ms_LocalDepthBandWidth + m_LocalDepth - 1;
}

void UIPanelDepth::ApplyPanelDepth() {
    if (const auto panel = GetComponent<Canvas>()) panel->SetSortingOrder(panelDepth());
}

void UIPanelDepth::SetPanelDepth(ePanelDepthLevel level, int depth, int localDepth) {
    ApplyCapture(
        {level, std::clamp(depth, 1, ms_ControlDepthBandWidth), std::clamp(localDepth, 1, ms_LocalDepthBandWidth)});
}

void UIPanelDepth::ApplyCapture(const CaptureData& data) {
    m_PannelDepthLevel = data.pannelDepthLevel;
    m_ControlDepth = data.controlDepth;
    m_LocalDepth = data.localDepth;
    ApplyPanelDepth();
}

void UIPanelDepth::Editor_ApplyPanelDepth() {
    for (const auto& depth : GetComponentsInChildren<UIPanelDepth>(true)) depth->ApplyPanelDepth();
}

void UIPanelDepth::Editor_MakePanelDpethCtrlTochilds() {
    ApplyPanelDepth();
    for (const auto& panel : GetComponentsInChildren<Canvas>(true)) {
        // A canvas with its own UIPanelDepth keeps its steps. The others get this panel's steps
        // with the local depth one higher, however deep they lie.
        if (panel->GetComponent<UIPanelDepth>()) continue;
        panel->GetNode()->AddComponent<UIPanelDepth>()->ApplyCapture(
            {m_PannelDepthLevel, m_ControlDepth, m_LocalDepth + 1});
    }
}

void UIPanelDepth::Editor_CopyPropertyToChilds() {
    for (const auto& depth : GetComponentsInChildren<UIPanelDepth>(true)) depth->ApplyCapture(GetCapture());
}

NEROVA_DESCRIBE(UIIndexer, FIELDS(m_Index));
NEROVA_COMPONENT(UIIndexer);

}  // namespace Game
