// Hides the main screen's locked buttons by parking them under its own node, and puts them back where they were.
#pragma once

#include <map>
#include <vector>

#include "framework/core/mono_base.h"
#include "ui/define_ui.h"

namespace Game {

enum class eGridGroup { None, Asset, SideMenu };

class BtnObjcetPool : public MonoBase {
public:
    static eGridGroup GetGridGroupType(Define_UI::eMainUIBtns key);

    // True shows the button.
    void ReplaceSetActive(bool isAction, Define_UI::eMainUIBtns key, const Handle<Node>& btnTrans);
    // Parks the button, and brings it back.
    void PushBtnObject(Define_UI::eMainUIBtns key, const Handle<Node>& btnTrans);
    void PoolBtnObject(Define_UI::eMainUIBtns key);

    // Notes the order of a group's buttons, and restores it once all of them are back.
    void InitGridItem(eGridGroup gridType, const Handle<Node>& btnParentsTrans);
    void SortingGridBtns(eGridGroup gridType, const Handle<Node>& btnParentsTrans);

    struct BtnObjectData {
        Handle<Node> parentTrans;
        Handle<Node> btnTrans;
        Vector3 localPos;
        Vector3 localScale;
        Quaternion localRotaion;
    };

    // The parked buttons.
    std::map<Define_UI::eMainUIBtns, BtnObjectData>& btnObjDic() { return m_btnObjDic; }
    // The child count of each group's parent, and its children in order, when the group's first button was parked.
    std::map<eGridGroup, int>& gridSortingMaxCount() { return m_gridSortingMaxCount; }
    std::map<eGridGroup, std::vector<Handle<Node>>>& gridSortingIndexDic() { return m_gridSortingIndexDic; }

private:
    std::map<Define_UI::eMainUIBtns, BtnObjectData> m_btnObjDic;
    std::map<eGridGroup, int> m_gridSortingMaxCount;
    std::map<eGridGroup, std::vector<Handle<Node>>> m_gridSortingIndexDic;
};

}  // namespace Game
