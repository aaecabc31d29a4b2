/*
 * Shows a set of subscription packages as cards, counts down the running one and reacts to the
 * result of a purchase. Open takes the product ids and the id of the running package, reads the
 * account's records, starts the countdown and has SetPackages turn shop rows into card data for
 * the recycled list. A card passes its product id to the purchase system; the outcome reaches the
 * window as an event, and hiding the popup raised for it closes the window. The running id decides
 * both the countdown and the masks on the cards, so it must be set before either is built.
 */
#include "features/shop/windows/fixed/ui_fixed_charge_shop_window.h"

#include <algorithm>

#include "bootstrap/content/cdn_manager_system.h"
#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/shop/purchase/game_purchase_system.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/text/date_time.h"
#include "protocol/messages/Store.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/open_hyperlinks.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

constexpr int kTitleIcon = 2034;
constexpr int kCharacterIcon = 49063;
constexpr int kSuccessImage = 71001;
constexpr int kFailureImage = 71002;
constexpr float kCameraDistance = 15;

// Appends one entry per item to three parallel lists, so they grow together and the cell can read
// them by one index. An unknown item gets icon 0 and a missing count shows as 0. A second call
// continues behind the first: two items, then one more, make rows 0, 1 and 2.
void AddRewardRows(UIShopFixedChargeItem::PackageShopData& row, const std::vector<int>& items,
                   const std::vector<int>& counts, const std::string& typeDesc) {
    const auto table = Framework::RequireTable<Items_Table>();
    for (size_t i = 0; i < items.size(); ++i) {
        const auto item = table->GetData(items[i]);
        row.itemIConIDs.push_back(item ? item->iconID : 0);
        row.itemCount.push_back(NN::STD::Thound_Format(i < counts.size() ? counts[i] : 0));
        row.itemTypeDesc.push_back(typeDesc);
    }
}

}  // namespace

NEROVA_DESCRIBE(UIShopFixedChargeItem,
                FIELDS(title, desc, fcRewardObj, fcRewardIcon, fcRewardCount, fcRewardType, limitMask, activeText,
                       bgImage, newMark, hotMark),
                METHODS(OnClickBuyItem, OnClickLimitBuy));
NEROVA_COMPONENT(UIShopFixedChargeItem);

// A value of another type leaves the cell as it was. The row is copied into data because the buy
// click comes later and takes its product id from there.
void UIShopFixedChargeItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<PackageShopData>();
    if (!row) return;
    data = *row;
    if (title) title->SetText(data.packageTitle);
    if (desc) desc->SetText(data.packageDesc);
    // The template holds a fixed number of reward rows; those past the package's rewards are hidden.
    for (size_t index = 0; index < fcRewardObj.size(); ++index) {
        // With four row objects and three rewards, indexes 0 to 2 are filled and 3 is switched
        // off; with five rewards the last has no row and is not shown.
        const bool shown = index < data.itemIConIDs.size();
        fcRewardObj[index]->SetActive(shown);
        if (!shown) continue;
        if (index < fcRewardCount.size()) fcRewardCount[index]->SetText(data.itemCount[index]);
        if (index < fcRewardIcon.size())
            fcRewardIcon[index]->SetSprite(NN::GUI::GetIconSprite(data.itemIConIDs[index]));
        if (index < fcRewardType.size()) fcRewardType[index]->SetText(data.itemTypeDesc[index]);
    }
    if (limitMask) limitMask->SetActive(data.isLimit);
    if (activeText) activeText->SetActive(data.isBuy);
    if (newMark) newMark->SetActive(false);
    if (hotMark) hotMark->SetActive(false);
    // The picture shows once it has come; until then, or without one, the card shows through.
    if (bgImage) bgImage->GetNode()->SetActive(true);
    if (const auto cdn = Framework::GetSystem<CDNManagerSystem>(); cdn && bgImage) {
        cdn->GetCDNImage(bgImage, eImageType::ShopImage, data.shopBgIndex);
    }
}

void UIShopFixedChargeItem::OnClickBuyItem() {
    if (const auto purchases = Framework::GetGameSystem<GamePurchaseSystem>()) purchases->BuyProduct(data.ID);
}

void UIShopFixedChargeItem::OnClickLimitBuy() {
    if (const auto bus = UIBus()) {
        bus->Send_Event_TextNoti(nullptr, Vector3(0), LocalString::Get("AlertMessageWaitForBuyDesc"), 50);
    }
}

