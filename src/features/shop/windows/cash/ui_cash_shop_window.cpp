/*
 * Builds the cash shop's tabs from the shop tables and the player's purchase counts, and reacts to
 * replies about purchases. Opening copies those counts into netDataDic, turns table rows into cell
 * data for each tab, and then lets SetTapData show one list with its money bar. The row builders
 * read netDataDic, so it must be renewed before them, as both Open and RefleshItem do. Server
 * replies enter through one packet handler, while purchase outcomes arrive as a UI event that
 * rebuilds the current tab before the result popup. Box rows also gather their currencies in
 * assetBarData, which the box tab's money bar reads later.
 */
#include "features/shop/windows/cash/ui_cash_shop_window.h"

#include <algorithm>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/content/banner_json_data.h"
#include "bootstrap/content/cdn_manager_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/buff_table.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/shop/models/box_data_model.h"
#include "features/shop/purchase/game_purchase_system.h"
#include "features/shop/tables/shop_table.h"
#include "features/shop/windows/box/box_opening.h"
#include "features/shop/windows/cash/shop_amounts.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/shop_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Store.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/open_hyperlinks.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// The item whose stored count fills money bar slot 2.
constexpr int kCoin = 1011;
// The key in assetBarData for the item ids that the listed boxes charge. SetBoxData writes the
// list and UpdateCustomSetMoneyBar reads it.
constexpr const char* kBoxCurrencies = "EtcBox";
constexpr int kAdvertIcon = 2024;
// These match the node names of the toggles, by which SetTapData and RefleshItem choose what to
// do. The first one stands in when no toggle is chosen.
constexpr const char* kTabs[] = {"Tap_Package", "Tap_Cash", "Tap_Buster", "Tap_ETC", "Tap_Random"};

// A date of zero ticks counts as no date and gives an empty text, which lets SetPackageData drop
// the space after a missing start date.
std::string DateText(const char* key, const DateTime& date) {
    if (date.Ticks() == 0) return {};
    return LocalString::Get(key, date.ToString("yyyy-MM-dd"));
}

// The text with one argument per entry, or as it stands when there are none.
std::string Formatted(const std::string& key, const std::vector<std::string>& arguments) {
    std::string text = LocalString::Get(key);
    if (arguments.empty() || !LocalString::IsExistsKey(key)) return text;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted argument, so an argument that itself contains the
        // mark cannot loop for ever. With "Get {0} and {0}" and the argument "1,500", the first
        // mark is found at 4, the search resumes at 9 and finds the second at 14.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arguments[i].size())) {
            text.replace(at, mark.size(), arguments[i]);
        }
    }
    return text;
}

// Purchases so far, and whether the limit is reached; a limit of 0 is none.
template <class Row>
void SetLimit(Row& row, const ShopGoodsData& goods, const ProductCounts& counts, bool orMore) {
    // Set before the early return, so a row shows its limit even when nothing has been bought yet;
    // buyCount then stays 0 and isLimit false.
    row.limitCount = goods.buy_Limit_Count;
    const auto count = counts.Get(goods.ID);
    if (!count || goods.buy_Limit_Count == 0) return;
    row.buyCount = count->purchasecount();
    row.isLimit =
        orMore ? count->purchasecount() >= goods.buy_Limit_Count : count->purchasecount() == goods.buy_Limit_Count;
}

template <class Row>
void Fill(const Handle<RecycledList>& list, std::vector<Row>& rows) {
    // Rows with the same order keep the sequence in which the table gave them. The window's own
    // vector is sorted, so it ends up in display order too.
    std::ranges::stable_sort(rows, {}, &Row::sortingOrder);
    // A tab without rows keeps what it showed.
    if (rows.empty() || !list) return;
    list->ClearCells();
    list->SetItems(rows);
    list->SetTotalCount(static_cast<int>(rows.size()));
    // Comes last, once the rows and their number are both in place.
    list->RefillCells();
}

