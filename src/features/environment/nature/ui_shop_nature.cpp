/*
 * Fills the shop's nature page and its cells. LoadData has to run before ShowPage, which hands the
 * collected rows to the recycled list. A cell takes its row in ScrollCellContent, then sets its
 * count, its look and its price slots. A click only sends the choice to the UI bus.
 */
#include "features/environment/nature/ui_shop_nature.h"

#include "data/account/user_account_system.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "framework/core/framework.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

void UIShopNature::Describe(Type<UIShopNature>& type) {}
NEROVA_COMPONENT(UIShopNature);

void UIShopNature::LoadData() {
    natureDataList.clear();
    for (const auto& [key, row] : Framework::GetTable<Building_Table>()->GetNatureContainer()) {
        // Rows above level 1 are skipped, or one building would fill a cell for each of its
        // levels.
        if (row->building_level == 1) natureDataList.push_back(row);
    }
}

void UIShopNature::ShowPage() {
    GetNode()->SetActive(true);
    scroll->SetItems(natureDataList);
    scroll->RefillCells();
}

void UIShopNature::ClosePage() {
    GetNode()->SetActive(false);
}

NEROVA_DESCRIBE(UIShopNatureItem, FIELDS(text_Population, functionContainer, ownCountContainer));
NEROVA_COMPONENT(UIShopNatureItem);

void UIShopNatureItem::ScrollCellContent(const Value& value) {
    // A value of another type or an empty row returns before anything is touched, so a reused cell
    // keeps its earlier row.
    const auto row = value.TryGet<Ref<NatureBuilding_Data>>();
    if (!row || !*row) return;
    natureData = *row;
    buildingData = natureData;
    InitItemInfo(eUIMenuType::Nature);
    SetShopItemInfo();
}

void UIShopNatureItem::InitItemInfo(eUIMenuType kind) {
    if (kind == eUIMenuType::None) return;
    shopType = kind;
    UIShopBuildingItem::InitItemInfo(kind);
    SetLevelInfo(curLevel);
    const auto accounts = UserAccountSys();
    const int owned = accounts->GetInstitutionCount();
    const int most = accounts->GetMaxInstitutionCount();
    SetHaveCount(owned, most);
    if (text_Population) text_Population->SetText("+Nature");
    // The limit itself counts as full: 4 owned of 5 leaves the item available, 5 of 5 does not.
    if (owned < most) {
        AvailableItem();
    } else {
        UnavailableItem();
    }
    FillPriceSlots();
}

void UIShopNatureItem::AvailableItem() {
    UIShopBuildingItem::AvailableItem();
    if (functionContainer) functionContainer->SetActive(false);
    if (ownCountContainer) ownCountContainer->SetActive(true);
}

// Reads the counts again: at 5 of 5 the count is hidden, but an item unavailable while room
// remains still shows it.
void UIShopNatureItem::UnavailableItem() {
    UIShopBuildingItem::UnavailableItem();
    if (functionContainer) functionContainer->SetActive(false);
    const auto accounts = UserAccountSys();
    if (ownCountContainer)
        ownCountContainer->SetActive(accounts->GetInstitutionCount() < accounts->GetMaxInstitutionCount());
}

void UIShopNatureItem::OnClickItem() {
    if (isLock || !natureData) return;
    UIBus()->Send_Event_OnBuyShopItem(shopType, natureData->typeID, materialIDList, countList, curLevel);
}

}  // namespace Game
