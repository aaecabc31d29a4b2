// The fish page of the building shop: every ordinary fish, with a model of it that stays dark until the player's level
// reaches the fish, and the price of one more fish, which grows with the number that the player keeps.
#pragma once

#include "features/fish/tables/fish_table.h"
#include "features/shop/pages/ui_shop_page.h"

namespace Game {

class UIShopFishItem : public UIShopItemObject {
public:
    static void Describe(Type<UIShopFishItem>& type);

    void ScrollCellContent(const Value& value) override;

    Handle<Node> fishStatue;
    Handle<Text> text_FishCount;
    Handle<Node> fishCountContainer;

    Color fishLockColor = Color::FromBytes(71, 71, 71, 255);
    Color fishUnlockColor = Color::FromBytes(204, 204, 204, 255);
    Color nameLockColor = {0.5f, 0.5f, 0.5f, 1};
    Color nameUnlockColor = {1, 1, 1, 1};

protected:
    void _OnDisable() override;

private:
    void SetModelTint(const Color& color);
    void ReleaseModel();

    // The id of the fish whose model the cell has borrowed, 0 while it holds none.
    int m_ModelFishID = 0;
};

class UIShopFishPage : public UIShopRecordPage<Fish_Data> {
public:
    static void Describe(Type<UIShopFishPage>& type) {}
    void LoadData() override;
    void ShowPage() override;
};

}  // namespace Game
