// Rows, columns and grids.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas_element.h"
#include "platform/canvas/placement.h"

namespace Platform {

// A row or a column.
class LinearLayout : public Layout {
public:
    static void Describe(Type<LinearLayout>& type);

    float Spacing() const { return m_Spacing; }

    float ChildrenWidth(Children children) override;
    float ChildrenHeight(Children children, float width) override;
    void Arrange(Children children, const Rect& inner) override;

protected:
    // The axis is used as an index into vectors and as 1 - m_Axis for the other direction, so it
    // must be kX or kY.
    LinearLayout(int axis, Alignment justify) : m_Axis(axis), m_Justify(justify) {}

private:
    Alignment AlignmentOf(const RectTransform& child) const;
    // `wanted` and the result include the child's margins.
    float SizeAcross(RectTransform& child, float wanted, float room) const;
    // `width` is the room across a column; a row does not use it.
    std::vector<float> WantedAlong(Children children, float width) const;
    float LengthNeeded(Children children, const std::vector<float>& wanted) const;
    // Takes the lengths by value and returns the changed copy, so the caller's list stays as it
    // was.
    std::vector<float> ShareOut(Children children, std::vector<float> lengths, float room) const;
    float Gaps(Children children) const;

    int m_Axis;
    Alignment m_Justify;
    // Applies to children without a `self` of their own.
    Alignment m_Align = Alignment::Stretch;
    // The gap before `between` adds its share of the spare room.
    float m_Spacing = 0;
};

class RowLayout final : public LinearLayout {
public:
    // Gathers its children in the middle, while a column starts at the top; `justify` replaces
    // either default.
    RowLayout() : LinearLayout(kX, Alignment::Center) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(kY, Alignment::Start) {}
};

// Cells of one size, filled row by row from the top.
class GridLayout final : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    float ChildrenWidth(Children children) override;
    float ChildrenHeight(Children children, float width) override;
    void Arrange(Children children, const Rect& inner) override;

private:
    // Worked out anew for a given width and not stored, so it cannot go stale when children
    // change.
    struct Shape {
        Vector2 cell;
        int columns;
        int rows;
    };

    float LeastCellWidth(Children children) const;
    Shape ShapeFor(Children children, float width) const;

    // 0 or less means as many columns as fit the width.
    int m_Columns = 0;
    // When unset, the cell is sized from the children.
    std::optional<Vector2> m_Cell;
    Vector2 m_Spacing{0};
    Alignment m_Justify = Alignment::Center;
};

// Fills the cell with the child, or centres a child that has a size of its own.
void PlaceInCell(RectTransform& child, const Rect& cell);

}  // namespace Platform
