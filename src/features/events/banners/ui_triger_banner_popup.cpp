// The limited offer that opening an area starts: the package's picture, its price, the time left, and a buy button.

#include "bootstrap/content/cdn_manager_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/events/tables/trigger_banner_table.h"
#include "features/production/windows/result/reward_result.h"
#include "features/shop/purchase/game_purchase_system.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Store.pb.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/bus/ui_event_payloads.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"
#include "ui/window/system_popup_manager.h"

namespace Game {

// Runs one timed offer from opening to closing. Open takes the banner row from its arguments and
// the end time from the account's trigger record, then RefleshUI fills in the picture and price
// and starts the countdown. OnClickBtnBuy hands the product to the purchase system, and the
// outcome returns over the UI bus to OnUIEvent, which reports it in a system popup. Closing that
// popup shows the rewards, if there are any, and calls Hide. Hide reads buySuccess to decide
// whether the account's trigger record may go, so the flag has to be set before it runs.
class UITrigerBannerPopup : public PopupUI {
public:
    static void Describe(Type<UITrigerBannerPopup>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBtnBuy();

    bool buySuccess = false;
    // Compared directly with ServerNow(), so it must be on the same scale. 0 stands for no trigger
    // record and ends the countdown on its first pass.
    int64_t endtimeTick = 0;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uIEventInteractiveSystem;
    Ref<TriggerBannerData> bannerData;
    Handle<Image> bannerImage;
    Handle<Node> priceObj;
    Handle<Text> priceCount;
    Handle<Node> itemCountObj;
    Handle<Image> itemSprite;
    Handle<Text> itemCount;
    Handle<Text> timerText;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
    void AddEventListener() override;

private:
    void RefleshUI();
    void OnUIEvent(const Ref<UIEventPayloads::Event_ShopItemResultData>& result);
    Routine TimeRemainCo();
};
namespace {

// Items of this type are paid from stock and go through CheckStockCount; the other types go
// through CheckAssets.
constexpr int kStoredItemKind = 13;
constexpr int kSuccessIcon = 71001;
constexpr int kFailureIcon = 71002;
constexpr const char* kCountdown = "TimeRemainCo";

// Gives null for a null banner, so callers test the result before using it.
Ref<ShopPackageData> PackageOf(const Ref<TriggerBannerData>& banner) {
    const auto shop = Framework::RequireTable<Shop_Table>();
    return banner ? shop->GetShopPackageData(banner->ProductID) : nullptr;
}

}  // namespace

NEROVA_DESCRIBE(UITrigerBannerPopup,
                FIELDS(bannerImage, priceObj, priceCount, itemCountObj, itemSprite, itemCount, timerText),
                METHODS(OnClickBtnBuy));
NEROVA_COMPONENT(UITrigerBannerPopup);

void UITrigerBannerPopup::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    if (!userAccountSystem) userAccountSystem = UserAccountSys();
    if (!uIEventInteractiveSystem) uIEventInteractiveSystem = UIBus();
}

void UITrigerBannerPopup::AddEventListener() {
    Listen(&UIEvent::Event_OnBuyCashShopItem, &UITrigerBannerPopup::OnUIEvent);
}

void UITrigerBannerPopup::Open(const Values& values) {
    PopupUI::Open(values);
    // Opened without arguments, the popup keeps the banner it already had.
    if (values.Count() > 0) bannerData = values.Get<Ref<TriggerBannerData>>(0);
    // Cleared on each opening, so that a purchase made in an earlier one cannot count as a sale in
    // Hide.
    buySuccess = false;
    const auto record = UserAccount()->currTriggerBannerData;
    endtimeTick = record ? record->triggerBannerTick : 0;
    // Comes last because it reads both bannerData and endtimeTick.
    RefleshUI();
}

void UITrigerBannerPopup::RefleshUI() {
    const auto package = PackageOf(bannerData);
    if (!package) return;
    const int priceItem = package->priceItemID;
    // A price item of 0 means a money price; any other ID means the package is paid for with that
    // item. Exactly one of the two price groups is active.
    priceObj->SetActive(priceItem == 0);
    itemCountObj->SetActive(priceItem != 0);
    if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) {
        cdn->GetCDNImage(bannerImage, eImageType::ShopImage, package->ID);
    }
    if (priceItem != 0) {
        const auto item = Framework::GetTable<Items_Table>()->GetData(priceItem);
        if (item) itemSprite->SetSprite(NN::GUI::GetIconSprite(item->iconID));
        const bool isStored = item && static_cast<int>(item->itemType) == kStoredItemKind;
        // An item missing from the table counts as not payable, and testing it first keeps
        // itemType from being read through null. The result only picks the text colour.
        const bool canPay =
            item &&
            (isStored ? userAccountSystem->CheckStockCount(priceItem, package->priceItemCount, false)
                      : userAccountSystem->CheckAssets(item->itemType, package->priceItemCount, false, priceItem));
        itemCount->SetText(STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>",
                                       STD::Thound_Format(package->priceItemCount), "</color>"));
    } else {
        // The localized price wins; the plain price_Won number is the fallback while that text is
        // empty.
        priceCount->SetText(package->localizePrice.empty() ? std::to_string(package->price_Won)
                                                           : package->localizePrice);
    }
    // Stopping by name first keeps a second refresh from leaving two countdowns writing to
    // timerText.
    StopRoutine(kCountdown);
    StartRoutine(TimeRemainCo(), kCountdown);
}

