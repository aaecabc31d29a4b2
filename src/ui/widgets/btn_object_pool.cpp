/*
 * Moves buttons out of their parents and back, keyed by button, with the data needed to undo the
 * move held in m_btnObjDic. Grid groups also need their sibling order, which is noted before the
 * first button leaves and applied when the parent is full again.
 */
#include "ui/widgets/btn_object_pool.h"

#include "framework/util/go.h"
#include "platform/scene/type.h"

namespace Game {

using Define_UI::eMainUIBtns;

NEROVA_COMPONENT(BtnObjcetPool);

eGridGroup BtnObjcetPool::GetGridGroupType(eMainUIBtns key) {
    using enum eMainUIBtns;
    switch (key) {
        case AO:
        case Coral:
        case Seaweed:
        case Life:
            return eGridGroup::Asset;
        case Mail:
        case Watch:
        case Achieve:
        case Attendance:
        case Cameralock:
        case Touchlock:
        case Event:
        case Rank:
            return eGridGroup::SideMenu;
        default:
            return eGridGroup::None;
    }
}

void BtnObjcetPool::ReplaceSetActive(bool isAction, eMainUIBtns key, const Handle<Node>& btnTrans) {
    if (isAction) {
        PoolBtnObject(key);
    } else {
        PushBtnObject(key, btnTrans);
    }
}

void BtnObjcetPool::PushBtnObject(eMainUIBtns key, const Handle<Node>& btnTrans) {
    // A second push would record the pool's own node as the parent and lose the real one.
    if (m_btnObjDic.contains(key)) return;
    const Handle<Node> parent = btnTrans->Parent();
    const eGridGroup group = GetGridGroupType(key);
    // Has to run before the button is moved, so that the count and order include it, and once per
    // group, as later pushes would see a shortened list.
    if (group != eGridGroup::None && !m_gridSortingMaxCount.contains(group)) InitGridItem(group, parent);

    m_btnObjDic[key] = {parent, btnTrans, btnTrans->LocalPosition(), btnTrans->LocalScale(), btnTrans->LocalRotation()};
    GO::SetParent(btnTrans, GetNode(), true);
}

void BtnObjcetPool::PoolBtnObject(eMainUIBtns key) {
    // Taking the entry out lets the button be parked again; a key that is not parked ends here.
    const auto parked = m_btnObjDic.extract(key);
    if (!parked) return;
    const BtnObjectData& button = parked.mapped();
    button.btnTrans->SetParent(button.parentTrans, false);
    // Local values are relative to the parent, so they are set after it.
    button.btnTrans->SetLocalPosition(button.localPos);
    button.btnTrans->SetLocalScale(button.localScale);
    button.btnTrans->SetLocalRotation(button.localRotaion);

    const eGridGroup group = GetGridGroupType(key);
    if (group != eGridGroup::None) SortingGridBtns(group, button.parentTrans);
}

void BtnObjcetPool::InitGridItem(eGridGroup gridType, const Handle<Node>& btnParentsTrans) {
    m_gridSortingMaxCount[gridType] = btnParentsTrans->ChildCount();
    m_gridSortingIndexDic[gridType] = btnParentsTrans->Children();
}

void BtnObjcetPool::SortingGridBtns(eGridGroup gridType, const Handle<Node>& btnParentsTrans) {
    const auto count = m_gridSortingMaxCount.find(gridType);
    // With four children and two parked, the first return makes three and changes nothing; the
    // second makes four and restores the order.
    if (count == m_gridSortingMaxCount.end() || btnParentsTrans->ChildCount() != count->second) return;
    const std::vector<Handle<Node>>& order = m_gridSortingIndexDic.at(gridType);
    for (int i = 0; i < std::ssize(order); ++i) order[i]->SetSiblingIndex(i);
}

}  // namespace Game