// Fills the price part of a row. Goods with no price item leave it at its defaults, with an empty
// price text. Goods needs the price_item_ID, price_item_Count and sale fields, which the material
// and function rows have.
template <class Goods>
void SetPrice(PublicShopData& row, const Goods& goods) {
    if (goods.price_item_ID == 0) return;
    // Here productID holds the item that is paid with, whereas the random shop's rows put the
    // rewarded item in the same field.
    row.productID = goods.price_item_ID;
    if (const auto item = Framework::GetTable<Items_Table>()->GetData(goods.price_item_ID)) {
        row.purchaseIconID = item->iconID;
    }
    row.price = std::to_string(goods.price_item_Count);
    // Despite its name, salePercent receives the price before the sale, not a percentage, and
    // stays empty when there is no sale.
    if (goods.sale != 0) row.salePercent = std::to_string(PriceBeforeSale(goods.sale, goods.price_item_Count));
}

// The title and description of goods whose amounts follow the player's production.
void SetScaledTexts(PublicShopData& row, const ShopGoodsData& goods) {
    std::vector<std::string> amounts;
    std::vector<std::string> hours;
    for (size_t i = 0; i < goods.rewardItemCounts.size(); ++i) {
        const ShopAmount amount = ProductionScaledAmount(goods, i);
        amounts.push_back(STD::Thound_Format(amount.count));
        // Hours are added only for rewards that have them, so the description's marks count those
        // rewards alone. If the first and third of three rewards have hours, the title can use {0}
        // to {2}, but the description only {0} and {1}, where {1} is the third reward's hours.
        if (amount.hours) hours.push_back(std::to_string(*amount.hours));
    }
    row.title = Formatted(goods.productName, amounts);
    row.desc = Formatted(goods.productDesc, hours);
}

// Gives the text key that OnFunctionBought stores beside a bought buff's icon in NotiBuffInfo.
const char* BuffNotice(eBuffType type) {
    switch (type) {
        case eBuffType::Increase_Percent_LifeHarvest:
            return "UiPopupHeartProductUpBuyDesc";
        case eBuffType::Increase_Percent_AOHarvest:
            return "UiPopupAOProductUpBuyDesc";
        case eBuffType::Increase_Percent_LifeStorage:
            return "UiPopupHeartStorageUpBuyDesc";
        case eBuffType::Auto_Harvest_Life:
            return "UiPopupHeartAutoHarvestBuyDesc";
        case eBuffType::AD_Skip:
            return "UiPopupADSkipBuyDesc";
        default:
            return "";
    }
}

}  // namespace

NEROVA_DESCRIBE(UICashShopWindow,
                FIELDS(_toggleGruop, packageScrollRect, cashScrollRect, busterScrollRect, boxScrollRect,
                       m_cRandomScroll, openHyperLinks, m_goResetRoot, m_goMoneyBarRoot, m_txtAutoResetTime,
                       m_txtResetCost, m_objsMoneyBar, m_txtMoneyBar, m_imageMoneyBar, m_btnResetRandomShop),
                METHODS(OnToggleChange, OnClickBtnReset, EnableRandomShopResetBtn, ChangeToggle));
NEROVA_COMPONENT(UICashShopWindow);

void UICashShopWindow::AddEventListener() {
    m_cNetSystem = m_cGameNetSystem = GameNetworkSystem::Get();
    gamePurchaseSystem = Framework::GetGameSystem<GamePurchaseSystem>();
    m_cUIEventInteractiveSystem = UIBus();
    m_cUserAccountSystem = UserAccountSys();
    Listen(&UIEvent::Event_OnBuyCashShopItem, &UICashShopWindow::OnUIEvent);
    // All five replies share this one action. A new kind of reply needs both its id in the list
    // below and a branch in OnEventNet_Result; with only one of the two it would go unhandled.
    const PacketAction result{this, [this](const Ref<NetRecvPacket>& packet) { OnEventNet_Result(packet); }};
    for (const auto id : {RandomShopListRecvPacket::ID, RandomShopBuyRecvPacket::ID, RandomShopResetRecvPacket::ID,
                          EtcADBuyRecvPacket::ID, BillingIngameGoodsFunctionRecvPacket::ID}) {
        ListenForPacket(id, result);
    }
}

