// The content of a recycled list: as long as all its lines together, though only those in view have cells. A line is as
// long as its largest cell was when last seen; one that has not been seen is taken to be like the first that was.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas_element.h"

namespace Platform {

class ListLines final : public Layout {
public:
    struct Shape {
        int axis = 1;
        int lanes = 1;
        float spacing = 0;
        float inset = 0;  // before the first line and after the last
    };

    // Forgets the measured lines.
    void Reset(const Shape& shape, int cellCount);
    void SetCellCount(int cellCount);
    // The children are the cells from this index on, which starts a line.
    int FirstIndex() const { return m_FirstIndex; }
    void SetFirstIndex(int index);

    int LineCount() const { return static_cast<int>(m_Lengths.size()); }
    // Distances are from the start of the content.
    float StartOf(int line) const;
    float LengthOf(int line) const;
    // The nearest line to a distance.
    int LineAt(float distance) const;

    float ChildrenWidth(Children children) override;
    float ChildrenHeight(Children children, float width) override;
    void Arrange(Children children, const Rect& inner) override;
    bool SkipsChildren() const override { return false; }

private:
    void Measure(Children children, float breadth);
    float TotalLength() const;
    float LaneBreadth(float breadth) const;
    float BreadthOfLanes(float laneBreadth) const;

    Shape m_Shape;
    int m_FirstIndex = 0;
    std::vector<std::optional<float>> m_Lengths;
    std::optional<float> m_UsualLength;
};

}  // namespace Platform
