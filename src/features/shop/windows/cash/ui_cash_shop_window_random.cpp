// The random shop's tab of the cash shop: the server's offers, their redraw for cash and their renewal on time.
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/windows/result/reward_result.h"
#include "features/shop/models/random_shop_data_model.h"
#include "features/shop/tables/shop_table.h"
#include "features/shop/windows/cash/ui_cash_shop_window.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/shop_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

// The wait, counted from the closing of the renewal notice, before the reset button can be used
// again.
constexpr float kResetButtonDelay = 5;

Ref<RandomShopDataModel> RandomShop() {
    return UserDB()->m_cRandomShopDataModel;
}

// Replaces the model's offers with those of a list or reset reply, which share these fields.
// ClearAll must come first, or it would take the new offers away with the old.
template <class Reply>
void Refill(const Reply& reply) {
    const auto model = RandomShop();
    model->ClearAll();
    model->SetResetCnt(reply.resetcount());
    model->SetResetRemainTime(reply.resettime());
    for (const auto& product : reply.products()) model->Add(MakeRef<RandomShopProduct>(product));
}

// The reply carries the new totals, not changes, so they replace the account's values.
template <class Reply>
void SetTotals(const Reply& reply) {
    const auto accounts = UserAccountSys();
    accounts->SetUserLife(reply.life());
    accounts->SetUserCash(reply.nerovacash());
    accounts->SetUserAO(reply.ao());
    accounts->SetUserCoral(reply.coral());
    accounts->SetUserSeaweed(reply.seaweed());
}

void UpdateUserData() {
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto bar = page->GetUserDataWindow()) bar->UpdateUserDataUI();
    }
}

// White when the player can pay, pink when not: an amount of 50 that is out of reach gives
// "<#ff99bc>50</color>".
std::string Coloured(bool canPay, int amount) {
    return STD::Format("{0}{1}{2}", canPay ? "<#FFFFFF>" : "<#ff99bc>", STD::Thound_Format(amount), "</color>");
}

}  // namespace

// The answer comes back through OnEventNet_Result to OnRandomList, which refills the model and
// redraws.
void UICashShopWindow::ReqRandomShopList() {
    if (!QueuePacket<RandomShopListSendPacket>()) Checker::Assert(false);
}

void UICashShopWindow::ReqRandomShopReset() {
    if (!QueuePacket<RandomShopResetSendPacket>()) Checker::Assert(false);
}

// The button and its dark cover are switched together, here and in DisableRandomShopResetBtn, so
// the look matches the state.
void UICashShopWindow::EnableRandomShopResetBtn() {
    if (!m_btnResetRandomShop) return;
    m_btnResetRandomShop->SetEnable(true);
    if (const auto cover = m_btnResetRandomShop->GetNode()->FindDescendant("DisableCover")) cover->SetActive(false);
}

void UICashShopWindow::DisableRandomShopResetBtn() {
    if (!m_btnResetRandomShop) return;
    m_btnResetRandomShop->SetEnable(false);
    if (const auto cover = m_btnResetRandomShop->GetNode()->FindDescendant("DisableCover")) cover->SetActive(true);
}