void UICashShopWindow::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    if (const auto reply = packet.As<RandomShopListRecvPacket>()) {
        OnRandomList(reply);
    } else if (const auto reset = packet.As<RandomShopResetRecvPacket>()) {
        OnRandomReset(reset);
    } else if (const auto bought = packet.As<RandomShopBuyRecvPacket>()) {
        OnRandomBuy(bought);
    } else if (const auto advert = packet.As<EtcADBuyRecvPacket>()) {
        OnAdBoxBought(advert);
    } else if (const auto function = packet.As<BillingIngameGoodsFunctionRecvPacket>()) {
        OnFunctionBought(function);
    }
}

// An advert box changes no currency; its reply carries the advert count instead.
void UICashShopWindow::OnAdBoxBought(const Ref<EtcADBuyRecvPacket>& reply) {
    // A reply without a response leaves the account, the storage and the window as they were.
    if (!reply->netResponse) return;
    const auto& response = *reply->netResponse;
    const auto account = UserDB()->account;
    account->SetAdCount(response.adcount());
    account->SetAdLastUpdateTime(response.adlastupdatetime());
    const auto box = Framework::GetTable<Shop_Table>()->GetShopBoxData(reply->shopID);
    auto counts = MakeBoxCountList(response.viewitems());
    StoreBoxItems(response.updateditem());
    // The box gets its next free time, and the ready flag and its icon are switched off together
    // so that the two agree.
    m_cUserAccountSystem->SetBoxData(reply->shopID, response.nextfreetime());
    UserDB()->boxDataModel->isGachaReady = false;
    if (const auto bus = m_cUIEventInteractiveSystem) bus->Send_Event_OnEtcBoxIconOnOff(false);
    // The window goes before the opening plays. The box row and the counts are held in locals, so
    // the opening does not depend on the window's own rows, whose cells Hide clears.
    Hide();
    PlayBoxOpening(box, reply->shopID, std::move(counts));
}

// The first value is the index of the tab to open, 0 by default; the second asks for the rolling
// banners, which are off by default.
void UICashShopWindow::Open(const Values& values) {
    const int tab = values.GetOr<int>(0, 0);
    const bool banners = values.GetOr<bool>(1, false);
    isHideFromBoxShow = false;
    // Currencies gathered during an earlier showing are dropped; SetBoxData collects them afresh
    // below.
    assetBarData = {};
    if (banners) {
        if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) {
            CDNManagerSystem::Banners list;
            if (cdn->CheckRollingBannerItem(eBannerLocation::Shop, list)) {
                ShowWindow("UIRollingBannerWindow", {static_cast<int>(eBannerLocation::Shop), list});
            }
        }
    }
    const auto tabs = _toggleGruop->Toggles();
    // An index outside the toggles falls back to the first tab: with five tabs, both 7 and -1 open
    // tab 0. Without any toggles _toggle is null, and TabName then answers with the package tab.
    _toggle = tab >= 0 && tab < std::ssize(tabs) ? tabs[tab] : (tabs.empty() ? nullptr : tabs.front());
    // Switched on without notice, so OnToggleChange does not run before the rows below have been
    // built.
    if (_toggle) _toggle->SetIsOnWithoutNotify(true);
    if (openHyperLinks) {
        // The links are shown only when the current language is Korean, and only then are they set
        // up.
        const bool shown = SocialHandler::CurrentLanguage() == "ko";
        openHyperLinks->SetActive(shown);
        const auto links = shown ? openHyperLinks->GetComponent<OpenHyperlinks>() : nullptr;
        if (links) links->InitSettingMenual();
    }
    // Must precede the builders below, which read purchase counts and limits from this member.
    netDataDic = m_cUserAccountSystem->GetShopNetDataDictionary();
    SetPackageData();
    SetCashData();
    SetBusterData();
    SetRandomData();
    SetBoxData();
    // Runs last for two reasons: SetRandomData has just switched the money bar to its four
    // currencies, whichever tab is open, and the box tab's bar needs the currency list that
    // SetBoxData made.
    SetTapData();
}

