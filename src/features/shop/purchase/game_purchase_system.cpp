/*
 * Carries a purchase from the tap to its outcome. BuyProduct finds the goods and their price, then
 * sends the request at once or, for cash, after AskForCash has had a confirmation. The reply
 * arrives later through the listener, and the handler for its class writes the new totals into the
 * account before Finish reports the result. Finish sends it over the UI bus while a listed shop
 * window is found, and otherwise opens a result box. The busy indicator raised at the start spans
 * all of this, so each path that ends a purchase has to take it down.
 */
#include "features/shop/purchase/game_purchase_system.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/events/tables/event_pass_table.h"
#include "features/production/windows/result/reward_result.h"
#include "features/shop/tables/shop_table.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/shop_packets.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

constexpr int kCashItem = 2;
constexpr int kSuccessImage = 71001;
constexpr int kFailureImage = 71002;
constexpr int kItemKind = static_cast<int>(eItemResult::Item);
constexpr int kPieceKind = static_cast<int>(eItemResult::RecipePiece);

// While one of these windows is found, Finish sends the outcome over the bus and opens no box of
// its own, so a window added here must present the result itself.
const char* const kShopWindows[] = {"UICashShopWindow", "UITrigerBannerPopup", "UIMiniCashShopWindow",
                                    "UIFixedChargeShopWindow"};

void HidePurchaseIndicator() {
    if (const auto loading = LoadingManager::Instance()) loading->HideIndicator(GamePurchaseSystem::kIndicator);
}

// Cash is checked before the table lookup and so needs no item row. Of the rest, plain items are
// counted in stock by id and other types are checked as assets. A missing account system or an
// unknown item counts as unable to pay.
bool CanPay(const Handle<UserAccountSystem>& accounts, int itemID, int price) {
    if (!accounts) return false;
    if (itemID == kCashItem) return accounts->CheckAssets(eItemType::NerovaCash, price);
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    if (!item) return false;
    if (item->itemType == eItemType::Item) return accounts->CheckStockCount(itemID, price);
    return accounts->CheckAssets(item->itemType, price, false, itemID);
}

// Fits any reply that carries these five fields. They are the new totals and not the amounts
// gained, so a caller that wants to know what grew must compare them with the account before
// calling this.
template <class Reply>
void SetTotals(const Handle<UserAccountSystem>& accounts, const Reply& reply) {
    if (!accounts) return;
    accounts->SetUserLife(reply.life);
    accounts->SetUserCash(reply.nerovaCash);
    accounts->SetUserAO(reply.AO);
    accounts->SetUserCoral(reply.coral);
    accounts->SetUserSeaweed(reply.seaweed);
}

// As with the currencies, a stack is the new stored count and not the number added.
void SetStoredItems(const Handle<UserAccountSystem>& accounts, const std::vector<Protocol::Item2>& items) {
    if (!accounts) return;
    for (const Protocol::Item2& item : items) accounts->SetStoredItemCount(item.itemid(), item.stack());
}

int RewardCountOf(const ShopPackageData& package, int itemID) {
    for (size_t i = 0; i < package.rewardItemIDs.size(); ++i) {
        // The two lists are matched by position, and an id whose count is missing is passed over.
        // With ids 1 and 5 but the single count 100, item 1 gives 100 and item 5 gives 0.
        if (package.rewardItemIDs[i] == itemID && i < package.rewardItemCounts.size()) {
            return package.rewardItemCounts[i];
        }
    }
    // A gain that the catalogue does not list shows what the package says of it: nothing.
    return 0;
}

// The pass window marks its premium track bought as it hears the reply, but the day's turn may have closed it under
// the confirmation; the record must still say so, or the track stays locked until the next day.
void MarkPassPremiumBought(int shopID) {
    const auto passes = Framework::RequireTable<EventPassTable>();
    const auto pass = passes->GetCurrEventPassData();
    // The table keeps the shop id as text, so the number is converted before the comparison, and
    // the text must match digit for digit: 700 matches "700" but not "0700".
    if (!pass || pass->preminum_ShopID != std::to_string(shopID)) return;
    if (const auto record = UserAccount()->userEventPassData.Get(pass->id)) record->isPremiumPurchased = true;
}

}  // namespace

void GamePurchaseSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    m_cUserAccountSystem = UserAccountSys();
    m_cUIEventInteractiveSystem = UIBus();
    shopTable = Framework::GetTable<Shop_Table>();
}