NEROVA_DESCRIBE(UIFixedChargeShopWindow,
                FIELDS(titleText, titleIcon, characterIcon, characterText, remainTimeObj, remainDaysText,
                       remainTimeText, effectDescText, openHyperLinks, list),
                METHODS(OnClickBtnClose));
NEROVA_COMPONENT(UIFixedChargeShopWindow);

// Open relies on the account system fetched here, so this has to run first.
void UIFixedChargeShopWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cUIEventInteractiveSystem = UIBus();
    m_cUserAccountSystem = UserAccountSys();
}

void UIFixedChargeShopWindow::AddEventListener() {
    Listen(&UIEvent::Event_OnBuyCashShopItem, &UIFixedChargeShopWindow::OnBuyResult);
}

void UIFixedChargeShopWindow::RemoveEventListener() {}

// Expects the product ids first and the running package's id second. A missing or mistyped
// argument counts as an empty list or as 0, and 0 means that nothing is running.
void UIFixedChargeShopWindow::Open(const Values& values) {
    productIDs =
        values.Count() > 0 ? values[0].TryGet<std::vector<int>>().value_or(std::vector<int>{}) : std::vector<int>{};
    activeItemID = values.Count() > 1 ? values[1].TryGet<int>().value_or(0) : 0;
    const auto shop = Framework::RequireTable<Shop_Table>();
    // The first product sets the location for the whole window, as SetPackages drops products with
    // another show_Location. With no ids, or an unknown first one, the location is 0.
    const auto first = !productIDs.empty() ? shop->GetShopPackageData(productIDs.front()) : nullptr;
    show_Loation = first ? first->show_Location : 0;

    if (openHyperLinks) {
        if (const auto links = openHyperLinks->GetComponent<OpenHyperlinks>()) links->InitSettingMenual();
    }
    // Has to come before the countdown starts, since RemainingTime looks up the running package
    // here.
    netDataDic = m_cUserAccountSystem->GetShopNetDataDictionary();

    if (titleText) titleText->SetText(LocalString::Get("UIPopupFixedChargeTitle"));
    if (titleIcon) titleIcon->SetSprite(NN::GUI::GetIconSprite(kTitleIcon));
    if (characterIcon) characterIcon->SetSprite(NN::GUI::GetIconSprite(kCharacterIcon));
    if (effectDescText) effectDescText->SetText(LocalString::Get("UIPopupSubscriptionRewardDetailDesc"));
    // Ends a countdown left from an earlier opening, so that two routines do not write the same
    // texts.
    m_RemainRoutine.Stop();
    if (activeItemID == 0) {
        if (characterText) {
            characterText->GetNode()->SetActive(true);
            characterText->SetText(LocalString::Get("UIPopupSubscriptionWakeupDesc"));
        }
        if (remainTimeObj) remainTimeObj->SetActive(false);
    } else {
        if (characterText) characterText->GetNode()->SetActive(false);
        if (remainTimeObj) remainTimeObj->SetActive(true);
        m_RemainRoutine = StartRoutine(RemainingTime());
    }
    SetPackages();
}

// Walks the shop table and not productIDs, so an id that the table lacks is left out and a
// repeated id still gives one card.
void UIFixedChargeShopWindow::SetPackages() {
    fixedChargeShopData.clear();
    const auto shop = Framework::RequireTable<Shop_Table>();
    for (const auto& [id, package] : shop->shopPackageDataContainer) {
        if (!package->showType || package->show_Location != show_Loation) continue;
        if (std::ranges::count(productIDs, id) == 0) continue;
        UIShopFixedChargeItem::PackageShopData row;
        row.ID = id;
        row.packageTitle = LocalString::Get(package->productName);
        row.packageDesc = LocalString::Get(package->productDesc);
        // With package 12 running, card 12 gets both flags and card 13 gets isLimit alone, so the
        // whole set is masked while one is active. With 0, neither flag is set.
        row.isLimit = activeItemID != 0;
        row.isBuy = activeItemID == id;
        AddRewardRows(row, package->rewardItemIDs, package->rewardItemCounts,
                      LocalString::Get("UIPopupShopGetRewardTypeDesc1"));
        // The first row of the group stands for the daily rewards; without rows the card lists the
        // immediate ones alone.
        const auto days = shop->GetShopPackasgeListDataByGroupID(package->packageGroup);
        if (!days.empty()) {
            AddRewardRows(row, days.front()->rewardItemIDs, days.front()->rewardItemCounts,
                          LocalString::Get("UIPopupShopGetRewardTypeDesc2"));
        }
        row.sortingOrder = static_cast<short>(package->showOrder);
        row.shopBgIndex = id;
        fixedChargeShopData.push_back(std::move(row));
    }
    // Packages with the same sortingOrder keep the order in which the table gave them.
    std::ranges::stable_sort(fixedChargeShopData, {}, &UIShopFixedChargeItem::PackageShopData::sortingOrder);
    if (!list) return;
    list->SetItems(fixedChargeShopData);
    list->SetTotalCount(static_cast<int>(fixedChargeShopData.size()));
    list->RefillCells();
}