std::string UICashShopWindow::TabName() const {
    return _toggle ? _toggle->GetNode()->Name() : std::string(kTabs[0]);
}

// Selects a tab from code. Unlike Open, it ignores an index out of range and keeps the current
// tab. The toggle is set without notice, so SetTapData runs once, from here.
void UICashShopWindow::ChangeToggle(int index) {
    const auto tabs = _toggleGruop->Toggles();
    if (index < 0 || index >= std::ssize(tabs)) return;
    _toggle = tabs[index];
    _toggle->SetIsOnWithoutNotify(true);
    SetTapData();
}

// The group's active toggle decides, not isOn. A call that finds the shown tab still active, or no
// active toggle, returns without redrawing.
void UICashShopWindow::OnToggleChange(bool isOn) {
    const Handle<Toggle> active = _toggleGruop->ActiveToggle();
    if (!active || (_toggle && active->GetNode()->Name() == _toggle->GetNode()->Name())) return;
    _toggle = active;
    SetTapData();
}

// Shows the list of the current tab, hides the others and fits the money bar to it. It builds no
// rows; those must already be in the lists.
void UICashShopWindow::SetTapData() {
    const std::string tab = TabName();
    const std::pair<const char*, Handle<RecycledList>> lists[] = {{"Tap_Package", packageScrollRect},
                                                                  {"Tap_Cash", cashScrollRect},
                                                                  {"Tap_Buster", busterScrollRect},
                                                                  {"Tap_ETC", boxScrollRect},
                                                                  {"Tap_Random", m_cRandomScroll}};
    for (const auto& [name, list] : lists) {
        if (!list) continue;
        list->GetNode()->SetActive(tab == name);
        // Only the list that has just been made visible is refreshed.
        if (tab == name) list->RefreshCells();
    }
    m_goResetRoot->SetActive(tab == "Tap_Random");
    m_goMoneyBarRoot->SetActive(tab != "Tap_Package");
    if (tab == "Tap_Cash" || tab == "Tap_Buster") {
        // A list with the single slot 0, so just the cash slot shows. An empty list would mean all
        // four currencies instead.
        UpdateMoneyBar({0});
    } else if (tab == "Tap_ETC") {
        UpdateCustomSetMoneyBar();
    } else if (tab == "Tap_Random") {
        // Undoes the lock that the renewal timer may have put on the button while the player was
        // on another tab.
        EnableRandomShopResetBtn();
        UpdateMoneyBar();
    }
}

void UICashShopWindow::UpdateMoneyBar(const std::vector<int>& slots) {
    for (int i = 0; i < std::ssize(m_objsMoneyBar); ++i) {
        // With no slots given, 0 to 3 are shown; otherwise everything is hidden first and the loop
        // below turns on the named ones. Slots from 4 up, which the box tab uses for other
        // currencies, are hidden in both cases.
        m_objsMoneyBar[i]->SetActive(slots.empty() && i < 4);
    }
    for (size_t i = 0; i < std::min<size_t>(slots.size(), 4); ++i) {
        // Numbers outside the bar are passed over: {0, 9} on a bar of six slots shows slot 0
        // alone.
        if (slots[i] >= 0 && slots[i] < std::ssize(m_objsMoneyBar)) m_objsMoneyBar[slots[i]]->SetActive(true);
    }
    const Ref<AccountModel> account = UserAccount();
    // The order must match the slots of the bar: cash, organic, coin, Life. The texts are written
    // for hidden slots as well.
    const int amounts[] = {account->userCash, account->userNerovaOrganic, UserHouse()->GetStoredProductCount(kCoin),
                           account->userLife};
    for (size_t i = 0; i < std::min<size_t>(m_txtMoneyBar.size(), 4); ++i) {
        m_txtMoneyBar[i]->SetText(STD::Thound_Format(amounts[i]));
    }
}

