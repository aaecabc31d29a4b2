// A small shop over the recipe window that sells only the goods that give sea gems.

#include <algorithm>
#include <vector>

#include "data/account/user_account_system.h"
#include "data/tables/items_table.h"
#include "features/fish/windows/recipe/ui_recipe_window.h"
#include "features/shop/tables/shop_table.h"
#include "features/shop/windows/cash/shop_amounts.h"
#include "features/shop/windows/cash/shop_cells.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Store.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/open_hyperlinks.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"
#include "ui/window/system_popup_manager.h"

namespace Game {

// Open builds the rows afresh from the shop table and the account's purchase records, while
// purchase results come in through the event bus. Closing it refreshes the windows that show the
// balance.
class UIMiniCashShopWindow : public PopupUI {
public:
    static void Describe(Type<UIMiniCashShopWindow>& type);

    void Hide(const Values& values = {}) override;

    std::vector<PublicShopData> cashShopData;
    ProductCounts netDataDic;
    Handle<RecycledList> list;
    Handle<Node> openHyperLinks;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void OnBuyResult(const Ref<EventData>& event);

    Handle<UserAccountSystem> m_cUserAccountSystem;
};
namespace {

// Compared with the reward ids of each shop material to decide whether it belongs here.
constexpr int kCashItem = 2;
constexpr int kAdvertIcon = 2024;
constexpr int kSuccessImage = 71001;
constexpr int kFailureImage = 71002;

}  // namespace

NEROVA_DESCRIBE(UIMiniCashShopWindow, FIELDS(list, openHyperLinks));
NEROVA_COMPONENT(UIMiniCashShopWindow);

void UIMiniCashShopWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cUserAccountSystem = UserAccountSys();
}

void UIMiniCashShopWindow::AddEventListener() {
    Listen(&UIEvent::Event_OnBuyCashShopItem, &UIMiniCashShopWindow::OnBuyResult);
}

void UIMiniCashShopWindow::Open(const Values& values) {
    // Fetched before the rows are built, as each row looks up its purchase count here.
    netDataDic = m_cUserAccountSystem->GetShopNetDataDictionary();
    if (openHyperLinks) {
        openHyperLinks->SetActive(true);
        if (const auto links = openHyperLinks->GetComponent<OpenHyperlinks>()) links->InitSettingMenual();
    }
    cashShopData.clear();
    const auto items = Framework::GetTable<Items_Table>();
    for (const auto& [id, material] : Framework::GetTable<Shop_Table>()->shopMaterialDataContainer) {
        // A material that gives several items stays as long as one of them is kCashItem.
        if (std::ranges::count(material->rewardItemIDs, kCashItem) == 0) continue;
        PublicShopData row;
        row.title = LocalString::Get(material->productName);
        row.desc = LocalString::Get(material->productDesc);
        row.productIconID = material->resourceIcon;
        row.ID = id;
        row.resourceTag = material->resourceTag;
        row.limitCount = material->buy_Limit_Count;
        // With a limit of 3, a record of 3 purchases marks the row as used up and a record of 2
        // does not. Without a record the row keeps its default count and flag.
        if (const auto count = netDataDic.Get(id)) {
            row.buyCount = count->purchasecount();
            row.isLimit = row.buyCount == row.limitCount;
        }
        // An advert takes precedence over a price, so a material with both shows the advert icon
        // and text. One with neither keeps its price text empty.
        if (material->priceAd) {
            row.purchaseIconID = kAdvertIcon;
            row.price = LocalString::Get("UiShopBuyAD");
        } else if (material->price_item_ID != 0) {
            // An unknown price item costs the row its icon but not its amount.
            if (const auto item = items->GetData(material->price_item_ID)) row.purchaseIconID = item->iconID;
            row.price = std::to_string(material->price_item_Count);
            if (material->sale != 0) {
                // Carries the amount from before the sale, as text, and is filled only when a sale
                // is set.
                row.salePercent = std::to_string(PriceBeforeSale(material->sale, material->price_item_Count));
            }
        }
        cashShopData.push_back(row);
    }
    // The list takes the items first and their number next, and rebuilds its cells last, when both
    // are in place.
    if (cashShopData.empty() || !list) return;
    list->SetItems(cashShopData);
    list->SetTotalCount(static_cast<int>(cashShopData.size()));
    list->RefillCells();
}

// The loading indicator goes away for success and failure alike, before the popup comes up. The
// window itself stays open, so the player can go on buying.
void UIMiniCashShopWindow::OnBuyResult(const Ref<EventData>& event) {
    const auto result = event.As<UIEvent::Event_ShopItemResultData>();
    if (!result) return;
    if (const auto loading = LoadingManager::Instance()) loading->HideIndicator("PurechaseProcess");
    const bool bought = result->isSucess;
    SystemPopupManager::Inst()->ShowSystemPopupUI(
        UISystemPopup::PopupType::OneButton, "",
        LocalString::Get(bought ? "UiPopupBuySuccessDesc" : "UiPopupBuyFailDesc"), "",
        bought ? kSuccessImage : kFailureImage);
}

// The guard makes repeated calls harmless: the balance bar and the recipe window, if present, are
// refreshed once per closing.
void UIMiniCashShopWindow::Hide(const Values& values) {
    if (IsHiding()) return;
    PopupUI::Hide(values);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto bar = page->GetUserDataWindow()) bar->UpdateUserDataUI();
    }
    if (const auto recipes = FindWindow<UIRecipeWindow>()) recipes->ReflashCash(true);
}

}  // namespace Game
