/*
 * Measures and places the children of rows, columns and grids. ChildrenWidth and ChildrenHeight
 * say how much room the children need, and Arrange divides the room actually given and hands each
 * child its rectangle. Both stages go through the same helpers, ShareOut for lines and ShapeFor
 * for grids, so a height measured for some width agrees with what Arrange does at that width.
 * LinearLayout serves both directions with one body by indexing vectors with m_Axis and 1 -
 * m_Axis.
 */
#include "platform/canvas/layouts.h"

#include <numeric>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// Slack for rounding errors, so that a row that fits exactly is not shrunk and a grid does not
// lose its last column.
constexpr float kTolerance = 0.01f;

// The part of the spare room that goes before the content.
float ShareBefore(Alignment alignment) {
    switch (alignment) {
        case Alignment::Center:
        case Alignment::Stretch:
            // A stretched child leaves spare room only when a limit holds it back, and then stands
            // in the middle.
            return 0.5f;
        case Alignment::End:
            return 1;
        default:
            // Between starts at the edge too, because its spare room goes into the gaps.
            return 0;
    }
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

float LimitWithMargins(const Placement& placement, int axis, float length) {
    // Lengths here include the margins but the limits do not. With margins of 20 in total and a
    // maximum of 100, a length of 150 becomes 130, then 100, and comes back as 120.
    const float margins = placement.margin.Total()[axis];
    return placement.Limit(axis, length - margins) + margins;
}

// Layouts count from the top left corner.
Rect SlotAt(const Rect& inner, Vector2 offset, Vector2 size) {
    return {inner.x + offset.x, inner.Max().y - offset.y - size.y, size.x, size.y};
}

float Span(int count, float cell, float spacing) {
    // One gap fewer than cells: 3 cells of 50 with spacing 10 span 170. For no cells the sum would
    // be minus one spacing, which the maximum turns into 0.
    return std::max(0.0f, static_cast<float>(count) * (cell + spacing) - spacing);
}

}  // namespace

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Field("spacing", &LinearLayout::m_Spacing)
        .Attribute("justify", [](LinearLayout& layout, auto value) { layout.m_Justify = ParseAlignment(value); })
        .Attribute("align", [](LinearLayout& layout, auto value) { layout.m_Align = ParseAlignment(value); })
        .Copied(&LinearLayout::m_Justify)
        .Copied(&LinearLayout::m_Align);
}
NEROVA_COMPONENT(LinearLayout);
NEROVA_COMPONENT(RowLayout);
NEROVA_COMPONENT(ColumnLayout);

float LinearLayout::ChildrenWidth(Children children) {
    // The 0 is not used: in a row WantedAlong asks the children for their widths alone.
    if (m_Axis == kX) return LengthNeeded(children, WantedAlong(children, 0));
    float width = 0;
    for (RectTransform* child : children) width = std::max(width, child->WantedWidth());
    return width;
}

float LinearLayout::ChildrenHeight(Children children, float width) {
    if (m_Axis == kY) return LengthNeeded(children, WantedAlong(children, width));
    // A child's height can depend on its width, so the row first shares out the width just as
    // Arrange will.
    const std::vector<float> widths = ShareOut(children, WantedAlong(children, width), width);
    float height = 0;
    for (size_t i = 0; i < children.size(); ++i) height = std::max(height, children[i]->WantedHeight(widths[i]));
    return height;
}