void UICashShopWindow::UpdateCustomSetMoneyBar() {
    // Does nothing away from the box tab, or when SetBoxData found no boxes and so made no
    // currency list.
    if (TabName() != "Tap_ETC" || !assetBarData.ContainsKey(kBoxCurrencies)) return;
    for (const auto& slot : m_objsMoneyBar) slot->SetActive(false);
    const auto accounts = m_cUserAccountSystem;
    const auto items = Framework::GetTable<Items_Table>();
    // The first free slot for other currencies comes after the Life slot, which they must not take.
    size_t next = 4;
    // The list is free of duplicates and sorted by id, so currencies without a fixed slot take
    // theirs in id order. For {1011, 1500, 1600}, with the last two being ordinary items, 1011
    // goes to slot 2 and the others to 4 and 5.
    for (const int itemID : assetBarData[kBoxCurrencies]) {
        const auto item = items->GetData(itemID);
        if (!item) continue;
        size_t slot = 0;
        int amount = 0;
        if (item->itemType == eItemType::NerovaCash) {
            amount = UserAccount()->userCash;
        } else if (item->itemType == eItemType::AO) {
            slot = 1;
            amount = UserAccount()->userNerovaOrganic;
        } else {
            // Ordinary items are counted in storage; any other type is read as an asset of the
            // account.
            amount = item->itemType == eItemType::Item ? accounts->GetStoredProductCount(itemID)
                                                       : accounts->GetAssets(item->itemType);
            if (itemID == kCoin) {
                slot = 2;
            } else {
                slot = next++;
                // Only the slots handed out here get their picture set. The picture list is
                // checked on its own, as it may be shorter than the slots.
                if (slot < m_imageMoneyBar.size())
                    m_imageMoneyBar[slot]->SetSprite(NN::GUI::GetIconSprite(item->iconID));
            }
        }
        // Currencies that no longer fit on the bar are left out.
        if (slot >= m_objsMoneyBar.size() || slot >= m_txtMoneyBar.size()) continue;
        m_objsMoneyBar[slot]->SetActive(true);
        m_txtMoneyBar[slot]->SetText(STD::Thound_Format(amount));
    }
}

void UICashShopWindow::SetPackageData() {
    packageShopData.clear();
    for (const auto& [id, package] : Framework::GetTable<Shop_Table>()->shopPackageDataContainer) {
        // Packages that are switched off or meant for another location are not listed here.
        if (!package->showType || package->show_Location != 0) continue;
        PackageShopData row;
        row.ID = id;
        const std::string start = DateText("UiShopBuyLimitTimeUnlock", package->buy_Date_Start);
        const std::string end = DateText("UiShopBuyLimitTime", package->buy_Date_End);
        // The space belongs to the start date: with both dates the text is "start end", with the
        // end date alone just "end".
        row.timeDesc = start + (start.empty() ? "" : " ") + end;
        row.packageTitle = LocalString::Get(package->productName);
        std::vector<std::string> amounts;
        for (size_t i = 0; i < package->rewardItemCounts.size(); ++i) {
            amounts.push_back(STD::Thound_Format(ProductionScaledAmount(*package, i).count));
        }
        row.packageDesc = Formatted(package->productDesc, amounts);
        row.sortingOrder = package->showOrder;
        row.resourceTag = package->resourceTag;
        // The background is chosen by the package's own id.
        row.shopBgIndex = id;
        SetLimit(row, *package, netDataDic, false);
        packageShopData.push_back(row);
    }
    Fill(packageScrollRect, packageShopData);
}

