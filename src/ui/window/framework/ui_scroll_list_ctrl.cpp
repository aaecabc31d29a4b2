/*
 * Feeds a recycled list from a vector of data objects. The list asks each cell to show an index
 * through ScrollCellIndex, and the cell fetches its object from the control with DataAt. Cells are
 * filled only once both Create and OnStart have run, in either order; until then changes just
 * alter the vector.
 */
#include "ui/window/framework/ui_scroll_list_ctrl.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_COMPONENT(UIScrollListItem);

void UIScrollListItem::UpdateItem(Ref<Object> data) {
    // The data is stored before the hook runs, so that the hook can read it with GetData.
    m_DataObject = std::move(data);
    _DoUpdateItem();
}

void UIScrollListItem::Clear() {
    // The hook runs while the old data is still there, so it can undo what it did with it.
    _DoClear();
    m_DataObject = nullptr;
}

void UIScrollListItem::ScrollCellIndex(int index) {
    const auto list = GetComponentInParent<UIScrollListCtrl>(true);
    if (!std::exchange(m_IsAnnounced, true)) list->callback_InitListItem(this);
    if (const Ref<Object> data = list->DataAt(index)) return UpdateItem(data);
    Clear();
}

NEROVA_DESCRIBE(UIScrollListCtrl, FIELDS(m_DefaultShowItemCount, m_CancelDragItFits));
NEROVA_COMPONENT(UIScrollListCtrl);

void UIScrollListCtrl::OnStart() {
    m_IsCallStartFunc = true;
    GetComponent<RecycledList>()->cancelDragIfFits = m_CancelDragItFits;
    if (m_IsCreate) _DoCreate();
}

void UIScrollListCtrl::Create() {
    // Before OnStart this is only noted, and OnStart then fills the list.
    m_IsCreate = true;
    if (m_IsCallStartFunc) _DoCreate();
}

void UIScrollListCtrl::_DoCreate() {
    SizedList()->RefillCells();
}

void UIScrollListCtrl::Reset() {
    m_DataContainer.clear();
    // With the flag cleared, items added after a reset stay hidden until the next Create.
    if (std::exchange(m_IsCreate, false)) GetComponent<RecycledList>()->ClearCells();
}

void UIScrollListCtrl::AddItem(Ref<Object> data) {
    m_DataContainer.push_back(std::move(data));
    UpdateScrollItemAll();
}

void UIScrollListCtrl::RemoveItem(const Ref<Object>& data) {
    // Takes out the first match only, so an object added twice stays once.
    const auto found = std::ranges::find(m_DataContainer, data);
    if (found != m_DataContainer.end()) m_DataContainer.erase(found);
    UpdateScrollItemAll();
}

void UIScrollListCtrl::Sort(const std::function<int(const Ref<Object>&, const Ref<Object>&)>& comparison) {
    std::ranges::stable_sort(m_DataContainer, [&](const auto& a, const auto& b) { return comparison(a, b) < 0; });
}

void UIScrollListCtrl::UpdateScrollItemAll() {
    if (m_IsCreate && m_IsCallStartFunc) SizedList()->RefreshCells();
}

Ref<Object> UIScrollListCtrl::DataAt(int index) const {
    return index >= 0 && index < std::ssize(m_DataContainer) ? m_DataContainer[index] : nullptr;
}

Handle<RecycledList> UIScrollListCtrl::SizedList() {
    // The count follows the data at every refresh, not only at Create, so that what is added to a list on show
    // appears at once.
    const auto list = GetComponent<RecycledList>();
    // With 3 objects and a default of 5 the list gets 5 positions; for indexes 3 and 4 DataAt
    // gives null, and their cells are cleared.
    list->SetTotalCount(std::max(static_cast<int>(m_DataContainer.size()), m_DefaultShowItemCount));
    return list;
}

}  // namespace Game
