/*
 * Draws the cells of the cash shop and carries out their purchases. ScrollCellContent copies a row
 * into the cell's data and paints it; for public goods, UpdateUI paints the common parts and then
 * lets UpdateBoxUI or UpdateRandomUI override them by tab. A click follows the same split, to Buy,
 * BuyBox or BuyRandom. The list reuses cells, so handlers that run after a popup or a video carry
 * their own copy of the ID.
 */
#include "features/shop/windows/cash/shop_cells.h"

#include "bootstrap/content/cdn_manager_system.h"
#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/shop/models/random_shop_data_model.h"
#include "features/shop/purchase/game_purchase_system.h"
#include "features/shop/tables/shop_table.h"
#include "features/shop/windows/cash/ui_cash_shop_window.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/shop_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

void Buy(int shopID) {
    if (const auto purchases = Framework::GetGameSystem<GamePurchaseSystem>()) purchases->BuyProduct(shopID);
}

std::string LimitText(int buyCount, int limitCount) {
    // A limit of 0 stands for no limit, and the label is left blank.
    if (limitCount == 0) return {};
    return LocalString::Get("UiShopBuyLimitCount", buyCount, limitCount);
}

bool CanPay(const Items_Data& item, int price) {
    const auto accounts = UserAccountSys();
    if (!accounts) return false;
    // Goods of type Item are counted in the stock by their ID, while the other types are checked
    // as account assets. Without an account system nothing counts as payable.
    if (item.itemType == eItemType::Item) return accounts->CheckStockCount(item.id, price);
    return accounts->CheckAssets(item.itemType, price, false, item.id);
}

// The price item that stands for NerovaCash. Purchases priced in it go through a confirmation
// popup; those with another price item are requested directly.
constexpr int kCashItem = 2;
constexpr int kAdvertIcon = 2024;
constexpr int kAdShop = 5;
// Rewards with an ID up to this one skip the storage check in BuyRandom; 7 is the first that needs
// room.
constexpr int kLastCurrency = 6;
// The first value handed to UIInfoPopupWindow, telling an item from a recipe.
constexpr int kInfoItem = 0;
constexpr int kInfoRecipe = 4;

// What a random product costs and yields. The total is the price of the whole count, not of one
// unit.
struct Offer {
    int priceItem = 0;
    int total = 0;
    int count = 0;
};

std::optional<Offer> RandomOffer(const ShopItemListData& row, const RandomShopProduct& product) {
    const size_t goods = static_cast<size_t>(product.m_nGoodsIdx);
    const size_t count = static_cast<size_t>(product.m_nCountIdx);
    // The product holds two separate indexes, one for the price lists and one for the sell counts.
    // A negative index turns into a huge size_t in the casts above, so these upper bounds reject
    // it as well.
    if (goods >= row.Price_IDs.size() || goods >= row.Price_Costs.size() || count >= row.Sell_Counts.size()) {
        return std::nullopt;
    }
    // A unit cost of 30 with a sell count of 5 makes a total of 150.
    return Offer{row.Price_IDs[goods], row.Price_Costs[goods] * row.Sell_Counts[count], row.Sell_Counts[count]};
}

bool CanPayRandom(const Offer& offer) {
    const auto item = Framework::GetTable<Items_Table>()->GetData(offer.priceItem);
    return item && UserAccountSys()->CheckAssets(item->itemType, offer.total, false, offer.priceItem);
}

}  // namespace

void UpdateNewHotIcon(int resourceTag, const Handle<Node>& newMark, const Handle<Node>& hotMark,
                      const Handle<Node>& eventMark) {
    // The tag packs combinations: 1 is new, 2 hot, 3 new and hot, 4 event, 5 new and event.
    // Another value hides all three marks. Each mark is optional, since a cell's layout may lack
    // it.
    const bool isNew = resourceTag == 1 || resourceTag == 3 || resourceTag == 5;
    const bool isHot = resourceTag == 2 || resourceTag == 3;
    const bool isEvent = resourceTag == 4 || resourceTag == 5;
    if (newMark) newMark->SetActive(isNew);
    if (hotMark) hotMark->SetActive(isHot);
    if (eventMark) eventMark->SetActive(isEvent);
}

