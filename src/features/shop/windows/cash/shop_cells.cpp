#include "features/shop/windows/cash/shop_cells.h"

#include "bootstrap/content/cdn_manager_system.h"
#include "data/account/user_account_system.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/shop/purchase/game_purchase_system.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {
namespace {

void Buy(int shopID) {
    if (const auto purchases = Framework::GetGameSystem<GamePurchaseSystem>()) purchases->BuyProduct(shopID);
}

std::string LimitText(int buyCount, int limitCount) {
    if (limitCount == 0) return {};
    return LocalString::Get("UiShopBuyLimitCount", buyCount, limitCount);
}

bool CanPay(const Items_Data& item, int price) {
    const auto accounts = UserAccountSys();
    if (!accounts) return false;
    if (item.itemType == eItemType::Item) return accounts->CheckStockCount(item.id, price);
    return accounts->CheckAssets(item.itemType, price, false, item.id);
}

}  // namespace

void UpdateNewHotIcon(int resourceTag, const Handle<Node>& newMark, const Handle<Node>& hotMark,
                      const Handle<Node>& eventMark) {
    const bool isNew = resourceTag == 1 || resourceTag == 3 || resourceTag == 5;
    const bool isHot = resourceTag == 2 || resourceTag == 3;
    const bool isEvent = resourceTag == 4 || resourceTag == 5;
    if (newMark) newMark->SetActive(isNew);
    if (hotMark) hotMark->SetActive(isHot);
    if (eventMark) eventMark->SetActive(isEvent);
}

void UIShopPackageItem::Describe(Type<UIShopPackageItem>& type) {
    type.Field("packageTitle", &UIShopPackageItem::packageTitle)
        .Field("packageDesc", &UIShopPackageItem::packageDesc)
        .Field("packageDate", &UIShopPackageItem::packageDate)
        .Field("packageLimit", &UIShopPackageItem::packageLimit)
        .Field("packagePrice", &UIShopPackageItem::packagePrice)
        .Field("newItemMarker", &UIShopPackageItem::newItemMarker)
        .Field("hotItemMarker", &UIShopPackageItem::hotItemMarker)
        .Field("eventMark", &UIShopPackageItem::eventMark)
        .Field("limitMask", &UIShopPackageItem::limitMask)
        .Field("buyButton", &UIShopPackageItem::buyButton)
        .Field("packageBg", &UIShopPackageItem::packageBg)
        .Method("OnClickBuyItem", &UIShopPackageItem::OnClickBuyItem);
}
NEROVA_COMPONENT(UIShopPackageItem);

void UIShopPackageItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<PackageShopData>();
    if (!row) return;
    data = *row;
    if (buyButton) buyButton->SetInteractable(true);
    packageTitle->SetText(data.packageTitle);
    packageDesc->SetText(data.packageDesc);
    packageDate->SetText(data.timeDesc);
    packageLimit->SetText(LimitText(data.buyCount, data.limitCount));
    limitMask->SetActive(data.isLimit);
    if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) {
        cdn->GetCDNImage(packageBg, eImageType::ShopImage, data.shopBgIndex);
    }
    UpdateNewHotIcon(data.resourceTag, newItemMarker, hotItemMarker, eventMark);
}

void UIShopPackageItem::OnClickBuyItem() {
    Buy(data.ID);
}

void UIShopPublicItem::Describe(Type<UIShopPublicItem>& type) {
    type.Field("title", &UIShopPublicItem::title)
        .Field("descript", &UIShopPublicItem::descript)
        .Field("extra_descript_01", &UIShopPublicItem::extra_descript_01)
        .Field("buyLimit", &UIShopPublicItem::buyLimit)
        .Field("productCnt", &UIShopPublicItem::productCnt)
        .Field("price_promotion", &UIShopPublicItem::price_promotion)
        .Field("price", &UIShopPublicItem::price)
        .Field("refreshTimeText", &UIShopPublicItem::refreshTimeText)
        .Field("icon_Image", &UIShopPublicItem::icon_Image)
        .Field("price_Image", &UIShopPublicItem::price_Image)
        .Field("bg_Image", &UIShopPublicItem::bg_Image)
        .Field("promotionObj", &UIShopPublicItem::promotionObj)
        .Field("infoBtn", &UIShopPublicItem::infoBtn)
        .Field("disableCover", &UIShopPublicItem::disableCover)
        .Field("newMark", &UIShopPublicItem::newMark)
        .Field("hotMark", &UIShopPublicItem::hotMark)
        .Field("eventMark", &UIShopPublicItem::eventMark)
        .Field("adSkipToolTipObj", &UIShopPublicItem::adSkipToolTipObj)
        .Field("button", &UIShopPublicItem::button)
        .Method("OnClickBuyItem", &UIShopPublicItem::OnClickBuyItem)
        .Method("OnClickBtnInfo", &UIShopPublicItem::OnClickBtnInfo);
}
NEROVA_COMPONENT(UIShopPublicItem);

void UIShopPublicItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<PublicShopData>();
    if (!row) return;
    data = *row;
    UpdateUI();
}

void UIShopPublicItem::UpdateUI() {
    // TODO(shop): the random rows (tab Random) and the box rows (tab Box) draw themselves as the random shop and the
    // item boxes describe; until those are built every row is shown as plain goods.
    if (button) button->SetInteractable(true);
    if (adSkipToolTipObj) adSkipToolTipObj->SetActive(false);
    title->SetText(data.title);
    descript->SetText(data.desc);
    extra_descript_01->SetText(data.extraDesc);
    if (refreshTimeText) refreshTimeText->SetText("");
    UpdateNewHotIcon(data.resourceTag, newMark, hotMark, eventMark);
    buyLimit->SetText(LimitText(data.buyCount, data.limitCount));
    price->SetText(data.price);
    if (data.productID != 0) {
        if (const auto item = Framework::GetTable<Items_Table>()->GetData(data.productID)) {
            const int amount = std::atoi(data.price.c_str());
            const bool canPay = CanPay(*item, amount);
            price->SetText(STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", data.price, "</color>"));
        }
    }
    icon_Image->SetSprite(NN::GUI::GetIconSprite(data.productIconID));
    if (bg_Image) bg_Image->GetNode()->SetActive(false);
    promotionObj->SetActive(!data.salePercent.empty());
    price_promotion->SetText(data.salePercent);
    if (productCnt) productCnt->SetText("");
    if (infoBtn) infoBtn->SetActive(false);
    disableCover->SetActive(data.isLimit);
    price_Image->GetNode()->SetActive(data.purchaseIconID != 0);
    if (data.purchaseIconID != 0) price_Image->SetSprite(NN::GUI::GetIconSprite(data.purchaseIconID));
}

void UIShopPublicItem::OnClickBuyItem() {
    if (!disableCover->IsActiveSelf()) {
        Buy(data.ID);
        return;
    }
    UIBus()->Send_Event_TextNoti(nullptr, Vector3(0), LocalString::Get("AlertMessageWaitForBuyDesc"), 50);
}

void UIShopPublicItem::OnClickBtnInfo() {
    // TODO(shop): the info button belongs to the box rows, which open the drop rates of their box.
}

}  // namespace Game
