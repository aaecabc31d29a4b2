// What an item box can give: the numbers of pieces with their chances, and each piece with its chance in percent.
#pragma once

#include "features/shop/tables/shop_data.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
class RecycledList;
}  // namespace Platform

namespace Game {

class Shop_Table;

class UIShopGachaPeiceItem : public UIGridItemObject {
public:
    struct UIItemInfo {
        int rewardCount = 0;
        int rewardCountsRatio = 0;
    };

    static void Describe(Type<UIShopGachaPeiceItem>& type);
    void ScrollCellContent(const Value& value) override;

    Handle<Text> rewardCountText;
    Handle<Text> rewardRateText;
};

class UIShopGachaETCItem : public UIGridItemObject {
public:
    struct UIItemInfo {
        float tierRate = 0;
        Ref<BoxListData> boxListData;
    };

    static void Describe(Type<UIShopGachaETCItem>& type);
    void ScrollCellContent(const Value& value) override;

    Handle<Image> iconImage;
    Handle<Text> nameText;
    Handle<Text> percentText;
};

// A piece's chance in percent: its tier's rate in ten-thousandths, shared by the tier's pieces.
float PieceChance(int tierRate, int piecesOfTier);

class UIGachaInfoPopupWindow : public PopupUI {
public:
    static void Describe(Type<UIGachaInfoPopupWindow>& type);

    void Show(const Values& values = {}) override;

    Handle<RecycledList> peiceLoopScroll;
    Handle<RecycledList> etcLoopScroll;
    Handle<Text> titleText;

protected:
    void _OnInitialize(const Values& values) override;

private:
    Ref<Shop_Table> shopTable;
};

}  // namespace Game