void UICashShopWindow::SetRandomProductData() {
    const auto model = RandomShop();
    const auto shop = Framework::GetTable<Shop_Table>();
    // Costs are listed by the number of the reset, so the next one is looked up: after two resets,
    // row 3. No row means that no further reset is offered, and a text takes the place of the
    // cost.
    const auto cost = shop->GetShopResetCostData(model->m_nResetCnt + 1);
    // The old timer is stopped first, so that a single one runs however often the tab is redrawn.
    // The new one reads the renewal time now in the model.
    StopRoutine(m_AutoReset);
    m_AutoReset = StartRoutine(AutoResetTimer());
    if (cost) {
        m_txtResetCost->SetText(Coloured(UserAccountSys()->CheckAssets(eItemType::NerovaCash, cost->Cost), cost->Cost));
    } else {
        m_txtResetCost->SetText(LocalString::Get("UICommonFailReset"));
    }
    UpdateMoneyBar();

    randomShopData.clear();
    const auto items = Framework::GetTable<Items_Table>();
    for (const Ref<RandomShopProduct>& product : model->m_lstRandomShopProduct) {
        const auto row = shop->GetShopItemListData(product->m_nID);
        if (!row) continue;
        // The offer names its price and amount by position in the row's lists. A negative index
        // turns into a huge size_t, so the upper bound check below rejects it too, and the offer
        // is skipped.
        const size_t goods = static_cast<size_t>(product->m_nGoodsIdx);
        const size_t count = static_cast<size_t>(product->m_nCountIdx);
        if (goods >= row->Price_IDs.size() || goods >= row->Price_Costs.size() || count >= row->Sell_Counts.size()) {
            continue;
        }
        PublicShopData entry;
        entry.m_eCashShopTab = Define_UI::eCashShopTab::Random;
        entry.ID = row->ID;
        entry.title = LocalString::Get(row->Product_Name);
        entry.productID = row->Reward_Item_ID;
        entry.productIconID = row->Resource_Icon;
        // The cost is per piece, so 250 for a count of 4 shows 1000 in all. Widening before
        // multiplying matters: 300,000 times 10,000 is 3,000,000,000, more than a 32-bit int
        // holds.
        entry.price = STD::Thound_Format(int64_t{row->Price_Costs[goods]} * row->Sell_Counts[count]);
        if (const auto price = items->GetData(row->Price_IDs[goods])) entry.purchaseIconID = price->iconID;
        // In this tab buyCount is the number of pieces in the offer, not the purchases made so
        // far.
        entry.buyCount = row->Sell_Counts[count];
        randomShopData.push_back(entry);
    }
    // As in the other tabs, an empty result leaves the list as it was. The offers are not sorted;
    // they keep the model's order.
    if (randomShopData.empty() || !m_cRandomScroll) return;
    m_cRandomScroll->ClearCells();
    m_cRandomScroll->SetItems(randomShopData);
    m_cRandomScroll->SetTotalCount(static_cast<int>(randomShopData.size()));
    m_cRandomScroll->RefillCells();
}

void UICashShopWindow::OnClickBtnReset() {
    const auto cost = Framework::GetTable<Shop_Table>()->GetShopResetCostData(RandomShop()->m_nResetCnt + 1);
    if (!cost) {
        UIBus()->Send_Event_TextNoti(nullptr, Vector3(0), LocalString::Get("AlertDescNotEnoughResetCount"), 30);
        return;
    }
    // Decided when the box opens and used for both the colour and the button. The box appears even
    // if the player cannot pay.
    const bool canPay = UserAccountSys()->CheckAssets(eItemType::NerovaCash, cost->Cost);
    const auto popup = SystemPopupManager::Inst()->ShowSystemPopupUI(
        UISystemPopup::PopupType::NeedCash, LocalString::Get("UIPopupResetConfirmTitle"),
        LocalString::Get("UIPopupBuyConfirmDesc", LocalString::Get("NameItemNerovaCash"),
                         STD::Thound_Format(cost->Cost)));
    if (!popup) return;
    popup->SetCashData(Coloured(canPay, cost->Cost), LocalString::Get("UiCommonYes"));
    // Shared by the two callbacks below, which run after this function has returned: the button
    // notes the shortage and the hide action acts on it.
    const auto isShort = MakeRef<bool>(false);
    popup->SetOnClickButtonAction({this, [this, canPay, isShort](UISystemPopup::ButtonType button) {
                                       if (button != UISystemPopup::ButtonType::Cash) return;
                                       if (canPay) {
                                           ReqRandomShopReset();
                                       } else {
                                           *isShort = true;
                                       }
                                   }});
    // The alert would take the box's place and go with it, so it waits until the box has gone.
    popup->AddHideAction({this, [isShort](Handle<PopupUI>) {
                              if (*isShort) UserAccountSys()->ShowAssetAlertPopup(eItemType::NerovaCash);
                          }});
}

void UICashShopWindow::OnRandomList(const Ref<RandomShopListRecvPacket>& reply) {
    if (!reply->netResponse) return;
    Refill(*reply->netResponse);
    SetRandomProductData();
}

