// The content of a scroll view whose few children, all of one size, take turns to stand for a range of positions.
// Position n is n cells right of the origin, or n cells above it, so a vertical list counts downwards from 0.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace Platform {

class ScrollView;

class CellRecycler : public Component {
public:
    static void Describe(Type<CellRecycler>& type);

    // Fits the content to the range and puts the children at its first positions, reporting each.
    void PlaceCells();

    int cellSize = 100;
    int minIndex = 0;
    int maxIndex = 0;
    // A child now stands for another position: the child, its index among the children, and the position.
    Action<Handle<Node>, int, int> onInitializeItem;

private:
    void LateUpdate() override;
    void ShowFrom(int firstStep);
    Handle<ScrollView> View() const;

    // How many cells from the start each child stands.
    std::vector<std::optional<int>> m_Steps;
};

}  // namespace Platform