void LinearLayout::Arrange(Children children, const Rect& inner) {
    const int across = 1 - m_Axis;
    const Vector2 room = inner.Size();
    const std::vector<float> lengths = ShareOut(children, WantedAlong(children, room.x), room[m_Axis]);
    // Negative when the children do not fit; with Center they then stick out equally on both
    // sides.
    const float spare = room[m_Axis] - Sum(lengths) - Gaps(children);
    const bool spreads = m_Justify == Alignment::Between && children.size() > 1 && spare > 0;
    // Three children with 60 to spare and spacing 10 stand 40 apart. A single child has no gap to
    // widen, and the condition above keeps the divisor from being 0.
    const float gap = m_Spacing + (spreads ? spare / static_cast<float>(children.size() - 1) : 0);

    Vector2 offset, size;
    offset[m_Axis] = spare * ShareBefore(m_Justify);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        // Asks for the height at the length the child really got, not at the one it wanted.
        const float wanted = m_Axis == kX ? child.WantedHeight(lengths[i]) : child.WantedWidth();
        size[m_Axis] = lengths[i];
        size[across] = SizeAcross(child, wanted, room[across]);
        offset[across] = (room[across] - size[across]) * ShareBefore(AlignmentOf(child));
        child.Place(SlotAt(inner, offset, size));
        offset[m_Axis] += lengths[i] + gap;
    }
}

Alignment LinearLayout::AlignmentOf(const RectTransform& child) const {
    return child.GetPlacement().self.value_or(m_Align);
}

float LinearLayout::SizeAcross(RectTransform& child, float wanted, float room) const {
    const int across = 1 - m_Axis;
    const Placement& placement = child.GetPlacement();
    const Sizing sizing = placement.sizing[across];
    // A fixed size is kept even if it exceeds the room; the other modes are cut to the room,
    // within their limits.
    if (sizing == Sizing::Fixed) return wanted;
    const bool stretches =
        sizing == Sizing::Fill || (sizing == Sizing::Auto && AlignmentOf(child) == Alignment::Stretch);
    return LimitWithMargins(placement, across, stretches ? room : std::min(wanted, room));
}

std::vector<float> LinearLayout::WantedAlong(Children children, float width) const {
    std::vector<float> lengths;
    for (RectTransform* child : children) {
        const float wantedWidth = child->WantedWidth();
        // A column asks each height at the width the child will have after alignment, which may be
        // less than the full width.
        lengths.push_back(m_Axis == kX ? wantedWidth : child->WantedHeight(SizeAcross(*child, wantedWidth, width)));
    }
    return lengths;
}

// Flexible children keep their proportions, so the one that needs the most for its share sets the length of them all.
float LinearLayout::LengthNeeded(Children children, const std::vector<float>& wanted) const {
    // With flex 1 wanting 50 and flex 2 wanting 60, a share needs max(50, 30) = 50, so the two
    // together take 150.
    float rigid = 0, shares = 0, perShare = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const float flex = children[i]->GetPlacement().FlexAlong(m_Axis);
        shares += flex;
        if (flex > 0) {
            perShare = std::max(perShare, wanted[i] / flex);
        } else {
            rigid += wanted[i];
        }
    }
    return rigid + shares * perShare + Gaps(children);
}

// Works in two passes: the first takes the gaps and the children without flex off the room, the
// second divides what is left or takes back what is missing. `lengths` comes in as the wanted
// lengths and goes out as the final ones.
std::vector<float> LinearLayout::ShareOut(Children children, std::vector<float> lengths, float room) const {
    float spare = room - Gaps(children), shares = 0, yielding = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const Placement& placement = children[i]->GetPlacement();
        shares += placement.FlexAlong(m_Axis);
        if (placement.FlexAlong(m_Axis) > 0) continue;
        spare -= lengths[i];
        // Counts what may shrink; fixed children are left out.
        if (placement.sizing[m_Axis] != Sizing::Fixed) yielding += lengths[i];
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const Placement& placement = children[i]->GetPlacement();
        if (const float flex = placement.FlexAlong(m_Axis); flex > 0) {
            // With 200 left, flex 1 and 3 get 50 and 150. What a limit cuts off is not passed on
            // to the others, so spare room can remain for Arrange to justify.
            lengths[i] = LimitWithMargins(placement, m_Axis, spare * flex / shares);
        } else if (spare < -kTolerance && yielding > 0 && placement.sizing[m_Axis] != Sizing::Fixed) {
            // Shrinks in proportion: 30 too much over 120 that can yield gives a factor of 0.75,
            // so 80 becomes 60.
            lengths[i] = LimitWithMargins(placement, m_Axis, lengths[i] * (1 + spare / yielding));
        }
    }
    return lengths;
}

