/*
 * Fills the building pages with the level-1 rows of their table containers and draws a cell for
 * each row. ScrollCellContent stores the row and calls the InitItemInfo of the concrete cell,
 * which lets the base class work first and then reads the level, count and population fields. Each
 * cell then picks AvailableItem or UnavailableItem, sets its groups and fills the price slots
 * last. UnavailableItem is virtual, so the factory, farm and farmland cells add their own group
 * rules to that path.
 */
#include "features/shop/pages/ui_shop_building_pages.h"

#include "data/account/user_account_system.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr int kFirstFactory = 1000;  // its count is not shown

// A template, so that one filter serves all four containers. Rows keep the container's order and
// are shared, not copied; no level-1 row means an empty page.
template <class Container>
std::vector<Ref<Building_BaseData>> FirstLevels(const Container& container) {
    std::vector<Ref<Building_BaseData>> rows;
    for (const auto& [id, row] : container) {
        if (row->building_level == 1) rows.push_back(row);
    }
    return rows;
}

void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

NEROVA_COMPONENT(UIShopBuildingPage);

NEROVA_COMPONENT(UIShopHousePage);
void UIShopHousePage::LoadData() {
    // Assigning replaces the old list, so loading again does not duplicate rows.
    records = FirstLevels(Framework::GetTable<Building_Table>()->GetHouseContainer());
}

NEROVA_COMPONENT(UIShopFactoryPage);
void UIShopFactoryPage::LoadData() {
    records = FirstLevels(Framework::GetTable<Building_Table>()->GetFactoryContainer());
}

NEROVA_COMPONENT(UIShopFarmPage);
void UIShopFarmPage::LoadData() {
    records = FirstLevels(Framework::GetTable<Building_Table>()->GetFarmContainer());
}

NEROVA_COMPONENT(UIShopFarmlandPage);
void UIShopFarmlandPage::LoadData() {
    records = FirstLevels(Framework::GetTable<Building_Table>()->GetFarmlandContainer());
}

NEROVA_DESCRIBE(UIShopBuildingCell,
                FIELDS(text_Population, text_Requirement, functionContainer, ownCountContainer, requirementContainer));
NEROVA_COMPONENT(UIShopBuildingCell);

void UIShopBuildingCell::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<Ref<Building_BaseData>>();
    // A value of another type or an empty row leaves the cell as it was.
    if (!row || !*row) return;
    // Cells are reused, so a lock left by the previous building has to be dropped before the price
    // slots are filled.
    isLock = false;
    // Must be set before InitItemInfo, which reads it; the house cell takes its population bonus
    // from it.
    buildingData = *row;
    shopType = Kind();
    InitItemInfo(Kind());
    SetShopItemInfo();
}

void UIShopBuildingCell::SetRequirement() {
    if (!text_Requirement) return;
    const std::string needed = LocalString::Get("UiCommonRequired", STD::Thound_Format(itemPopulation));
    // Red only below the need: with 30 required, 29 is red and 30 is plain.
    text_Requirement->SetText(curPopulation < itemPopulation ? "<color=red>" + needed + "</color>" : needed);
}

bool UIShopBuildingCell::InitProducer() {
    SetLevelInfo(itemLevel);
    SetRequirement();
    // Missing price data counts as not buyable, and the test comes first so that the pointer is
    // not dereferenced.
    const bool buyable = buildingPriceData && Building_Price_Table::CheckFactoryPurchase(*buildingPriceData, curLevel,
                                                                                         curHaveCount, curPopulation);
    if (buyable) {
        AvailableItem();
    } else {
        UnavailableItem();
    }
    // On false, UnavailableItem has already set the groups, so callers set them only on true.
    return buyable;
}

void UIShopBuildingCell::ShowUnavailableGroups(bool open, bool requirement) {
    SetActive(requirementContainer, open && requirement);
    SetActive(ownCountContainer, open);
    // At 3 of 3 the tint is on, at 2 of 3 it is off. While closed, the tint is left as it was.
    if (open) SetActive(Bg_Tint, curHaveCount >= itemHaveCount);
}

NEROVA_COMPONENT(UIShopHouseItem);

