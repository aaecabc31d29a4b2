// The two cells of the object management window's lists: the row of one fish family (or of up to five decorations or
// ETC objects) with the family's collection reward, and the item of one fish, decoration or ETC object in it.
#pragma once

#include <string>
#include <vector>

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
    NEROVA_NESTED_ENUM(buildingItemType, None, Deco, Etc);

    struct fishInnerItemData {
        // Below 1: a header that names a family.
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

    const fishInnerItemData& ItemData() const { return itemData; }

protected:
    void _OnDisable() override { StopRoutine(m_Press); }

private:
    Routine Press();

    Handle<NRVWButton> button;
    Handle<Image> bgImage;
    Handle<Image> iconImage;
    Handle<Text> textCount;
    Handle<Text> textCategory;
    Handle<Node> notiNew;
    fishInnerItemData itemData;
    int totalCount = 0;
    RoutineHandle m_Press;
};

class UIObjectMngFishItem : public UIGridItemObject {
public:
    // The same as the management window's tabs.
    NEROVA_NESTED_ENUM(eObjectType, Fish, Fish_Event, Deco, Etc);
    NEROVA_NESTED_ENUM(eRewardState, Complete, Enable, Disable);

    struct fishItemData {
        eObjectType m_eObjectType = eObjectType::Fish;
        std::vector<UIObjectMngFishInnerItem::fishInnerItemData> afishData;
        bool isEndContent = false;
        int m_nFamilyID = 0;
    };

    static void Describe(Type<UIObjectMngFishItem>& type);

    void ScrollCellContent(const Value& data) override;
    void RefreshUI();
    void OnClickBtnReward();
    void ReqCollectionReward(int familyID);

    eRewardState RewardState() const { return m_eRewardState; }

private:
    Handle<Node> Grid;
    Handle<Text> m_txtFamilyName;
    Handle<Text> m_txtRewardCount;
    Handle<Text> m_txtRewardBtnLabel;
    Handle<Image> m_imgRewardIcon;
    Handle<Node> m_goRewardBtnDisableCover;
    Handle<Node> m_goHeaderGroup;
    Handle<Node> m_redDot;
    Handle<Node> m_RewardObj;
    std::string PrefbPath;
    fishItemData fishData;
    eRewardState m_eRewardState = eRewardState::Disable;
};

}  // namespace Game
