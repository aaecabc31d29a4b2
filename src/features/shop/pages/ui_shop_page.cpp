/*
 * Draws a shop cell from a record and turns a tap on it into a buy event. Initialize stores the id
 * and menu kind, the price slots are then compared with what the account holds, and OnClickItem
 * sends the stored id, kind and price lists over the UI bus. isLock links the two halves: pricing
 * sets it when one slot cannot be paid, and a tap on a locked cell is dropped. Pricing does not
 * clear the flag, so a cell that is filled again needs it reset beforehand.
 */
#include "features/shop/pages/ui_shop_page.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/production/tables/building_price_table.h"
#include "framework/core/framework.h"
#include "framework/core/standard_system.h"
#include "framework/util/std.h"
#include "framework/util/string_maker.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

// What the player has of a price item: the account's total for a currency, else the stored count.
int Held(int itemID) {
    const auto accounts = UserAccountSys();
    // These ids are cast straight to eItemType, so each must equal the enum value of its currency.
    // Any other id is looked up as a stored product.
    switch (itemID) {
        case 1:
        case 2:
        case 10:
        case 11:
        case 12:
            return accounts->GetAssets(static_cast<eItemType>(itemID));
        default:
            return accounts->GetStoredProductCount(itemID);
    }
}

}  // namespace

NEROVA_COMPONENT(UIShopWindow);

NEROVA_DESCRIBE(UIShopPage, FIELDS(scroll), METHODS(LoadData, ShowPage, ClosePage));
NEROVA_COMPONENT(UIShopPage);

NEROVA_DESCRIBE(UIShopItemObject,
                FIELDS(text_ItemName, Bg_Tint, image_Price, text_Price, text_LevelCondition, text_NewMark, newMark,
                       priceContainer, levelContainer),
                METHODS(OnClickItem));
NEROVA_COMPONENT(UIShopItemObject);

// SetPriceInfo and OnClickItem use the table and the bus cached here, so the cell must have awoken
// before it is filled or tapped.
void UIShopItemObject::_OnAwake() {
    UIGridItemObject::_OnAwake();
    const auto framework = Framework::Get();
    stringMaker = framework && framework->standard ? framework->standard->stringMaker : nullptr;
    uiInteractiveSystem = UIBus();
    userAccountSystem = UserAccountSys();
    itemTable = Framework::GetTable<Items_Table>();
}

void UIShopItemObject::Initialize(int playerLevel, int itemID, eUIMenuType kind) {
    GetNode()->SetActive(true);
    if (stringMaker) stringMaker->ToString();
    itemTID = itemID;
    shopType = kind;
    SetShopItemInfo();
}

void UIShopItemObject::SetShopItemInfo() {
    // The unlock lists would light the mark, but these cells never show it.
    if (newMark) newMark->SetActive(false);
}

void UIShopItemObject::SetPriceInfo(int slot, int itemID, int count) {
    // The icon and text lists run in parallel, and a slot missing from either one is ignored.
    if (slot < 0 || slot >= std::ssize(image_Price) || slot >= std::ssize(text_Price)) return;
    if (itemID == 0) {
        image_Price[slot]->GetNode()->SetActive(false);
        text_Price[slot]->SetText(LocalString::Get("UiCommonFree"));
        text_Price[slot]->GetNode()->SetActive(false);
        // For slot 0 this undoes the hiding just above, so the word "free" shows. For a later slot
        // it changes nothing visible: with one price and three slots, slot 0 keeps its amount
        // while slots 1 and 2 disappear.
        if (!text_Price.empty()) text_Price[0]->GetNode()->SetActive(true);
        return;
    }
    image_Price[slot]->GetNode()->SetActive(true);
    text_Price[slot]->GetNode()->SetActive(true);
    if (const auto item = itemTable->GetData(itemID)) {
        priceIconSprite = NN::GUI::GetIconSprite(item->iconID);
        image_Price[slot]->SetSprite(priceIconSprite);
    }
    // A real item with a count of 0 or less keeps its icon but reads "free", and returning here
    // skips the check that could lock the cell.
    if (count < 1) {
        text_Price[slot]->SetText(LocalString::Get("UiCommonFree"));
        return;
    }
    const std::string amount = STD::Thound_Format(count);
    // Holding exactly the price is enough: a price of 100 locks the cell at 99 held but not at
    // 100. A later slot that can be paid does not lift the lock.
    if (Held(itemID) < count) {
        text_Price[slot]->SetText("<color=#c72117>" + amount + "</color>");
        isLock = true;
    } else {
        text_Price[slot]->SetText(amount);
    }
}