void UICashShopWindow::SetCashData() {
    cashShopData.clear();
    for (const auto& [id, material] : Framework::GetTable<Shop_Table>()->shopMaterialDataContainer) {
        if (!material->showType) continue;
        PublicShopData row;
        SetScaledTexts(row, *material);
        SetLimit(row, *material, netDataDic, false);
        row.productIconID = material->resourceIcon;
        row.ID = id;
        row.sortingOrder = material->showOrder;
        row.resourceTag = material->resourceTag;
        // Goods paid by watching an advert show the advert icon and text in place of a price;
        // productID and salePercent keep their defaults.
        if (material->priceAd) {
            row.purchaseIconID = kAdvertIcon;
            row.price = LocalString::Get("UiShopBuyAD");
        } else {
            SetPrice(row, *material);
        }
        cashShopData.push_back(row);
    }
    Fill(cashScrollRect, cashShopData);
}

void UICashShopWindow::SetBusterData() {
    busterShopData.clear();
    for (const auto& [id, function] : Framework::GetTable<Shop_Table>()->shopFunctionDataContainer) {
        if (!function->showType) continue;
        PublicShopData row;
        // A non-zero first buff marks a boost. Its texts are taken as they stand, and once it has
        // been bought against a limit the row also tells when the count resets. Other function
        // goods get amounts scaled to production and the common limit rule.
        if (!function->buffIDs.empty() && function->buffIDs.front() != 0) {
            row.title = LocalString::Get(function->productName);
            row.desc = LocalString::Get(function->productDesc);
            row.limitCount = function->buy_Limit_Count;
            const auto count = netDataDic.Get(id);
            if (count && function->buy_Limit_Count != 0) {
                row.buyCount = count->purchasecount();
                // With a limit of 1 and one purchase recorded, the row is at its limit and
                // extraDesc carries the reset time.
                row.isLimit = count->purchasecount() >= function->buy_Limit_Count;
                row.extraDesc = DateTimeUtil::ConvertTicToShopTime(count->resettime());
            }
        } else {
            SetScaledTexts(row, *function);
            SetLimit(row, *function, netDataDic, false);
        }
        row.productIconID = function->resourceIcon;
        row.ID = id;
        row.sortingOrder = function->showOrder;
        row.resourceTag = function->resourceTag;
        SetPrice(row, *function);
        busterShopData.push_back(row);
    }
    Fill(busterScrollRect, busterShopData);
}

// Draws the offers that the random shop model already holds and sends no request itself. If their
// renewal time has passed, the timer that SetRandomProductData starts asks for new ones.
void UICashShopWindow::SetRandomData() {
    SetRandomProductData();
}

void UICashShopWindow::SetBoxData() {
    const auto shop = Framework::GetTable<Shop_Table>();
    // Emptied before each rebuild, so a currency that no listed box charges any more loses its
    // slot.
    if (shop->shopBoxDataContainer.count() > 0) assetBarData[kBoxCurrencies] = {};
    boxShopData.clear();
    const auto items = Framework::GetTable<Items_Table>();
    for (const auto& [id, box] : shop->shopBoxDataContainer) {
        if (!box->showType) continue;
        PublicShopData row;
        row.title = LocalString::Get(box->productName);
        row.desc = LocalString::Get(box->productDesc);
        row.productIconID = box->resourceIcon;
        row.ID = id;
        row.sortingOrder = box->showOrder;
        row.m_eCashShopTab = Define_UI::eCashShopTab::Box;
        row.resourceTag = box->resourceTag;
        row.boxType = box->boxType;
        // Boxes without a timer keep a refresh time of 0.
        if (const auto timer = UserDB()->boxDataModel->GetBox(id)) row.refreshTime = timer->refreshtime();
        SetLimit(row, *box, netDataDic, false);
        if (box->priceAd) {
            row.purchaseIconID = kAdvertIcon;
            row.price = LocalString::Get("UiShopBuyAD");
        } else if (box->price_Item_ID != 0) {
            auto& currencies = assetBarData[kBoxCurrencies];
            // Each currency is noted once, so it takes one slot however many boxes charge it:
            // prices in 1011, 1500 and 1011 give {1011, 1500}.
            if (std::ranges::count(currencies, box->price_Item_ID) == 0) currencies.push_back(box->price_Item_ID);
            if (const auto item = items->GetData(box->price_Item_ID)) row.purchaseIconID = item->iconID;
            row.price = std::to_string(box->price_Item_Count);
            if (box->sale != 0) row.salePercent = std::to_string(PriceBeforeSale(box->sale, box->price_Item_Count));
        }
        boxShopData.push_back(row);
    }
    // Sorting by id keeps the slots in a fixed order, whatever order the boxes come in. The check
    // avoids adding the key when there are no boxes.
    if (assetBarData.ContainsKey(kBoxCurrencies)) std::ranges::sort(assetBarData[kBoxCurrencies]);
    Fill(boxScrollRect, boxShopData);
}

