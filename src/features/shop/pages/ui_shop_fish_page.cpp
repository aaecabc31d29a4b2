/*
 * Lists the fish of normal type and draws each as a cell with its price, owned count and a 3D
 * model or icon. The model is borrowed from the fish creation system, and m_ModelFishID remembers
 * which one, with 0 for none. A cell gives its model back before borrowing another and when it is
 * disabled. ScrollCellContent has to obtain the model before it applies the lock colors, because
 * the tint is looked up through that id.
 */
#include "features/shop/pages/ui_shop_fish_page.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/util/gui.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_price_table.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr int kModelSortingOrder = 3;

Handle<FishCreationSystem> Creation() {
    return Framework::GetGameSystem<FishCreationSystem>();
}

}  // namespace

NEROVA_DESCRIBE(UIShopFishItem, FIELDS(fishStatue, text_FishCount, fishCountContainer, fishLockColor, fishUnlockColor,
                                       nameLockColor, nameUnlockColor));
NEROVA_COMPONENT(UIShopFishItem);

void UIShopFishItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<Ref<Fish_Data>>();
    // Returning here also keeps the model the cell already holds.
    if (!row || !*row) return;
    const Fish_Data& fish = **row;
    const auto accounts = UserAccountSys();
    isLock = false;
    Initialize(UserAccount()->userLv, fish.id, eUIMenuType::Fish);
    curLevel = UserAccount()->userLv;
    // Counts this fish only, for the label; curPopulation on the next line counts all fish and
    // drives the price.
    curHaveCount = accounts->GetFishTotalCount(fish.id);
    curPopulation = accounts->GetTotalFishCount();
    nameCode = fish.nameCode;
    if (text_ItemName) text_ItemName->SetText(LocalString::Get(nameCode));

    // The next fish is priced by how many the player will keep with it.
    materialIDList.clear();
    countList.clear();
    // With 9 fish kept, the price comes from row 10. Without such a row both lists stay empty, so
    // no cost of the previous fish remains.
    if (const auto price = Framework::GetTable<Fish_Price_Table>()->GetData(curPopulation + 1)) {
        for (const eItemType kind : price->input_ItemIDs) materialIDList.push_back(static_cast<int>(kind));
        countList = price->input_Counts;
    }
    // Runs before the lock test, so AvailableItem or UnavailableItem below has the last word; the
    // building cells fill their slots after that choice.
    FillPriceSlots();

    // Has to come before the id is overwritten, or the previous fish's model could no longer be
    // found and returned.
    ReleaseModel();
    if (const auto creation = Creation(); creation && fishStatue) {
        // The id is recorded only if a model was obtained, so a failure leaves 0 and the icon is
        // shown.
        if (creation->GetFishDummyObject(fishStatue, fish.id, kModelSortingOrder, static_cast<float>(fish.ui_Scale),
                                         fish.ui_Pos, fish.ui_EulerAngle)) {
            m_ModelFishID = fish.id;
        }
    }

    // Where no model can be lent, the fish's icon stands in for it.
    if (image_Icon) {
        image_Icon->SetSprite(iconSprite = NN::GUI::GetIconSprite(fish.iconID));
        image_Icon->GetNode()->SetActive(m_ModelFishID == 0);
    }

    // A fish that unlocks at level 10 is locked at 9 and open at 10.
    const bool locked = curLevel < fish.unlock_Level;
    if (locked) {
        SetModelTint(fishLockColor);
        if (levelContainer) levelContainer->SetActive(true);
        if (text_LevelCondition) text_LevelCondition->SetText("Level " + std::to_string(fish.unlock_Level));
        if (priceContainer) priceContainer->SetActive(false);
        if (text_ItemName) text_ItemName->SetColor(nameLockColor);
        UnavailableItem();
    } else {
        if (text_ItemName) text_ItemName->SetColor(nameUnlockColor);
        SetModelTint(fishUnlockColor);
        if (priceContainer) priceContainer->SetActive(true);
        if (levelContainer) levelContainer->SetActive(false);
        // A price that the player cannot pay yet does not keep a fish of the player's level from being chosen.
        AvailableItem();
    }
    if (text_FishCount) text_FishCount->SetText(STD::Thound_Format(curHaveCount));
    // The count is written in both cases but shown only for an unlocked fish.
    if (fishCountContainer) fishCountContainer->SetActive(!locked);
}

// Does nothing while the cell holds no model, so callers need not check whether the icon is
// standing in.
void UIShopFishItem::SetModelTint(const Color& color) {
    const auto creation = Creation();
    const Handle<Node> model = creation && m_ModelFishID ? creation->GetFishDummyObject(m_ModelFishID) : nullptr;
    if (!model) return;
    for (const Handle<Renderer>& renderer : model->GetComponentsInChildren<Renderer>(true)) {
        MaterialPropertyBlock block;
        block.SetColor("_LightTint", color);
        renderer->SetPropertyBlock(block);
    }
}

void UIShopFishItem::ReleaseModel() {
    if (m_ModelFishID == 0) return;
    // The model goes back to be lent to other windows, so it loses this cell's tint.
    const auto creation = Creation();
    const Handle<Node> model = creation ? creation->GetFishDummyObject(m_ModelFishID) : nullptr;
    // The model may have moved under another node since it was borrowed. In that case the cell
    // only forgets the id, because clearing the tint or releasing the model would disturb its
    // present holder.
    if (model && model->Parent() == fishStatue) {
        for (const Handle<Renderer>& renderer : model->GetComponentsInChildren<Renderer>(true))
            renderer->SetPropertyBlock(MaterialPropertyBlock());
        creation->ReleaseDummyObject(m_ModelFishID);
    }
    // Cleared in every case, so a second call returns at once.
    m_ModelFishID = 0;
}

void UIShopFishItem::_OnDisable() {
    UIShopItemObject::_OnDisable();
    // A cell that goes out of use would otherwise keep the model from other windows.
    ReleaseModel();
}

NEROVA_COMPONENT(UIShopFishPage);

void UIShopFishPage::LoadData() {
    // The loop appends, so without this a second load would list each fish twice.
    records.clear();
    for (const auto& [id, fish] : Framework::GetTable<FishTable>()->GetContainer()) {
        if (fish->fishType == eFishType::Normal) records.push_back(fish);
    }
}

void UIShopFishPage::ShowPage() {
    // The page itself is the news of the fish that have opened.
    if (const auto accounts = UserAccountSys()) accounts->CheckUnlockInfo("UnlockFish");
    // Runs even when there is no account system; only the unlock check is skipped then.
    UIShopRecordPage::ShowPage();
}

}  // namespace Game
