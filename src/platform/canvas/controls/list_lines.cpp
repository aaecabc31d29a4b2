#include "platform/canvas/controls/list_lines.h"

#include "platform/canvas/layouts.h"
#include "platform/canvas/rect_transform.h"

namespace Platform {
namespace {

// Keeps a cell without any content from making every record visible at once.
constexpr float kLeastLineLength = 16;

}  // namespace

void ListLines::Reset(const Shape& shape, int cellCount) {
    m_Shape = shape;
    m_Lengths.clear();
    m_UsualLength.reset();
    SetCellCount(cellCount);
}

void ListLines::SetCellCount(int cellCount) {
    m_Lengths.resize((cellCount + m_Shape.lanes - 1) / m_Shape.lanes);
    InvalidateLayout();
}

void ListLines::SetFirstIndex(int index) {
    m_FirstIndex = index;
    InvalidateLayout();
}

float ListLines::StartOf(int line) const {
    float start = m_Shape.inset;
    for (int earlier = 0; earlier < line; ++earlier) start += LengthOf(earlier) + m_Shape.spacing;
    return start;
}

float ListLines::LengthOf(int line) const {
    const std::optional<float> measured = line < LineCount() ? m_Lengths[line] : std::nullopt;
    return measured.value_or(m_UsualLength.value_or(kLeastLineLength));
}

int ListLines::LineAt(float distance) const {
    int line = 0;
    for (float end = m_Shape.inset + LengthOf(0); line + 1 < LineCount() && end < distance;) {
        end += m_Shape.spacing + LengthOf(++line);
    }
    return line;
}

float ListLines::ChildrenWidth(Children children) {
    if (m_Shape.axis == kX) {
        Measure(children, 0);
        return TotalLength();
    }
    float widest = 0;
    for (RectTransform* cell : children) widest = std::max(widest, cell->WantedWidth());
    return BreadthOfLanes(widest);
}

float ListLines::ChildrenHeight(Children children, float width) {
    if (m_Shape.axis == kY) {
        Measure(children, width);
        return TotalLength();
    }
    float tallest = 0;
    for (RectTransform* cell : children) tallest = std::max(tallest, cell->WantedHeight(cell->WantedWidth()));
    return BreadthOfLanes(tallest);
}

void ListLines::Arrange(Children children, const Rect& inner) {
    const int along = m_Shape.axis, across = 1 - along;
    Measure(children, inner.Size()[across]);
    Vector2 offset, size;
    size[across] = LaneBreadth(inner.Size()[across]);
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const int line = (m_FirstIndex + i) / m_Shape.lanes;
        size[along] = LengthOf(line);
        offset[along] = StartOf(line);
        offset[across] = static_cast<float>(i % m_Shape.lanes) * (size[across] + m_Shape.spacing);
        PlaceInCell(*children[i], {inner.x + offset.x, inner.Max().y - offset.y - size.y, size.x, size.y});
    }
}

void ListLines::Measure(Children children, float breadth) {
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const int line = (m_FirstIndex + i) / m_Shape.lanes;
        if (line >= LineCount()) break;
        RectTransform& cell = *children[i];
        const float length =
            m_Shape.axis == kX ? cell.WantedWidth() : cell.WantedHeight(cell.WidthInFrame(LaneBreadth(breadth)));
        m_Lengths[line] = std::max(length, i % m_Shape.lanes == 0 ? kLeastLineLength : *m_Lengths[line]);
        if (!m_UsualLength) m_UsualLength = m_Lengths[line];
    }
}

float ListLines::TotalLength() const {
    return LineCount() == 0 ? 0 : StartOf(LineCount()) - m_Shape.spacing + m_Shape.inset;
}

float ListLines::LaneBreadth(float breadth) const {
    return (breadth + m_Shape.spacing) / static_cast<float>(m_Shape.lanes) - m_Shape.spacing;
}

float ListLines::BreadthOfLanes(float laneBreadth) const {
    return (laneBreadth + m_Shape.spacing) * static_cast<float>(m_Shape.lanes) - m_Shape.spacing;
}

}  // namespace Platform
