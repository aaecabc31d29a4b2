/*
 * Loads table records into the shop's lists and draws them in cells. LoadData rebuilds a page's
 * records from its table, ShowPage hands them to the list, and a cell takes its row as a Value in
 * ScrollCellContent. Decoration and ETC cells share Fill and differ just in the menu kind, while a
 * recipe cell prices its single material itself.
 */
#include "features/shop/pages/ui_shop_object_pages.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/util/gui.h"
#include "features/fish/models/fish_records.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {

NEROVA_COMPONENT(UIShopPricedItem);

// A recycled cell may still hold the last record's lock. The pricing at the end can set isLock but
// not clear it, so the flag is reset first.
void UIShopPricedItem::Fill(const Building_BaseData& record, eUIMenuType kind) {
    isLock = false;
    Initialize(UserAccount()->userLv, record.id, kind);
    if (text_ItemName) text_ItemName->SetText(LocalString::Get(record.nameCode));
    if (image_Icon) image_Icon->SetSprite(iconSprite = NN::GUI::GetIconSprite(record.iconID));
    // Without a level-1 price row the lists become empty, which drops the previous record's prices
    // and makes FillPriceSlots show the first slot as free.
    const auto price = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(record.id, 1);
    materialIDList = price ? price->input_ItemIDs : std::vector<int>{};
    countList = price ? price->input_Counts : std::vector<int>{};
    FillPriceSlots();
}

NEROVA_COMPONENT(UIShopDecoItem);

void UIShopDecoItem::ScrollCellContent(const Value& value) {
    if (const auto row = value.TryGet<Ref<DecoData>>(); row && *row) Fill(**row, eUIMenuType::Deco);
}

NEROVA_COMPONENT(UIShopETCItem);

void UIShopETCItem::ScrollCellContent(const Value& value) {
    if (const auto row = value.TryGet<Ref<ETCData>>(); row && *row) Fill(**row, eUIMenuType::Etc);
}

NEROVA_COMPONENT(UIShopDeco);

void UIShopDeco::LoadData() {
    records.clear();
    for (const auto& [id, deco] : Framework::GetTable<Building_Table>()->GetDecoContainer()) records.push_back(deco);
}

NEROVA_COMPONENT(UIShopETC);

void UIShopETC::LoadData() {
    records.clear();
    for (const auto& [id, etc] : Framework::GetTable<Building_Table>()->GetETCContainer()) records.push_back(etc);
}

NEROVA_COMPONENT(UIShopRecipeItem);

void UIShopRecipeItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<Ref<FishRecipeData>>();
    if (!row || !*row) return;
    const FishRecipeData& recipe = **row;
    isLock = false;
    Initialize(UserAccount()->userLv, recipe.Recipe_ID, eUIMenuType::Recipe);
    if (text_ItemName) text_ItemName->SetText(LocalString::Get(recipe.Local_String));
    if (image_Icon) image_Icon->SetSprite(iconSprite = NN::GUI::GetIconSprite(recipe.IconID));
    materialIDList = {recipe.buyItemID};
    countList = {recipe.buyItemCount};
    SetPriceInfo(0, recipe.buyItemID, recipe.buyItemCount);
    const auto owned = UserDB()->userHouseModel->GetRecipe(recipe.Recipe_ID);
    // A recipe that the player has a record of, but that is not open yet, stays on sale.
    if (owned && owned->isOpen) {
        UnavailableItem();
    } else {
        AvailableItem();
    }
}

NEROVA_COMPONENT(UIShopRecipe);

void UIShopRecipe::LoadData() {
    records.clear();
    for (const auto& [id, recipe] : Framework::GetTable<FishRecipeTable>()->GetContainer()) {
        // The table also holds recipes of other types, which this page leaves out.
        if (recipe->recipe_type == eRecipeType::Shop) records.push_back(recipe);
    }
}

}  // namespace Game