// Resumes once per frame until the end time passes or m_RemainRoutine is stopped. It compares the
// end with ServerNow afresh each time instead of lowering a counter, so a slow frame does not
// stretch the countdown.
Routine UIFixedChargeShopWindow::RemainingTime() {
    const auto record = netDataDic.Get(activeItemID);
    // Without a purchase record there is no end to count down to; the texts stay empty.
    if (!record) {
        if (remainDaysText) remainDaysText->SetText("");
        if (remainTimeText) remainTimeText->SetText("");
        co_return;
    }
    const int64_t end = record->resettime();
    while (ServerNow() < end) {
        const int64_t seconds = UserDB()->environmentModel->Get_RemainSeconds(end);
        if (remainDaysText) {
            remainDaysText->SetText(LocalString::Get("UIPopupSubscriptionRemainingTimeDesc",
                                                     DateTimeUtil::ConvertSecToRemainingTimeDD(seconds)));
        }
        if (remainTimeText) {
            remainTimeText->SetText(
                LocalString::Get("UIPopupSubscriptionWaitForBuyDesc",
                                 DateTimeUtil::ConvertSecToRemainingTime(static_cast<double>(seconds), true, true)));
        }
        co_await NextFrame();
    }
}

// Success and failure take the same path and differ in text and image; in both cases the shop
// closes once the popup hides. Without a popup the shop stays open.
void UIFixedChargeShopWindow::OnBuyResult(const Ref<EventData>& event) {
    const auto result = event.As<UIEvent::Event_ShopItemResultData>();
    if (!result) return;
    const bool bought = result->isSucess;
    // The payload is reused by the next purchase, so the popup keeps its own copy of the results.
    const auto copy = result->itemResultDic ? MakeRef<UIEventPayloads::ItemResults>(*result->itemResultDic) : nullptr;
    const auto manager = SystemPopupManager::Inst();
    if (!manager) return;
    const Handle<UISystemPopup> popup =
        manager->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, "",
                                   LocalString::Get(bought ? "UiPopupBuySuccessDesc" : "UiPopupBuyFailDesc"), "",
                                   bought ? kSuccessImage : kFailureImage);
    if (!popup) return;
    popup->AddHideAction({this, [this, copy](Handle<PopupUI>) {
                              Hide();
                              // A package paid in the currency that it gives shows no gain, and a result window
                              // with nothing to show would stay up for good.
                              if (!copy || copy->count() == 0) return;
                              GamePurchaseSystem::ShowItemResults(*copy, eResultOpenType::FixedCharge_Reward);
                          }});
}

void UIFixedChargeShopWindow::OnClickBtnClose() {
    if (const auto bus = m_cUIEventInteractiveSystem) bus->Send_FollowCamEvent(nullptr, 0, kCameraDistance, {}, true);
}

// The guard keeps a second call, such as the one from the result popup after the window was
// already told to hide, from repeating the refresh and the event.
void UIFixedChargeShopWindow::Hide(const Values& values) {
    if (IsHiding()) return;
    m_RemainRoutine.Stop();
    PopupUI::Hide(values);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto bar = page->GetUserDataWindow()) bar->UpdateUserDataUI();
    }
    if (const auto bus = m_cUIEventInteractiveSystem) bus->Send_Event_OnShopFixedItemCheck(0);
    // Drops the old cards; SetPackages fills the list again at the next opening.
    if (list) {
        list->GetNode()->SetActive(true);
        list->SetTotalCount(0);
        list->RefillCells();
    }
}

}  // namespace Game
