// The rows of the object management window: one family of fish (or a group of decorations or ETC objects) with its
// collection reward, and the item of one kind in it, which leads to that kind's window.
#pragma once

#include <string>
#include <vector>

#include "mainscreen/manage/object_manage_toggle_type.h"
#include "platform/canvas/pointer.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class NRVWButton;

class UIObjectMngFishInnerItem : public MonoBase, public PressHandler {
public:
    enum class buildingItemType { None, Deco, Etc };
    struct fishInnerItemData {
        // Below 1 for the header of a family.
        int TID = 0;
        int PosNum = 0;
        bool isHave = false;
        buildingItemType type = buildingItemType::None;
        int Count = 0;
    };

    static void Describe(Type<UIObjectMngFishInnerItem>& type);

    void SetInnerItem(const fishInnerItemData& data);
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;

    Handle<NRVWButton> button;
    Handle<Image> bgImage;
    Handle<Image> iconImage;
    Handle<Text> textCount;
    Handle<Text> textCategory;
    Handle<Node> notiNew;
    fishInnerItemData itemData;
    int totalCount = 0;

protected:
    void _OnDisable() override { pressCo.Stop(); }

private:
    Routine HoldToStopScrolling();

    RoutineHandle pressCo;
};

class UIObjectMngFishItem : public UIGridItemObject {
public:
    NEROVA_NESTED_ENUM(eRewardState, Complete, Enable, Disable);
    using ToggleType = ObjectManageToggleType;
    struct fishItemData {
        ToggleType m_eObjectType = ToggleType::Fish;
        std::vector<UIObjectMngFishInnerItem::fishInnerItemData> afishData;
        bool isEndContent = false;
        int m_nFamilyID = 0;
    };

    static void Describe(Type<UIObjectMngFishItem>& type);

    void ScrollCellContent(const Value& data) override;
    void RefreshUI();
    void OnClickBtnReward();
    static void ReqCollectionReward(int familyID);

    Handle<Node> Grid;
    Handle<Text> m_txtFamilyName;
    Handle<Text> m_txtRewardCount;
    Handle<Text> m_txtRewardBtnLabel;
    Handle<Image> m_imgRewardIcon;
    Handle<Node> m_goRewardBtnDisableCover;
    Handle<Node> m_goHeaderGroup;
    Handle<Node> m_redDot;
    Handle<Node> m_RewardObj;
    std::string PrefbPath = "Fish/FishFamilyItem";

    fishItemData fishData;
    eRewardState m_eRewardState = eRewardState::Disable;
};

}  // namespace Game
