#include "platform/canvas/controls/recycled_list.h"

#include "platform/assets/resources.h"
#include "platform/canvas/controls/list_lines.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// Newly shown cells are measured, which can bring further ones into view.
constexpr int kMostFillingRounds = 8;
constexpr float kArrived = 1;

}  // namespace

void RecycledList::Describe(Type<RecycledList>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(centred));
    type.Field("cell", &RecycledList::m_CellTemplate)
        .Field("lanes", &RecycledList::m_Lanes)
        .Field("spacing", &RecycledList::m_Spacing);
}
NEROVA_COMPONENT(RecycledList);

void RecycledList::SetCellTemplate(const std::string& path) {
    if (path == m_CellTemplate) return;
    m_CellTemplate = path;
    ReturnAllCells();
    for (const Handle<Node>& spare : m_Spares->Children()) spare->DestroyImmediate();
}

void RecycledList::RefillCells(int firstIndex) {
    StopMovement();
    m_PendingRefill = firstIndex;
    if (IsActiveAndEnabled()) AfterScrolling();
}

void RecycledList::RefreshCells() {
    if (m_PendingRefill) return RefillCells(*m_PendingRefill);
    if (!IsActiveAndEnabled() || Cells().empty()) return RefillCells(FirstShownIndex());

    m_ShownCount = m_TotalCount;
    Lines().SetCellCount(m_ShownCount);
    int index = FirstShownIndex();
    for (const Handle<Node>& cell : Cells()) {
        if (index < m_ShownCount) {
            Fill(cell, index++);
        } else {
            ReturnCell(cell);
        }
    }
    ScrollBy(Vector2(0));
    ShowCellsInView();
}

void RecycledList::ClearCells() {
    m_Items.clear();
    m_TotalCount = 0;
    StopMovement();
    m_PendingRefill.reset();
    Refill(0);
}

void RecycledList::ScrollToCell(int index, float speed) {
    StopMovement();
    m_Journey = {index, speed > 0 ? speed : std::numeric_limits<float>::infinity()};
    if (speed <= 0 && IsActiveAndEnabled()) AfterScrolling();
}

void RecycledList::StopMovement() {
    ScrollView::StopMovement();
    m_Journey.reset();
    m_HeldInMiddle.reset();
}

int RecycledList::FirstShownIndex() {
    return Lines().FirstIndex();
}

std::vector<Handle<Node>> RecycledList::Cells() {
    return Content()->GetNode()->Children();
}

Handle<Node> RecycledList::CellAt(int index) {
    const int position = index - FirstShownIndex();
    return position >= 0 && position < m_Content->ChildCount() ? m_Content->GetChild(position) : nullptr;
}

Handle<RectTransform> RecycledList::Content() {
    if (m_Content) return RectTransform::Of(m_Content);
    if (m_CellTemplate.empty() && GetNode()->ChildCount() > 0) {
        m_Prototype = GetNode()->GetChild(0);
        m_Prototype->SetActive(false);
    }
    m_Content = Node::Create("Content", GetNode());
    m_Content->SetLayer(GetNode()->Layer());
    m_Content->SetAsFirstSibling();
    m_Content->AddComponent<ListLines>();
    m_Spares = Node::Create("Spares", GetNode());
    m_Spares->SetActive(false);
    return RectTransform::Of(m_Content);
}

// However many records there are, the list asks for no room along its direction.
float RecycledList::ChildrenWidth(Children children) {
    return IsHorizontal() ? 0 : ScrollView::ChildrenWidth(children);
}

float RecycledList::ChildrenHeight(Children children, float width) {
    return IsHorizontal() ? ScrollView::ChildrenHeight(children, width) : 0;
}

void RecycledList::AfterScrolling() {
    // A cell may ask its list for something while it is being filled; that waits for the next frame.
    if (m_IsFilling || !IsActiveAndEnabled()) return;
    if (const auto firstIndex = std::exchange(m_PendingRefill, std::nullopt)) Refill(*firstIndex);
    if (m_Journey) Travel();
    if (m_HeldInMiddle) SetDistance(DistanceShowing(*m_HeldInMiddle, true));
    ShowCellsInView();
}

ListLines& RecycledList::Lines() {
    return *Content()->GetComponent<ListLines>();
}

float RecycledList::ViewLength() {
    GetRectTransform()->UpdateLayout();
    return GetRectTransform()->LastInnerRect().Size()[Axis()];
}

float RecycledList::Distance() {
    return Content()->AnchoredPosition()[Axis()] * Forward();
}

void RecycledList::SetDistance(float distance) {
    Vector2 position(0);
    position[Axis()] = distance * Forward();
    Content()->SetAnchoredPosition(position);
}

float RecycledList::DistanceShowing(int index, bool inMiddle) {
    const float view = ViewLength();
    const int line = Clamp(index, 0, std::max(0, m_ShownCount - 1)) / m_Lanes;
    const float distance = Lines().StartOf(line) + (inMiddle ? (Lines().LengthOf(line) - view) / 2 : 0);
    return Clamp(distance, 0, Content()->Size()[Axis()] - view);
}

