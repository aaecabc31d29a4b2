// The decoration, ETC and recipe pages of the building shop: every record of the kind, a building priced by its
// first level and a recipe by its own price.
#pragma once

#include <vector>

#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/tables/etc_data.h"
#include "features/shop/pages/ui_shop_page.h"

namespace Game {

// A cell of a record priced by its level-1 row.
class UIShopPricedItem : public UIShopItemObject {
public:
    static void Describe(Type<UIShopPricedItem>& type) {}
    void Fill(const Building_BaseData& record, eUIMenuType kind);
};

class UIShopDecoItem : public UIShopPricedItem {
public:
    static void Describe(Type<UIShopDecoItem>& type) {}
    void ScrollCellContent(const Value& value) override;
};

class UIShopETCItem : public UIShopPricedItem {
public:
    static void Describe(Type<UIShopETCItem>& type) {}
    void ScrollCellContent(const Value& value) override;
};

class UIShopDeco : public UIShopRecordPage<DecoData> {
public:
    static void Describe(Type<UIShopDeco>& type) {}
    void LoadData() override;
};

class UIShopETC : public UIShopRecordPage<ETCData> {
public:
    static void Describe(Type<UIShopETC>& type) {}
    void LoadData() override;
};

// A recipe that the shop sells, for sale until the player owns it whole.
class UIShopRecipeItem : public UIShopItemObject {
public:
    static void Describe(Type<UIShopRecipeItem>& type) {}
    void ScrollCellContent(const Value& value) override;
};

class UIShopRecipe : public UIShopRecordPage<FishRecipeData> {
public:
    static void Describe(Type<UIShopRecipe>& type) {}
    void LoadData() override;
};

}  // namespace Game
