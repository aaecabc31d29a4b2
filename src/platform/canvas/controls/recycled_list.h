// A scrolling list or grid of records that has cells only for those in view, and reuses them. The cells are the
// children of Content(), in order; they may differ in size and change it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/controls/scroll_view.h"

namespace Platform {

class ListLines;

// For the components on a cell's root node.
class ListCell {
public:
    virtual ~ListCell() = default;
    // The cell now stands at this position; called before ScrollCellContent.
    virtual void ScrollCellIndex(int index) {}
    // The cell may still show another record, so it rebuilds everything from this one.
    virtual void ScrollCellContent(const Value& data) {}
    // The cell leaves the view.
    virtual void ScrollCellReturn() {}
};

class RecycledList : public ScrollView {
public:
    static void Describe(Type<RecycledList>& type);

    // A template's path. Without one, the list's only authored child is the cell.
    void SetCellTemplate(const std::string& path);

    // Sets the records and their count. They show at the next refill or refresh.
    template <class Records>
    void SetItems(const Records& records) {
        m_Items = std::vector<Value>(std::begin(records), std::end(records));
        m_TotalCount = static_cast<int>(m_Items.size());
    }
    const std::vector<Value>& Items() const { return m_Items; }
    int TotalCount() const { return m_TotalCount; }
    // For cells that need only their index.
    void SetTotalCount(int count) { m_TotalCount = std::max(0, count); }

    // Fills the view anew with that record first, as far as the list's end allows. An inactive list does so once it
    // is active.
    void RefillCells(int firstIndex = 0);
    // Hands the cells their records again without scrolling.
    void RefreshCells();
    // Drops the cells and the records.
    void ClearCells();

    // Brings a cell to the start of the view, or to its middle in a centred list, at so many units a second; 0 jumps.
    void ScrollToCell(int index, float speed = 0);
    void StopMovement() override;

    int FirstShownIndex();
    std::vector<Handle<Node>> Cells();
    // None when the record is not in view.
    Handle<Node> CellAt(int index);
    Handle<RectTransform> Content() override;

    float ChildrenWidth(Children children) override;
    float ChildrenHeight(Children children, float width) override;

    // A carousel: any cell can come to the middle, the first and the last too, by ScrollToCell. A refill still starts
    // the view with its record. Set it before a refill.
    bool centred = false;
    // A ScrollToCell has arrived.
    Handlers<> onScrollEnd;

protected:
    void AfterScrolling() override;

private:
    struct Journey {
        int index;
        float speed;
    };

    ListLines& Lines();
    float ViewLength();
    // From the start of the content to the start of the view.
    float Distance();
    void SetDistance(float distance);
    float DistanceShowing(int index, bool inMiddle);

    void Refill(int firstIndex);
    void Travel();
    void ShowCellsInView();
    bool ShowLines(int firstLine, int lastLine);
    void AddCell(int index, bool atFront);
    void Fill(const Handle<Node>& cell, int index);
    void ReturnCell(const Handle<Node>& cell);
    void ReturnAllCells();

    std::string m_CellTemplate;
    int m_Lanes = 1;
    float m_Spacing = 0;
    Handle<Node> m_Prototype;
    Handle<Node> m_Content;
    Handle<Node> m_Spares;

    std::vector<Value> m_Items;
    int m_TotalCount = 0;
    int m_ShownCount = 0;  // the count at the last refill or refresh
    std::optional<int> m_PendingRefill;
    std::optional<Journey> m_Journey;
    std::optional<int> m_HeldInMiddle;  // while the cells around it change their sizes
    bool m_IsFilling = false;
};

}  // namespace Platform