void UIShopItemObject::FillPriceSlots() {
    for (int slot = 0; slot < std::ssize(image_Price); ++slot) {
        // A slot needs both an id and a count. With three ids, two counts and four slots, slots 0
        // and 1 are priced while 2 and 3 are passed item 0.
        const bool priced = slot < std::ssize(materialIDList) && slot < std::ssize(countList);
        SetPriceInfo(slot, priced ? materialIDList[slot] : 0, priced ? countList[slot] : 0);
    }
}

// Shows either the prices or the level condition: for a required level of 10, level 9 sees the
// condition and level 10 the prices. This changes the display alone and leaves isLock to the
// caller.
void UIShopItemObject::SetLevelInfo(int requiredLevel) {
    const bool below = UserAccount()->userLv < requiredLevel;
    if (priceContainer) priceContainer->SetActive(!below);
    if (levelContainer) levelContainer->SetActive(below);
    if (below && text_LevelCondition)
        text_LevelCondition->SetText(LocalString::Get("UiCommonLevel") + " " + std::to_string(requiredLevel));
}

void UIShopItemObject::OnClickItem() {
    if (isLock) return;
    uiInteractiveSystem->Send_Event_OnBuyShopItem(shopType, itemTID, materialIDList, countList, 0);
}

void UIShopItemObject::AvailableItem() {
    isLock = false;
    if (Bg_Tint) Bg_Tint->SetActive(false);
}

void UIShopItemObject::UnavailableItem() {
    isLock = true;
    if (Bg_Tint) Bg_Tint->SetActive(true);
}

NEROVA_DESCRIBE(UIShopBuildingItem, FIELDS(text_HaveCount));
NEROVA_COMPONENT(UIShopBuildingItem);

void UIShopBuildingItem::InitItemInfo(eUIMenuType kind) {
    if (kind == eUIMenuType::None || !buildingData) return;
    // An upgradable building goes by its typeID instead of its own id. The choice carries on into
    // the owned count, the price lookup and the id sent on a tap.
    itemTID = buildingData->Upgrade_Type ? buildingData->typeID : buildingData->id;
    nameCode = buildingData->nameCode;
    if (text_ItemName) text_ItemName->SetText(LocalString::Get(nameCode));
    if (image_Icon) image_Icon->SetSprite(iconSprite = NN::GUI::GetIconSprite(buildingData->iconID));
    curLevel = buildingData->building_level;
    curHaveCount = UserDB()->user_MapDataModel->Get_ObjectCount(itemTID);
    curPopulation = UserAccountSys()->GetTotalFishCount();
    buildingPriceData = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(itemTID, curLevel);
    // Without a price row the limit falls back to the owned count, so a player with 3 would have a
    // limit of 3, and the level and population conditions become 0.
    itemHaveCount = buildingPriceData ? buildingPriceData->have_Count : curHaveCount;
    itemLevel = buildingPriceData ? buildingPriceData->level : 0;
    itemPopulation = buildingPriceData ? buildingPriceData->population : 0;
    materialIDList = buildingPriceData ? buildingPriceData->input_ItemIDs : std::vector<int>{};
    countList = buildingPriceData ? buildingPriceData->input_Counts : std::vector<int>{};
}

void UIShopBuildingItem::SetHaveCount(int owned, int limit) {
    if (text_HaveCount) text_HaveCount->SetText(STD::Thound_Format(owned) + "/" + STD::Thound_Format(limit));
}

}  // namespace Game