void UIShopHouseItem::InitItemInfo(eUIMenuType kind) {
    if (kind == eUIMenuType::None) return;
    UIShopBuildingItem::InitItemInfo(kind);
    SetLevelInfo(itemLevel);
    SetHaveCount(curHaveCount, itemHaveCount);
    const auto house = buildingData.As<HouseData>();
    // A row that is not a house shows +0.
    if (text_Population) text_Population->SetText("+" + std::to_string(house ? house->Add_Max_Population : 0));
    const bool buyable =
        buildingPriceData && Building_Price_Table::CheckHousePurchase(*buildingPriceData, curLevel, curHaveCount);
    if (buyable) {
        AvailableItem();
    } else {
        UnavailableItem();
    }
    // Reaching the level is enough to show the groups: at level 5 for a level-5 house with the
    // limit used up, the cell cannot be bought but still shows its counts.
    const bool shown = buyable || curLevel >= itemLevel;
    SetActive(functionContainer, shown);
    SetActive(ownCountContainer, shown);
    // After the buyable test, so that a price the player cannot pay locks the cell again.
    FillPriceSlots();
}

NEROVA_COMPONENT(UIShopFactoryItem);

void UIShopFactoryItem::InitItemInfo(eUIMenuType kind) {
    if (kind == eUIMenuType::None) return;
    UIShopBuildingItem::InitItemInfo(kind);
    if (itemTID == kFirstFactory) {
        // The text is emptied, not skipped, because a reused cell would still show the last
        // building's count.
        if (text_HaveCount) text_HaveCount->SetText("");
    } else {
        SetHaveCount(curHaveCount, itemHaveCount);
    }
    if (InitProducer()) {
        // A factory that needs no fish hides the requirement; a farm shows it regardless.
        SetActive(requirementContainer, itemPopulation > 0);
        SetActive(ownCountContainer, true);
        SetActive(priceContainer, true);
    }
    FillPriceSlots();
}

void UIShopFactoryItem::UnavailableItem() {
    UIShopBuildingItem::UnavailableItem();
    ShowUnavailableGroups(curLevel >= itemLevel, itemPopulation > 0);
    // Hides the node around the price once the limit is reached: 2 of 2 hides it, 1 of 2 keeps it.
    if (priceContainer && priceContainer->Parent()) priceContainer->Parent()->SetActive(curHaveCount < itemHaveCount);
}

NEROVA_COMPONENT(UIShopFarmItem);

void UIShopFarmItem::InitItemInfo(eUIMenuType kind) {
    if (kind == eUIMenuType::None) return;
    UIShopBuildingItem::InitItemInfo(kind);
    SetHaveCount(curHaveCount, itemHaveCount);
    if (InitProducer()) {
        SetActive(requirementContainer, true);
        SetActive(ownCountContainer, true);
    }
    FillPriceSlots();
}

void UIShopFarmItem::UnavailableItem() {
    UIShopBuildingItem::UnavailableItem();
    ShowUnavailableGroups(curLevel >= itemLevel, true);
}

NEROVA_COMPONENT(UIShopFarmlandItem);

// Unlike the other cells, farmland is decided by the account's institution counts alone, without
// the level or price test: 3 of 4 is available, 4 of 4 is not.
void UIShopFarmlandItem::InitItemInfo(eUIMenuType kind) {
    if (kind == eUIMenuType::None) return;
    UIShopBuildingItem::InitItemInfo(kind);
    const auto accounts = UserAccountSys();
    const int owned = accounts->GetInstitutionCount();
    const int most = accounts->GetMaxInstitutionCount();
    SetHaveCount(owned, most);
    if (owned < most) {
        AvailableItem();
        SetActive(requirementContainer, false);
        SetActive(ownCountContainer, true);
    } else {
        UnavailableItem();
    }
    FillPriceSlots();
}

void UIShopFarmlandItem::UnavailableItem() {
    UIShopBuildingItem::UnavailableItem();
    const auto accounts = UserAccountSys();
    // When InitItemInfo gets here the limit is reached, so both groups are hidden; a call made
    // while there is still room shows them.
    ShowUnavailableGroups(accounts->GetInstitutionCount() < accounts->GetMaxInstitutionCount(), true);
}

}  // namespace Game