NEROVA_DESCRIBE(UIShopPackageItem,
                FIELDS(packageTitle, packageDesc, packageDate, packageLimit, packagePrice, packagePriceIcon,
                       newItemMarker, hotItemMarker, eventMark, limitMask, buyButton, packageEffectIcon,
                       packageItemIcon, packageBg),
                METHODS(OnClickBuyItem));
NEROVA_COMPONENT(UIShopPackageItem);

void UIShopPackageItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<PackageShopData>();
    if (!row) return;
    // The row is copied because ShowPrice and the later click read it from the cell.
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
    ShowPrice();
}

// The price that the confirmation will ask for, on the button as the goods' cards have it, in pink while the player
// cannot pay it. A package that no item pays for keeps the button's own word.
void UIShopPackageItem::ShowPrice() {
    const auto package = Framework::GetTable<Shop_Table>()->GetShopPackageData(data.ID);
    // A missing package, a price item of 0 and an item absent from the table all end in the same
    // null, and so in the plain buy label below.
    const auto item = package && package->priceItemID != 0
                          ? Framework::GetTable<Items_Table>()->GetData(package->priceItemID)
                          : nullptr;
    if (packagePriceIcon) packagePriceIcon->GetNode()->SetActive(item != nullptr);
    if (!item) {
        packagePrice->SetText(LocalString::Get("UiShopBuy"));
        return;
    }
    if (packagePriceIcon) packagePriceIcon->SetSprite(NN::GUI::GetIconSprite(item->iconID));
    const bool canPay = CanPay(*item, package->priceItemCount);
    packagePrice->SetText(STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>",
                                      STD::Thound_Format(package->priceItemCount), "</color>"));
}

void UIShopPackageItem::OnClickBuyItem() {
    // A pink price does not stop the click; payment is not checked here, and the ID alone goes on
    // to the purchase system.
    Buy(data.ID);
}

NEROVA_DESCRIBE(UIShopPublicItem,
                FIELDS(title, descript, extra_descript_01, buyLimit, productCnt, price_promotion, price,
                       refreshTimeText, icon_Image, price_Image, bg_Image, promotionObj, infoBtn, disableCover, newMark,
                       hotMark, eventMark, adSkipToolTipObj, button),
                METHODS(OnClickBuyItem, OnClickBtnInfo));
NEROVA_COMPONENT(UIShopPublicItem);

// The event bus and the account system are looked up once here. The box and random paths use them
// without a test, so this must have run before the cell is filled or clicked.
void UIShopPublicItem::_OnAwake() {
    UIGridItemObject::_OnAwake();
    m_cUIEventInteractiveSystem = UIBus();
    m_cUserAccountSystem = UserAccountSys();
}

// Nothing of this type is described, but the component macro below still needs the function to
// exist.
void UIShopSpecial::Describe(Type<UIShopSpecial>&) {}
NEROVA_COMPONENT(UIShopSpecial);

void UIShopPublicItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<PublicShopData>();
    if (!row) return;
    // The whole row is kept, as UpdateUI takes no arguments and runs again from it when a
    // countdown ends.
    data = *row;
    UpdateUI();
}