// The systems may not exist yet when the catalogue is first built, and are made again after a reboot.
void GamePurchaseSystem::FetchSystems() {
    if (!m_cUserAccountSystem) m_cUserAccountSystem = UserAccountSys();
    if (!m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem = UIBus();
}

// Replies are heard just while the component is enabled. A reply that arrives while it is disabled
// does not reach the handlers below.
void GamePurchaseSystem::_OnEnable() {
    Listen(true);
}

void GamePurchaseSystem::_OnDisable() {
    Listen(false);
}

void GamePurchaseSystem::Listen(bool add) {
    if (!add) return m_Replies.StopAll();
    m_Replies.Listen<BillingIngameGoodsRecvPacket>(this, &GamePurchaseSystem::OnResultNetwork);
    m_Replies.Listen<BillingIngameGoodsFunctionRecvPacket>(this, &GamePurchaseSystem::OnResultNetwork);
    m_Replies.Listen<BillingPackageGoodsRecvPacket>(this, &GamePurchaseSystem::OnResultNetwork);
}

void GamePurchaseSystem::OnResultNetwork(const Ref<NetRecvPacket>& _packet) {
    // The handles are renewed before the dispatch because SetTotals and SetStoredItems quietly do
    // nothing without an account system, and the totals in the reply would be lost.
    FetchSystems();
    if (const auto material = _packet.As<BillingIngameGoodsRecvPacket>()) return OnMaterial(*material);
    if (const auto function = _packet.As<BillingIngameGoodsFunctionRecvPacket>()) return OnFunction(*function);
    if (const auto package = _packet.As<BillingPackageGoodsRecvPacket>()) return OnPackage(*package);
}

void GamePurchaseSystem::BuyProduct(int _ID) {
    FetchSystems();
    if (!shopTable) shopTable = Framework::GetTable<Shop_Table>();
    // The indicator goes up before anything is decided, so every way out of this method must
    // either take it down or pass that duty on to Finish, AskForCash or Send.
    if (const auto loading = LoadingManager::Instance()) loading->ShowIndicator(kIndicator, false, true, false);

    int priceItem = 0;
    int price = 0;
    // The material request is the default, and the package and function branches replace it. The
    // tables are tried in order, so an id present in several of them is bought as a package first,
    // then as a material.
    eProtocolID request = eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODS;
    if (const auto package = shopTable->GetShopPackageData(_ID)) {
        priceItem = package->priceItemID;
        price = package->priceItemCount;
        request = eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODSPACKAGE;
    } else if (const auto material = shopTable->GetShopMaterialData(_ID)) {
        priceItem = material->price_item_ID;
        price = material->price_item_Count;
    } else if (const auto function = shopTable->GetShopFunctionData(_ID)) {
        priceItem = function->price_item_ID;
        price = function->price_item_Count;
        request = eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODSFUNCTION;
    }
    // Unknown goods, boxes and goods without a price cannot be bought here.
    if (priceItem == 0) {
        Finish(false, nullptr);
        return;
    }
    // Payment is judged once, and AskForCash uses the same answer for the colour of the price and
    // for what its button does, so the two agree.
    const bool canPay = CanPay(m_cUserAccountSystem, priceItem, price);
    // Cash goes to the confirmation even when the player is short, since the box shows the price
    // and leads on to the cash alert.
    if (priceItem == kCashItem) {
        AskForCash(_ID, request, price, canPay);
        return;
    }
    if (canPay) {
        Send(_ID, request);
        return;
    }
    // Being short of anything but cash ends in a brief notice. Finish is not called, so no failure
    // box opens and no shop window is told.
    if (m_cUIEventInteractiveSystem) {
        m_cUIEventInteractiveSystem->Send_Event_TextNoti(nullptr, Vector3(0),
                                                         LocalString::Get("AlertPopupBuildingNotEnoughCondition"), 50);
    }
    HidePurchaseIndicator();
}

void GamePurchaseSystem::AskForCash(int shopID, eProtocolID request, int price, bool canPay) {
    const std::string amount = STD::Thound_Format(price);
    const std::string priceText = STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", amount, "</color>");
    const Handle<UISystemPopup> popup = SystemPopupManager::Inst()->ShowSystemPopupUI(
        UISystemPopup::PopupType::NeedCash, LocalString::Get("UIPopupBuyConfirmTitle"),
        LocalString::Get("UIPopupBuyConfirmDesc", LocalString::Get("NameItemNerovaCash"), amount));
    // Without a box there is no hide action to end the purchase, so the indicator comes down here.
    if (!popup) {
        HidePurchaseIndicator();
        return;
    }
    popup->SetCashData(priceText, LocalString::Get("UiCommonYes"));
    // Whichever way the box closes without a request, the purchase has ended. The cash alert waits for the box to
    // go, as it would otherwise take the box's place and be closed with it.
    enum class Outcome { Dismissed, Sent, Short };
    // Both callbacks run after this method has returned, so the outcome lives in a shared object
    // that each of them holds. The click writes it and the hide action reads it.
    const auto outcome = MakeRef<Outcome>(Outcome::Dismissed);
    popup->SetOnClickButtonAction({this, [this, shopID, request, canPay, outcome](UISystemPopup::ButtonType button) {
                                       // Any other button leaves the outcome at Dismissed, and the
                                       // hide action then ends the purchase.
                                       if (button != UISystemPopup::ButtonType::Cash) return;
                                       if (!canPay) {
                                           *outcome = Outcome::Short;
                                           return;
                                       }
                                       *outcome = Outcome::Sent;
                                       // From here Send, the reply or the packet's failure action
                                       // takes the indicator down, which is why the hide action
                                       // leaves it alone once the outcome is Sent.
                                       Send(shopID, request);
                                   }});
    popup->AddHideAction({this, [this, outcome](Handle<PopupUI>) {
                              // Confirming without enough cash leads to the alert. If the account
                              // system has gone by then, the test fails and the next branch still
                              // takes the indicator down, because Short is not Sent.
                              if (*outcome == Outcome::Short && m_cUserAccountSystem) {
                                  // The alert takes the indicator down when it closes.
                                  m_cUserAccountSystem->ShowAssetAlertPopup(eItemType::NerovaCash);
                              } else if (*outcome != Outcome::Sent) {
                                  HidePurchaseIndicator();
                              }
                          }});
}

void GamePurchaseSystem::Send(int shopID, eProtocolID request) {
    Ref<GameNetSendPacket> packet;
    switch (request) {
        case eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODSPACKAGE:
            packet = QueuePacket<BillingPackageGoodsSendPacket>(shopID);
            break;
        case eProtocolID::PROTOCOL_REQ_STOREINGAMEGOODSFUNCTION:
            packet = QueuePacket<BillingIngameGoodsFunctionSendPacket>(shopID);
            break;
        default:
            packet = QueuePacket<BillingIngameGoodsSendPacket>(shopID);
            break;
    }
    // With no packet there will be neither a reply nor a failure action, so this is the last
    // chance to take the indicator down.
    if (!packet) {
        Checker::Assert(false);
        HidePurchaseIndicator();
        return;
    }
    // A refused purchase never reaches the listener, so the indicator comes down here.
    packet->failureAction = {this, [] { HidePurchaseIndicator(); }};
}

// The account is updated before Finish, so whoever hears the outcome already reads the new totals,
// stock and purchase counts.
void GamePurchaseSystem::OnMaterial(const BillingIngameGoodsRecvPacket& reply) {
    SetTotals(m_cUserAccountSystem, reply);
    SetStoredItems(m_cUserAccountSystem, reply.updatedItem);
    if (reply.productCount) UserAccount()->SetShopNetData(*reply.productCount);
    HidePurchaseIndicator();
    Finish(true, nullptr);
}

void GamePurchaseSystem::OnFunction(const BillingIngameGoodsFunctionRecvPacket& reply) {
    HidePurchaseIndicator();
    SetTotals(m_cUserAccountSystem, reply);
    // Goods that also grant items would otherwise leave their counts stale.
    SetStoredItems(m_cUserAccountSystem, reply.updatedItem);
    UserAccount()->StoreBuffs(reply.buffInfos);
    if (reply.productCount) UserAccount()->SetShopNetData(*reply.productCount);
    // Only packages gather a result list. Here null tells the listener, or the result box, that
    // there is nothing to itemise.
    Finish(true, nullptr);
}

void GamePurchaseSystem::OnPackage(const BillingPackageGoodsRecvPacket& reply) {
    if (!shopTable) shopTable = Framework::GetTable<Shop_Table>();
    // The reply names its goods only through productCount. Without it the id becomes 0, and the
    // lookup and the calls below run with that.
    const int shopID = reply.productCount ? reply.productCount->shopid() : 0;
    const auto package = shopTable->GetShopPackageData(shopID);
    Ref<ResultData> data;
    // Results are gathered only for a package with a nonzero show_Location. Since data exists only
    // when package does, the code below can dereference package wherever it has tested data.
    if (package && package->show_Location != 0) data = MakeRef<ResultData>();
    if (data) {
        const Ref<AccountModel> account = UserAccount();
        // Each new total is paired with the account's old value, so this has to run before
        // SetTotals overwrites the old ones.
        const std::pair<int, int> totals[] = {{reply.life, account->userLife},
                                              {reply.nerovaCash, account->userCash},
                                              {reply.AO, account->userNerovaOrganic},
                                              {reply.coral, account->userCoral},
                                              {reply.seaweed, account->userSeaweeds}};
        // The item ids of the totals above, matched by position: a currency added to one array
        // needs its entry at the same place in the other.
        const int currencies[] = {1, 2, 4, 5, 6};
        for (size_t i = 0; i < std::size(totals); ++i) {
            // Growth decides whether a currency is listed, but the number shown is the package's
            // own. If cash goes from 300 to 800, it is listed with the package's count for item 2
            // and not with the difference of 500.
            if (totals[i].first > totals[i].second) {
                (*data)[kItemKind][currencies[i]] = RewardCountOf(*package, currencies[i]);
            }
        }
    }
    for (const Protocol::Item2& item : reply.updatedItem) {
        // The stored count must be read before the line below replaces it. With 4 in storage, a
        // stack of 7 is listed as a gain, while a stack of 4 or less is just stored.
        if (data && item.stack() > UserHouse()->GetStoredProductCount(item.itemid())) {
            (*data)[kItemKind][item.itemid()] = RewardCountOf(*package, item.itemid());
        }
        UserHouse()->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    SetTotals(m_cUserAccountSystem, reply);
    if (reply.productCount) UserAccount()->SetShopNetData(*reply.productCount);
    MarkPassPremiumBought(shopID);
    if (m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem->Send_Event_OnShopFixedItemCheck(shopID);
    UserAccount()->StoreBuffs(reply.buffInfo);
    // The buff bar is redrawn after StoreBuffs so that it can show the new buffs. The page or its
    // bar may be absent, and then the stored data is all that changes.
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto bar = page->GetUserDataWindow()) bar->UpdateUIBuff();
    }
    HidePurchaseIndicator();
    Finish(true, data);
}

void GamePurchaseSystem::Finish(bool bought, const Ref<ResultData>& data) {
    // The end of every purchase, the refused ones too.
    HidePurchaseIndicator();
    // If a shop window is found but there is no bus to reach it, the result box is used instead,
    // so the player still sees the outcome.
    if (checkCashPopups() && m_cUIEventInteractiveSystem) {
        m_cUIEventInteractiveSystem->Send_Event_OnBuyCashShopItem(bought, data);
    } else {
        ShopResultPopup(bought, data);
    }
}

bool GamePurchaseSystem::checkCashPopups() {
    for (const char* name : kShopWindows) {
        if (FindWindow(name)) return true;
    }
    return false;
}

void GamePurchaseSystem::ShopResultPopup(bool isSucess, const Ref<ResultData>& sendResultData) {
    const auto manager = SystemPopupManager::Inst();
    if (!manager) return;
    const std::string body = LocalString::Get(isSucess ? "UiPopupBuySuccessDesc" : "UiPopupBuyFailDesc");
    const int image = isSucess ? kSuccessImage : kFailureImage;
    const auto type = UISystemPopup::PopupType::OneButton;
    // When a system box is already up, an additional one is opened, so that the box in use is not
    // replaced.
    const Handle<UISystemPopup> popup = manager->isActiveSystemPopup()
                                            ? manager->ShoSystemPopupUIAdditional(type, "", body, "", image, "")
                                            : manager->ShowSystemPopupUI(type, "", body, "", image, "");
    // Without results there is nothing to show after the box, so no hide action is attached.
    if (!popup || !sendResultData) return;
    // The payload may be reused by the time that the box hides, so the box keeps its own copy.
    const auto copy = MakeRef<ResultData>(*sendResultData);
    popup->AddHideAction({popup, [copy](Handle<PopupUI>) {
                              // The item window follows only when the results hold at least one
                              // recipe piece. The key is tested first, so Get is asked just for a
                              // kind that is present.
                              if (!copy->ContainsKey(kPieceKind) || copy->Get(kPieceKind).count() == 0) return;
                              ShowItemResults(*copy, eResultOpenType::Recipe);
                          }});
}

void GamePurchaseSystem::ShowItemResults(const ResultData& results, eResultOpenType type) {
    // Regroups the counts under typed kinds for the window: an Item entry with id 5 and count 3
    // becomes count 3 for id 5 under eItemResult::Item.
    RewardMap rewards;
    for (const auto& [kind, counts] : results) {
        for (const auto& [id, count] : counts) rewards.Get(static_cast<eItemResult>(kind))[id] = count;
    }
    // The window gets its own copy of the map, as the local one ends with this call.
    ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(rewards), type});
}

}  // namespace Game