Routine UITrigerBannerPopup::TimeRemainCo() {
    while (true) {
        // Worked out afresh from the server clock on each pass, so late wake-ups do not add up to
        // an error.
        const int64_t remaining = endtimeTick - ServerNow();
        // Once time is up the label is emptied and the routine ends; the popup itself stays open.
        if (remaining <= 0) {
            timerText->SetText({});
            co_return;
        }
        const auto parts = NN::DateTimeUtil::ConvertSecToRemainingTime_Format(remaining, 3);
        const std::string time = STD::Format("{0}:{1}:{2}", parts.at(0), parts.at(1), parts.at(2));
        timerText->SetText(LocalString::Get("UIEventLimitedSaleDesc02", time));
        co_await RealSeconds(1);
    }
}

void UITrigerBannerPopup::OnClickBtnBuy() {
    const auto purchases = Framework::GetGameSystem<GamePurchaseSystem>();
    if (purchases && bannerData) purchases->BuyProduct(bannerData->ProductID);
}

void UITrigerBannerPopup::OnUIEvent(const Ref<UIEventPayloads::Event_ShopItemResultData>& result) {
    // Stored before the manager is looked up, so Hide sees the outcome even when no system popup
    // can be shown.
    buySuccess = result->isSucess;
    const auto manager = SystemPopupManager::Inst();
    if (!manager) return;
    const std::string body = LocalString::Get(buySuccess ? "UiPopupBuySuccessDesc" : "UiPopupBuyFailDesc");
    const int icon = buySuccess ? kSuccessIcon : kFailureIcon;
    const auto popup =
        manager->isActiveSystemPopup()
            ? manager->ShoSystemPopupUIAdditional(UISystemPopup::PopupType::OneButton, {}, body, {}, icon)
            : manager->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, {}, body, {}, icon);
    if (!popup) return;
    // The hide action captures this by value, because it runs after this handler has returned.
    const auto items = result->itemResultDic;
    popup->AddHideAction({this, [this, items](const Handle<PopupUI>&) {
                              if (items && items->count() > 0) {
                                  RewardMap rewards;
                                  for (const auto& [kind, list] : *items) {
                                      for (const auto& [id, count] : list) rewards.byKind[kind][id] = count;
                                  }
                                  ShowWindow("UIItemresultWindow",
                                             {MakeRef<RewardMap>(rewards), eResultOpenType::BillingTrigger});
                              }
                              // Runs with or without rewards, and after a failed purchase too, so
                              // the offer closes in both cases.
                              Hide();
                          }});
}

void UITrigerBannerPopup::Hide(const Values& values) {
    PopupUI::Hide(values);
    const auto table = Framework::RequireTable<TriggerBannerTable>();
    const auto record = UserAccount()->currTriggerBannerData;
    const auto package = PackageOf(bannerData);
    const auto bought = package ? UserAccount()->netShopDataDic.Get(package->ID) : nullptr;
    // A period of 0 means the package has no limit and never counts as sold out here. With a limit
    // count of 1, the first successful purchase brings purchasecount to 1 and the test holds.
    const bool isSoldOut =
        buySuccess && bought && package->buy_Limit_Period != 0 && bought->purchasecount() >= package->buy_Limit_Count;
    if (isSoldOut) {
        // The record is cleared only if it still names this banner's condition and value, so a
        // record for another trigger is left alone.
        if (record && bannerData && record->triggerConditionType == bannerData->eShowConditionType &&
            record->triggerValue == bannerData->ShowConditionParam) {
            userAccountSystem->ClearActiveTriggerBannerData();
        }
    } else if (record && !table->IsTriggerBannerActive(record->triggerConditionType, record->triggerValue)) {
        userAccountSystem->ClearActiveTriggerBannerData();
    }
    StopRoutine(kCountdown);
}

}  // namespace Game