// Repaints the cell from data. It serves a fresh row as well as the end of a countdown, so it
// first puts back what an earlier painting may have changed.
void UIShopPublicItem::UpdateUI() {
    if (button) button->SetInteractable(true);
    if (adSkipToolTipObj) adSkipToolTipObj->SetActive(false);
    title->SetText(data.title);
    descript->SetText(data.desc);
    extra_descript_01->SetText(data.extraDesc);
    if (refreshTimeText) {
        // The action goes first, so that a countdown left by the row shown before cannot repaint
        // this one when it ends.
        refreshTimeText->timeEndAction = {};
        refreshTimeText->SetText("");
    }
    UpdateNewHotIcon(data.resourceTag, newMark, hotMark, eventMark);
    buyLimit->SetText(LimitText(data.buyCount, data.limitCount));
    price->SetText(data.price);
    const bool isRandom = data.m_eCashShopTab == Define_UI::eCashShopTab::Random;
    // Outside the random tab productID is looked up as the item that pays. In the random tab it
    // names the goods for the info window, and UpdateRandomUI colours the price from the offer
    // instead.
    if (data.productID != 0 && !isRandom) {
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
    // The tab's own painting comes last because it overrides the cover, price, icon and info
    // button set above.
    if (isRandom) UpdateRandomUI();
    if (data.m_eCashShopTab == Define_UI::eCashShopTab::Box) UpdateBoxUI();
}

// Paints what differs for a box. Its picture goes on the background image in place of the icon,
// and the box type decides the price, the cover and the countdown. A box missing from the table
// keeps the common painting.
void UIShopPublicItem::UpdateBoxUI() {
    const auto box = Framework::GetTable<Shop_Table>()->GetShopBoxData(data.ID);
    if (!box) return;
    extra_descript_01->SetText("");
    productCnt->SetText("");
    icon_Image->GetNode()->SetActive(false);
    bg_Image->GetNode()->SetActive(true);
    bg_Image->SetSprite(NN::GUI::GetIconSprite(data.productIconID));
    infoBtn->SetActive(true);
    const auto accounts = m_cUserAccountSystem;
    // The wait is over at the very tick that equals refreshTime; BuyBox draws the line at the same
    // place.
    const bool waiting = UserDB()->environmentModel->Get_CurrTick() < data.refreshTime;
    const auto countDown = [this] {
        refreshTimeText->SetTextFormat(LocalString::Get("UICommonWaitForGetFree"));
        // When the time runs out the cell repaints itself, so the free state appears without the
        // list being refilled.
        refreshTimeText->timeEndAction = {this, &UIShopPublicItem::UpdateUI};
        refreshTimeText->SetServerEndTime(data.refreshTime);
    };
    switch (box->boxType) {
        case eBoxType::ETC_CashBox: {
            // A cash box is not bound by the cover that UpdateUI may have raised for a reached
            // limit.
            disableCover->SetActive(false);
            price_Image->GetNode()->SetActive(true);
            const auto item = Framework::GetTable<Items_Table>()->GetData(box->price_Item_ID);
            const bool canPay = item && (item->itemType == eItemType::Item
                                             ? accounts->CheckStockCount(box->price_Item_ID, box->price_Item_Count)
                                             : accounts->CheckAssets(item->itemType, box->price_Item_Count));
            // The number comes from the box table here, not from the row's ready-made price text.
            price->SetText(STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>",
                                       STD::Thound_Format(box->price_Item_Count), "</color>"));
            break;
        }
        case eBoxType::ETC_TimerBox:
            disableCover->SetActive(false);
            // During the wait the box can still be had for NerovaCash, so price and countdown show
            // together; afterwards it is free and the price icon goes.
            if (waiting) {
                price_Image->GetNode()->SetActive(true);
                countDown();
                const bool canPay = accounts->CheckAssets(eItemType::NerovaCash, box->price_NerovaCash);
                price->SetText(STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", data.price, "</color>"));
            } else {
                price_Image->GetNode()->SetActive(false);
                price->SetText(LocalString::Get("UiCommonFree"));
            }
            break;
        case eBoxType::ETC_AdBox:
            price_Image->GetNode()->SetActive(true);
            // This changes the cell's own copy of the row, so the advert icon stays with it
            // through later repaints until ScrollCellContent copies a new row in.
            data.purchaseIconID = kAdvertIcon;
            price->SetText(LocalString::Get("UiCommonFree"));
            adSkipToolTipObj->SetActive(accounts->HasAdSkipTicket());
            // Unlike the timer box, an ad box has no paid way past the wait, so it is covered
            // until the time comes.
            disableCover->SetActive(waiting);
            if (waiting) countDown();
            break;
        default:
            break;
    }
    // This has to follow the switch, where the ad box replaces the icon ID. A row without an icon
    // hides the image even if its case has just shown it.
    if (data.purchaseIconID != 0) {
        price_Image->SetSprite(NN::GUI::GetIconSprite(data.purchaseIconID));
    } else {
        price_Image->GetNode()->SetActive(false);
    }
}

// Carries out a click on a box. It settles first whether the price can be paid, then lets the box
// type choose between a free request, the confirmation and an advert.
void UIShopPublicItem::BuyBox() {
    const auto box = Framework::GetTable<Shop_Table>()->GetShopBoxData(data.ID);
    if (!box) return;
    const auto accounts = m_cUserAccountSystem;
    const auto item = Framework::GetTable<Items_Table>()->GetData(box->price_Item_ID);
    bool canPay = false;
    if (item && item->itemType == eItemType::Item) {
        canPay = accounts->CheckStockCount(box->price_Item_ID, box->price_Item_Count);
        if (!canPay) {
            m_cUIEventInteractiveSystem->Send_Event_TextNoti(nullptr, Vector3(0),
                                                             LocalString::Get("AlertDescNotEnoughCost"), 30);
            return;
        }
    } else if (item) {
        // For an account asset the result is only noted. With a cash price the popup still opens,
        // and its button leads to the asset alert if the player is short.
        canPay = accounts->CheckAssets(item->itemType, box->price_Item_Count);
    }
    // The clock is read at the click, so the choice below does not depend on when the cell was
    // last painted.
    const int64_t now = UserDB()->environmentModel->Get_CurrTick();
    // Confirmations and videos outlive this cell, which the list may give to another row meanwhile.
    const int shopID = data.ID;
    // The captures are by reference because this lambda runs only inside BuyBox. The popup's
    // handlers run after it has returned, so they copy what they need.
    const auto confirm = [&] {
        if (box->price_Item_ID != kCashItem) {
            if (canPay) ReqEtcBoxBuy(shopID);
            return;
        }
        const std::string amount = STD::Thound_Format(box->price_NerovaCash);
        const auto popup = SystemPopupManager::Inst()->ShowSystemPopupUI(
            UISystemPopup::PopupType::NeedCash, LocalString::Get("UIPopupBuyConfirmTitle"),
            LocalString::Get("UIPopupBuyConfirmDesc", LocalString::Get("NameItemNerovaCash"), amount));
        if (!popup) return;
        popup->SetCashData(STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", amount, "</color>"),
                           LocalString::Get("UiCommonYes"));
        // The click sets the flag and the hide action reads it. The two lambdas hold separate
        // copies of their captures, so the bool has to sit behind a shared reference.
        const auto isShort = MakeRef<bool>(false);
        // The cell may be gone by the time of the click, so the handle is tested before use;
        // shopID still names the box chosen even if the cell now shows another.
        const Handle<UIShopPublicItem> cell = this;
        popup->SetOnClickButtonAction({popup, [cell, shopID, canPay, isShort](UISystemPopup::ButtonType button) {
                                           if (button != UISystemPopup::ButtonType::Cash) return;
                                           if (!canPay) {
                                               *isShort = true;
                                           } else if (cell) {
                                               cell->ReqEtcBoxBuy(shopID);
                                           }
                                       }});
        // The alert would take the box's place and go with it, so it waits until the box has gone.
        popup->AddHideAction({popup, [isShort](Handle<PopupUI>) {
                                  if (*isShort) UserAccountSys()->ShowAssetAlertPopup(eItemType::NerovaCash);
                              }});
    };
    switch (box->boxType) {
        case eBoxType::ETC_CashBox:
            confirm();
            break;
        case eBoxType::ETC_TimerBox:
            // With a refreshTime of 1000, a click at 1000 opens the box free of charge, and one at
            // 999 goes to the confirmation.
            if (now >= data.refreshTime) {
                ReqEtcBoxBuy(shopID);
            } else {
                confirm();
            }
            break;
        case eBoxType::ETC_AdBox:
            // The order matters: the wait holds for everyone, then the buff is preferred to the
            // ticket, and the video comes only when the player has neither.
            if (now < data.refreshTime) {
                UIBus()->Send_Event_TextNoti(
                    nullptr, Vector3(0),
                    LocalString::Get("AlertMessageWaitForGetFree",
                                     DateTimeUtil::ConvertSecToRemainingTime2(data.refreshTime - now, 2)),
                    30);
            } else if (UserAccount()->HasAdSkipBuff()) {
                // A player with both the buff and a ticket lands here, so the request does not
                // name the ticket as used.
                ReqEtcBoxADBuy(false);
            } else if (accounts->HasAdSkipTicket()) {
                ReqEtcBoxADBuy(true);
            } else {
                const auto mediation = Framework::RequireSystem<MediationSystem>();
                // The start is logged only when a video can be shown, but ShowVideo is called in
                // both cases.
                if (mediation->IsShowVideo()) RequestLogAdStartSendPacket::RequestLogAdStart(eADType(kAdShop));
                // The callback does the work of ReqEtcBoxADBuy itself, because that method reads
                // data.ID, which may belong to another row once the video is over.
                mediation->ShowVideo({this, [shopID] {
                                          LogCollectSystem::AdSHow(LogCollectSystem::AdShowType::BuyETC);
                                          if (const auto shop = FindWindow<UICashShopWindow>()) {
                                              shop->isHideFromBoxShow = true;
                                          }
                                          QueuePacket<EtcADBuySendPacket>(shopID, false);
                                      }});
            }
            break;
        default:
            break;
    }
}

// The popup's handler calls this without holding a cell, so the product must come in as an
// argument.
void UIShopPublicItem::ReqRandomShopBuy(int productID) {
    if (!QueuePacket<RandomShopBuySendPacket>(productID)) Checker::Assert(false);
}

void UIShopPublicItem::ReqEtcBoxBuy(int shopID) {
    // The flag is raised before the popups close, so whatever reacts to the closing already finds
    // it set.
    if (const auto shop = FindWindow<UICashShopWindow>()) shop->isHideFromBoxShow = true;
    if (const auto entities = Framework::GetGameSystem<GameEntitySystem>()) entities->NetSend_EtcBoxBuy(shopID);
    if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
}

void UIShopPublicItem::ReqEtcBoxADBuy(bool usingTicket) {
    if (const auto shop = FindWindow<UICashShopWindow>()) shop->isHideFromBoxShow = true;
    // The ID is read from the cell here, so this may be called only during the click itself, while
    // the cell still shows the chosen row.
    QueuePacket<EtcADBuySendPacket>(data.ID, usingTicket);
}

// Needs both the player's product, which holds the drawn indexes and the sold state, and the table
// row with the price lists. If either is missing, the common painting stays.
void UIShopPublicItem::UpdateRandomUI() {
    const auto product = UserDB()->m_cRandomShopDataModel->GetProduct(data.ID);
    const auto row = Framework::GetTable<Shop_Table>()->GetShopItemListData(data.ID);
    if (!product || !row) return;
    productCnt->SetText(LocalString::Get("UIShopSellCount", data.buyCount));
    infoBtn->SetActive(data.productID != 0);
    // A product bought out is covered and loses its price icon, and the sold-out label takes the
    // place of the price.
    disableCover->SetActive(product->m_isCompleteBuy);
    price_Image->GetNode()->SetActive(!product->m_isCompleteBuy);
    if (product->m_isCompleteBuy) {
        price->SetText(LocalString::Get("UIShopAllBuyState"));
    } else if (const auto offer = RandomOffer(*row, *product)) {
        // The colour is judged by the offer's total, while the text shown is the row's own price.
        // If the indexes do not fit the lists, the uncoloured price from UpdateUI remains.
        const bool canPay = CanPayRandom(*offer);
        price->SetText(STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", data.price, "</color>"));
    }
    if (data.purchaseIconID != 0) price_Image->SetSprite(NN::GUI::GetIconSprite(data.purchaseIconID));
}

void UIShopPublicItem::OnClickBuyItem() {
    // Boxes and random products leave before the cover is looked at, since they decide from the
    // clock or the product's state.
    if (data.m_eCashShopTab == Define_UI::eCashShopTab::Box) {
        BuyBox();
        return;
    }
    if (data.m_eCashShopTab == Define_UI::eCashShopTab::Random) {
        BuyRandom();
        return;
    }
    // The cover doubles as the state of plain goods: UpdateUI raises it when the limit is reached,
    // and a covered cell answers with a notice instead of a purchase.
    if (!disableCover->IsActiveSelf()) {
        Buy(data.ID);
        return;
    }
    m_cUIEventInteractiveSystem->Send_Event_TextNoti(nullptr, Vector3(0),
                                                     LocalString::Get("AlertMessageWaitForBuyDesc"), 50);
}

void UIShopPublicItem::OnClickBtnInfo() {
    if (data.m_eCashShopTab == Define_UI::eCashShopTab::Random) {
        const auto row = Framework::GetTable<Shop_Table>()->GetShopItemListData(data.ID);
        const bool isRecipe = row && row->Item_Type == eItemType::Recipe;
        // Recipes need their own kind of info window, so the table row's type is checked first; a
        // missing row is treated as an item.
        ShowWindow("UIInfoPopupWindow", {isRecipe ? kInfoRecipe : kInfoItem, data.productID});
        return;
    }
    // UIGachaInfoPopupWindow::Show reads this ID as its first value and looks the box up again by
    // it.
    if (data.m_eCashShopTab == Define_UI::eCashShopTab::Box) ShowWindow("UIGachaInfoPopupWindow", {data.ID});
}

// Carries out a click on a random product. The checks run from sold out through price to storage
// space, and the request or the cash confirmation comes only after them.
void UIShopPublicItem::BuyRandom() {
    const auto product = UserDB()->m_cRandomShopDataModel->GetProduct(data.ID);
    const auto row = Framework::GetTable<Shop_Table>()->GetShopItemListData(data.ID);
    if (!product || !row) return;
    const auto notice = [](const char* key) {
        UIBus()->Send_Event_TextNoti(nullptr, Vector3(0), LocalString::Get(key), 30);
    };
    if (product->m_isCompleteBuy) return notice("AlertDescAllBuy");
    const auto offer = RandomOffer(*row, *product);
    if (!offer) return;
    const bool isCash = offer->priceItem == kCashItem;
    // A shortage of cash is let through, as the confirmation below handles it and then opens the
    // asset alert. Any other shortage ends here with a notice.
    if (!isCash && !CanPayRandom(*offer)) return notice("AlertDescNotEnoughCost");
    // The room is checked for the full count and before the confirmation, so the player is not
    // asked for cash for goods that would not fit. Recipes and the low item IDs need no room.
    if (row->Item_Type != eItemType::Recipe && row->Reward_Item_ID > kLastCurrency &&
        !m_cUserAccountSystem->CheckStoreSpace(true, true, row->Reward_Item_ID, offer->count)) {
        return;
    }
    // The cell may be reused for another row before the box closes, so the request names its product.
    const int productID = data.ID;
    if (!isCash) {
        ReqRandomShopBuy(productID);
        return;
    }
    // Whether the player can pay is settled as the popup opens; the colour of the amount and the
    // button's handler both use this one result.
    const bool canPay = CanPayRandom(*offer);
    const auto popup = SystemPopupManager::Inst()->ShowSystemPopupUI(
        UISystemPopup::PopupType::NeedCash, LocalString::Get("UIPopupBuyConfirmTitle"),
        LocalString::Get("UIPopupBuyConfirmDesc", LocalString::Get("NameItemNerovaCash"),
                         STD::Thound_Format(offer->total)));
    if (!popup) return;
    popup->SetCashData(
        STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", STD::Thound_Format(offer->total), "</color>"),
        LocalString::Get("UiCommonYes"));
    // Shared by the two handlers below: the click notes the shortage, and the hide action acts on
    // it later.
    const auto isShort = MakeRef<bool>(false);
    popup->SetOnClickButtonAction({popup, [productID, canPay, isShort](UISystemPopup::ButtonType button) {
                                       if (button != UISystemPopup::ButtonType::Cash) return;
                                       if (canPay) {
                                           ReqRandomShopBuy(productID);
                                       } else {
                                           *isShort = true;
                                       }
                                   }});
    // The alert would take the box's place and go with it, so it waits until the box has gone.
    popup->AddHideAction({popup, [isShort](Handle<PopupUI>) {
                              if (*isShort) UserAccountSys()->ShowAssetAlertPopup(eItemType::NerovaCash);
                          }});
}

}  // namespace Game