// Rebuilds the current tab alone, after renewing the counts that its rows are made from. The
// random tab needs no money bar call here, as SetRandomProductData makes it.
void UICashShopWindow::RefleshItem() {
    netDataDic = m_cUserAccountSystem->GetShopNetDataDictionary();
    const std::string tab = TabName();
    if (tab == "Tap_Package") {
        SetPackageData();
    } else if (tab == "Tap_Cash") {
        SetCashData();
        UpdateMoneyBar({0});
    } else if (tab == "Tap_Buster") {
        SetBusterData();
        UpdateMoneyBar({0});
    } else if (tab == "Tap_ETC") {
        SetBoxData();
        UpdateCustomSetMoneyBar();
    } else if (tab == "Tap_Random") {
        SetRandomData();
    }
}

void UICashShopWindow::OnUIEvent(const Ref<EventData>& event) {
    const auto result = event.As<UIEvent::Event_ShopItemResultData>();
    if (!result) return;
    // The payload is reused by the next purchase, so the outcome is read before the list is rebuilt.
    const bool bought = result->isSucess;
    const auto results = result->itemResultDic;
    RefleshItem();
    GamePurchaseSystem::ShopResultPopup(bought, results);
}

void UICashShopWindow::OnFunctionBought(const Ref<BillingIngameGoodsFunctionRecvPacket>& reply) {
    const auto buffs = Framework::RequireTable<BuffTable>();
    const Ref<AccountModel> account = UserAccount();
    for (const Protocol::BuffInfo& buff : reply->buffInfos) {
        const auto row = buffs->GetData(buff.buffid());
        // Only buffs gained by buying are announced. One that is already noted keeps its first
        // entry, so buying it again adds no second notice.
        if (!row || row->tableData.Buff_Condition_Type != eBuffConditionType::Buy) continue;
        if (account->NotiBuffInfo.ContainsKey(buff.buffid())) continue;
        account->NotiBuffInfo[buff.buffid()] =
            AccountModel::cNotiBuffInfo{row->tableData.Buff_Icon, BuffNotice(row->tableData.Buff_Type)};
    }
}

void UICashShopWindow::OnClickBtnClose() {
    // Has to come before Hide, which clears the noted boosts.
    if (UserAccount()->NotiBuffInfo.count() > 0) {
        if (const auto accounts = m_cUserAccountSystem) accounts->ShowBuffDescWhenBuyShop(0);
    }
    if (const auto bus = m_cUIEventInteractiveSystem) bus->Send_FollowCamEvent(nullptr, 0, 15, {}, true);
    // Where no field camera hears the event, nothing else would close it.
    Hide();
}

void UICashShopWindow::Hide(const Values& values) {
    // A close may reach the window twice, once through the camera event and once directly; the
    // second call ends here.
    if (IsHiding()) return;
    PopupUI::Hide(values);
    // When the window only makes way for a box, the noted boosts are kept for later.
    if (!isHideFromBoxShow) UserAccount()->NotiBuffInfo.Clear();
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(true);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto bar = page->GetUserDataWindow()) bar->UpdateUserDataUI();
    }
    for (const auto& list : {packageScrollRect, busterScrollRect, cashScrollRect, boxScrollRect}) {
        if (!list) continue;
        // SetTapData leaves just the current tab's list active, so the others are turned on again
        // before their cells are cleared.
        list->GetNode()->SetActive(true);
        list->ClearCells();
    }
}

}  // namespace Game