float LinearLayout::Gaps(Children children) const {
    // The size is unsigned, so for an empty list size() - 1 would wrap round to a huge number.
    return children.empty() ? 0 : m_Spacing * static_cast<float>(children.size() - 1);
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Field("columns", &GridLayout::m_Columns)
        .Field("cell", &GridLayout::m_Cell)
        .Field("spacing", &GridLayout::m_Spacing)
        .Attribute("justify", [](GridLayout& layout, auto value) { layout.m_Justify = ParseAlignment(value); })
        .Copied(&GridLayout::m_Justify);
}
NEROVA_COMPONENT(GridLayout);

float GridLayout::ChildrenWidth(Children children) {
    // Without a column count the grid would like all its children in one row.
    const int columns = m_Columns > 0 ? m_Columns : static_cast<int>(children.size());
    return Span(columns, LeastCellWidth(children), m_Spacing.x);
}

float GridLayout::ChildrenHeight(Children children, float width) {
    // Uses the shape that Arrange builds for the same width, so the rows counted here are the rows
    // placed there.
    const Shape shape = ShapeFor(children, width);
    return Span(shape.rows, shape.cell.y, m_Spacing.y);
}

void GridLayout::Arrange(Children children, const Rect& inner) {
    const Shape shape = ShapeFor(children, inner.width);
    const float left = (inner.width - Span(shape.columns, shape.cell.x, m_Spacing.x)) * ShareBefore(m_Justify);
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        // Child 5 in 4 columns goes to column 1 of row 1, a cell and a spacing away from the
        // corner on each axis.
        const Vector2 offset = Vector2(i % shape.columns, i / shape.columns) * (shape.cell + m_Spacing);
        PlaceInCell(*children[i], SlotAt(inner, offset + Vector2(left, 0), shape.cell));
    }
}

float GridLayout::LeastCellWidth(Children children) const {
    if (m_Cell) return m_Cell->x;
    float width = 0;
    for (RectTransform* child : children) width = std::max(width, child->WantedWidth());
    return width;
}

GridLayout::Shape GridLayout::ShapeFor(Children children, float width) const {
    Shape shape{.cell = m_Cell.value_or(Vector2(LeastCellWidth(children), 0)), .columns = m_Columns};
    if (m_Columns <= 0) {
        // n cells need n - 1 gaps, so one spacing is added to the width before dividing: 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The maximum keeps cells without
        // a width from dividing by zero.
        const float fitting = (width + m_Spacing.x + kTolerance) / std::max(1.0f, shape.cell.x + m_Spacing.x);
        // At least one column even when no cell fits, since rows and positions are divided by this
        // number.
        shape.columns = std::max(1, FloorToInt(fitting));
    } else if (!m_Cell) {
        // The same sum turned round: 3 columns in 320 with spacing 10 are 330 / 3 - 10 = 100 wide
        // each.
        shape.cell.x = (width + m_Spacing.x) / static_cast<float>(m_Columns) - m_Spacing.x;
    }
    if (!m_Cell) {
        for (RectTransform* child : children) {
            // Rows share one height, that of the tallest child at the width it will have in its
            // cell.
            shape.cell.y = std::max(shape.cell.y, child->WantedHeight(child->WidthInFrame(shape.cell.x)));
        }
    }
    shape.rows = (static_cast<int>(children.size()) + shape.columns - 1) / shape.columns;
    return shape;
}

void PlaceInCell(RectTransform& child, const Rect& cell) {
    // Width comes first because the wanted height depends on it.
    const float width = child.WidthInFrame(cell.width);
    const Vector2 size(width, child.GetPlacement().Stretches(kY) ? cell.height : child.WantedHeight(width));
    // Measured from the centre, so a child larger than the cell sticks out equally on opposite
    // sides.
    child.Place(Rect::FromCorners(cell.Center() - size / 2.0f, cell.Center() + size / 2.0f));
}

}  // namespace Platform