void UICashShopWindow::OnRandomReset(const Ref<RandomShopResetRecvPacket>& reply) {
    if (!reply->netResponse) return;
    // The totals go in before the redraw, as SetRandomProductData colours the next cost and fills
    // the money bar from them.
    SetTotals(*reply->netResponse);
    Refill(*reply->netResponse);
    SetRandomProductData();
    UpdateUserData();
    SystemPopupManager::Inst()->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, "",
                                                  LocalString::Get("UIPopupResetSuccess"));
}

void UICashShopWindow::OnRandomBuy(const Ref<RandomShopBuyRecvPacket>& reply) {
    if (!reply->netResponse) return;
    const auto& message = *reply->netResponse;
    SetTotals(message);
    auto results = MakeRef<UIEventPayloads::ItemResults>();
    if (message.has_recipes() && message.recipes().recipeid() > 0) {
        const int recipe = message.recipes().recipeid();
        const int count = message.recipes().count();
        // The reply's count is the recipe's new total, which is what the house model stores; the result window
        // takes the pieces gained, as it fills the recipe's gauge from what was held before.
        const int held = UserHouse()->getRecipeCount(recipe);
        UserHouse()->Add_Recipe(recipe, count, true);
        const auto row = Framework::GetTable<FishRecipeTable>()->GetData(recipe);
        // A recipe is reported only once its pieces are complete. With 7 held, a new total of 10
        // and 10 needed, the result says 3 gained; with a new total of 9 nothing is reported and
        // the event below carries null.
        if (row && UserHouse()->getRecipeCount(recipe) >= row->pieceCount) {
            (*results)[static_cast<int>(eItemResult::RecipePiece)][recipe] = count - held;
        }
    }
    UIBus()->Send_Event_OnBuyCashShopItem(true, results->count() > 0 ? results : nullptr);
    for (const Protocol::Item2& item : message.items())
        UserHouse()->Set_Storage_Item_Count(item.itemid(), item.stack());
    // The model is changed before the redraw, so the list shows the offer's new state.
    RandomShop()->BuyComplete(reply->m_nProductID);
    SetRandomProductData();
    UpdateUserData();
}

// Counts down to the renewal, once a frame, and ends after a single round. The reply to its
// request leads back to SetRandomProductData, which starts the next timer.
Routine UICashShopWindow::AutoResetTimer() {
    const auto clock = UserDB()->environmentModel;
    // Despite its name, m_lResetRemainTime is a point in time on the clock's scale; the time left
    // is what remains after taking away the current tick.
    int64_t remaining = RandomShop()->m_lResetRemainTime - clock->Get_CurrTick();
    while (true) {
        if (remaining <= 0) {
            // With the tab in view the player is told first, and the new list is requested when
            // the notice closes. On any other tab the request goes out silently.
            if (TabName() == "Tap_Random") {
                const auto popup = SystemPopupManager::Inst()->ShowSystemPopupUI(
                    UISystemPopup::PopupType::OneButton, "", LocalString::Get("UIPopupResetSuccess"));
                if (popup) {
                    popup->AddHideAction({this, [this](Handle<PopupUI>) {
                                              ReqRandomShopList();
                                              CallLater(kResetButtonDelay,
                                                        {this, &UICashShopWindow::EnableRandomShopResetBtn});
                                          }});
                }
            } else {
                ReqRandomShopList();
            }
            co_return;
        }
        m_txtAutoResetTime->SetText(
            LocalString::Get("UICommonAutoTimeReset", DateTimeUtil::ConvertSecToRemainingTime2(remaining, 2)));
        remaining = RandomShop()->m_lResetRemainTime - clock->Get_CurrTick();
        // Ticks are ten millionths of a second, so a frame of 0.03125 s makes 312,500.
        const auto frameTicks = static_cast<int64_t>(Time::DeltaTime() * 10'000'000.0);
        // Locks the button when what is left would run out within about a frame, so a paid reset
        // is not started just as the free renewal falls due.
        if (remaining <= frameTicks) DisableRandomShopResetBtn();
        co_await NextFrame();
    }
}

}  // namespace Game
