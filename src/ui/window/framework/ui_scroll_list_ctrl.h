// Shows data objects in the recycled list on its node, whose cells carry a UIScrollListItem.
// The platform's recycled list makes, places and recycles the cells itself, so the cell count and size, the
// reference cell, the index range and the tools that copy cells at authoring time are its own; this control only
// gives it the number of positions and the data of each.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/mono_base.h"
#include "platform/canvas/controls/recycled_list.h"

namespace Game {

class UIScrollListItem : public MonoBase, public ListCell {
public:
    virtual void UpdateItem(Ref<Object> data);
    virtual void Clear();

    template <class T>
    Ref<T> GetData() const {
        return m_DataObject.As<T>();
    }
    bool isActiveItem() const { return static_cast<bool>(m_DataObject); }

protected:
    virtual void _DoUpdateItem() { _AddEventListener(); }
    virtual void _DoClear() { _RemoveEventListener(); }

private:
    void ScrollCellIndex(int index) override;

    Ref<Object> m_DataObject;
    bool m_IsAnnounced = false;
};

class UIScrollListCtrl : public Component {
public:
    static void Describe(Type<UIScrollListCtrl>& type);

    // Nothing shows before this.
    void Create();
    void Reset();
    void AddItem(Ref<Object> data);
    void RemoveItem(const Ref<Object>& data);
    // The comparison gives a negative number for "before". The cells follow at the next update.
    void Sort(const std::function<int(const Ref<Object>&, const Ref<Object>&)>& comparison);
    void UpdateScrollItemAll();

    // Empty for a placeholder.
    Ref<Object> DataAt(int index) const;

    // Once for each cell, before it first shows something.
    Action<Handle<UIScrollListItem>> callback_InitListItem;

private:
    void OnStart() override;
    void _DoCreate();
    Handle<RecycledList> SizedList();

    // So many positions show even when they hold no data.
    int m_DefaultShowItemCount = 0;
    bool m_CancelDragItFits = true;
    std::vector<Ref<Object>> m_DataContainer;
    bool m_IsCreate = false;
    bool m_IsCallStartFunc = false;
};

}  // namespace Game
