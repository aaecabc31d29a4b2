#include "platform/canvas/controls/cell_recycler.h"

#include "platform/canvas/controls/scroll_view.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {

NEROVA_DESCRIBE(CellRecycler, FIELDS(cellSize));
NEROVA_COMPONENT(CellRecycler);

void CellRecycler::PlaceCells() {
    const bool isHorizontal = View()->IsHorizontal();
    const int axis = isHorizontal ? kX : kY;
    const float count = static_cast<float>(maxIndex - minIndex + 1);
    const float length = std::max(count * cellSize, RectTransform::Of(View()->GetNode())->Size()[axis]);

    Vector2 origin(0.5f);
    origin[axis] = isHorizontal ? (0.5f - minIndex) * cellSize / length : 1 - (0.5f + maxIndex) * cellSize / length;
    const Handle<RectTransform> rect = RectTransform::Of(GetNode());
    rect->Edit().SetSizing(axis, Sizing::Fixed, length);
    rect->SetPivot(origin);
    for (const Handle<Node>& child : GetNode()->Children()) RectTransform::Of(child)->SetAnchors(origin, origin);
    rect->UpdateLayout();

    m_Steps.assign(GetNode()->ChildCount(), std::nullopt);
    ShowFrom(0);
}

void CellRecycler::LateUpdate() {
    if (m_Steps.empty()) return;
    const Vector2 position = RectTransform::Of(GetNode())->AnchoredPosition();
    const int passed = FloorToInt((View()->IsHorizontal() ? -position.x : position.y) / cellSize);
    ShowFrom(Clamp(passed, 0, std::max(0, maxIndex - minIndex + 1 - static_cast<int>(m_Steps.size()))));
}

void CellRecycler::ShowFrom(int firstStep) {
    const bool isHorizontal = View()->IsHorizontal();
    const int count = static_cast<int>(m_Steps.size());
    for (int step = firstStep; step < firstStep + count; ++step) {
        const int slot = step % count;
        if (std::exchange(m_Steps[slot], step) == step) continue;
        const int index = isHorizontal ? minIndex + step : maxIndex - step;
        const Handle<Node> cell = GetNode()->GetChild(slot);
        RectTransform::Of(cell)->SetAnchoredPosition(Vector2(isHorizontal, !isHorizontal) * float(index * cellSize));
        onInitializeItem(cell, slot, index);
    }
}

Handle<ScrollView> CellRecycler::View() const {
    return GetComponentInParent<ScrollView>(true);
}

}  // namespace Platform