void RecycledList::Refill(int firstIndex) {
    ReturnAllCells();
    m_ShownCount = m_TotalCount;
    Lines().Reset({Axis(), m_Lanes, m_Spacing, centred ? ViewLength() / 2 : 0}, m_ShownCount);
    SetDistance(0);
    if (m_ShownCount == 0) return Lines().SetFirstIndex(0);

    const int line = Clamp(firstIndex, 0, m_ShownCount - 1) / m_Lanes;
    ShowLines(line, line);
    // The lines that come into view are measured, so the distance is worked out again after them.
    for (int round = 0; round < 2; ++round) {
        SetDistance(DistanceShowing(firstIndex, false));
        ShowCellsInView();
    }
}

void RecycledList::Travel() {
    const float target = DistanceShowing(m_Journey->index, centred);
    const float step = std::isinf(m_Journey->speed) ? m_Journey->speed : m_Journey->speed * Time::UnscaledDeltaTime();
    SetDistance(MoveTowards(Distance(), target, step));
    ShowCellsInView();
    if (!m_Journey || std::abs(Distance() - DistanceShowing(m_Journey->index, centred)) > kArrived) return;
    if (centred) m_HeldInMiddle = m_Journey->index;
    m_Journey.reset();
    onScrollEnd();
}

void RecycledList::ShowCellsInView() {
    const Edges& padding = GetRectTransform()->GetPlacement().padding;
    const float beyondView = std::max(padding.low[Axis()], padding.high[Axis()]);
    for (int round = 0; round < kMostFillingRounds && m_ShownCount > 0 && !m_IsFilling; ++round) {
        const float distance = Distance();
        const int firstLine = Lines().LineAt(distance - beyondView);
        const int lastLine = Lines().LineAt(distance + ViewLength() + beyondView);
        const int steadyLine = Clamp(FirstShownIndex() / m_Lanes, firstLine, lastLine);
        const float steadyStart = Lines().StartOf(steadyLine);
        if (!ShowLines(firstLine, lastLine)) return;

        // Earlier lines may turn out longer or shorter than was thought; what is in view must not jump for that.
        const float measuredDistance = Distance();
        SetDistance(measuredDistance + Lines().StartOf(steadyLine) - steadyStart);
    }
}

// False when those were the lines shown already.
bool RecycledList::ShowLines(int firstLine, int lastLine) {
    const int first = firstLine * m_Lanes;
    const int end = std::min(m_ShownCount, (lastLine + 1) * m_Lanes);
    int shownFirst = FirstShownIndex();
    if (shownFirst == first && m_Content->ChildCount() == end - first) return false;

    int index = shownFirst;
    for (const Handle<Node>& cell : Cells()) {
        if (index < first || index >= end) ReturnCell(cell);
        ++index;
    }
    shownFirst = m_Content->ChildCount() == 0 ? first : std::max(shownFirst, first);
    Lines().SetFirstIndex(shownFirst);
    while (shownFirst > first) AddCell(--shownFirst, true);
    for (index = first + m_Content->ChildCount(); index < end; ++index) AddCell(index, false);
    return true;
}

void RecycledList::AddCell(int index, bool atFront) {
    Handle<Node> cell;
    if (m_Spares->ChildCount() > 0) {
        cell = m_Spares->GetChild(0);
        cell->SetParent(m_Content, false);
    } else {
        const Handle<Node> prototype = m_CellTemplate.empty() ? m_Prototype : Resources::LoadTemplate(m_CellTemplate);
        if (!prototype) throw Error("the list " + GetNode()->Path() + " has no cell \"" + m_CellTemplate + "\"");
        cell = Instantiate(prototype, m_Content);
        cell->SetName(prototype->Name());
        RectTransform::Of(cell);
    }
    if (atFront) {
        cell->SetAsFirstSibling();
        Lines().SetFirstIndex(index);
    }
    cell->SetActive(true);
    Fill(cell, index);
}

void RecycledList::Fill(const Handle<Node>& cell, int index) {
    const Value record = static_cast<size_t>(index) < m_Items.size() ? m_Items[index] : Value();
    const bool wasFilling = std::exchange(m_IsFilling, true);
    for (const Handle<ListCell>& part : cell->GetComponents<ListCell>()) {
        Guarded(cell->Name(), [&] {
            part->ScrollCellIndex(index);
            if (static_cast<size_t>(index) < m_Items.size()) part->ScrollCellContent(record);
        });
    }
    m_IsFilling = wasFilling;
}

void RecycledList::ReturnCell(const Handle<Node>& cell) {
    for (const Handle<ListCell>& part : cell->GetComponents<ListCell>()) part->ScrollCellReturn();
    cell->SetParent(m_Spares, false);
}

void RecycledList::ReturnAllCells() {
    for (const Handle<Node>& cell : Cells()) ReturnCell(cell);
}

}  // namespace Platform
