// The account system's life cycle, the currency setters, the asset checks and reward results.
#include "data/account/user_account_system.h"

#include <array>

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/game_define.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "features/production/entities/production/second_production_system.h"
#include "features/production/models/reward_deco_info.h"
#include "features/production/windows/result/reward_result.h"
#include "features/quests/systems/achievement_system.h"
#include "features/quests/systems/quest_system.h"
#include "features/shop/windows/cash/ui_cash_shop_window.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/entity/object_entity.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "platform/core/screen.h"
#include "protocol/messages/Buff.pb.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/Item2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/text/local_string.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_confirm_window.h"

namespace Game {

// One row for each balance: how SetCurrency reads it, stores it and tells the rest of the game
// about it. A new currency needs a row in CurrencyOf, and a case in SetCurrency's quest switch if
// it counts for quests.
struct UserAccountSystem::Currency {
    // The old balance is read through this pointer, and a local change is also written through it,
    // past the setter below.
    int AccountModel::* total;
    // Used only for totals that come from the server.
    void (AccountModel::*store)(int);
    eLocalCategory category;
    int itemID;
    // Sent when the total did not fall and no icon position was given.
    Define_UI::eMenu refresh;
    // False for cash, which has no case in the quest switch of SetCurrency.
    bool countsForQuests;
    // Empty for cash and AO, whose gains reach no achievement.
    std::optional<eAchievementType> achievement;
};

namespace {

// These ids serve twice: they travel with the flying icon's event, and they are the keys under
// which ShowResultPopup lists currency gains among the items.
constexpr int kLifeItem = 1;
constexpr int kCashItem = 2;
constexpr int kAOItem = 4;
constexpr int kCoralItem = 5;
constexpr int kSeaweedItem = 6;
constexpr int kCashShopSprite = 2022;
// Set as the limit of six totals in Initialize; it fits a 32-bit int, whose maximum is
// 2,147,483,647.
constexpr int kDisplayLimit = 999'999'999;
constexpr int kCashShopTab = 1;
constexpr float kNoticeFontSize = 50;

// The bus takes positions with a depth, so a screen position gets depth 0.
Vector3 At(const Vector2& pos) {
    return {pos.x, pos.y, 0};
}

}  // namespace

Handle<UserAccountSystem> UserAccountSys() {
    return Framework::GetGameSystem<UserAccountSystem>();
}

Vector2 ScreenCentre() {
    // The halves are taken in whole pixels before the conversion: a width of 1081 gives 540, not
    // 540.5.
    return {static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)};
}

// Life cycle

void UserAccountSystem::Initialize() {
    expLevelTable = Framework::RequireTable<ExpLevelTable>();
    // Level 1 is the fallback row, kept when the table has none for the account's own level
    // further down.
    expLevelData = expLevelTable->GetExpLevelData(1);
    userDB = UserDB();
    netConfigSys = Framework::GetConfiguration<GameNetworkConfig>();
    gameNetSystem = GameNetworkSystem::Get();
    const Ref<AccountModel> account = userDB->account;
    // These values have to be in place before the level row is looked up, so that edit mode gets
    // the row of level 100.
    if (ModeConfigurationSystem::IsEditMode()) {
        account->SetAccountID(AccountID("EditModeTester"));
        account->SetUserLevel(100);
        account->SetUserLife(10'000'000);
        account->SetUserCash(1'000);
    }
    account->SetUserLifeLimit(kDisplayLimit);
    account->SetUserCashLimit(kDisplayLimit);
    account->SetUserOrganiLimit(kDisplayLimit);
    account->SetUserSeaweedLimit(kDisplayLimit);
    account->SetUserCoralLimit(kDisplayLimit);
    account->SetUserDecoPointLimit(kDisplayLimit);
    // Without a row for the level, expLevelData stays on level 1 and the account's level-up
    // experience is left as it was.
    if (const auto row = expLevelTable->GetExpLevelData(account->userLv)) {
        expLevelData = row;
        account->SetUserLevelupExp(row->exp);
    }
    account->SetUserPopulation(0);
    SetStorageLevel(userDB->userHouseModel->GetStorageLevel());
    SetActiveTriggerBannerData();
    // The listeners go in before the item list is requested, so that its reply finds them.
    // gameNetSystem must be set by then, because _OnAddEventListener copies it into netSystem.
    _AddEventListener();
    // Without a network configuration the game counts as offline and nothing is requested.
    if (netConfigSys && netConfigSys->NetWorkUse()) NetSend_ItemList();
    StartRoutine(RefreshAdDailyResetTimer(), "RefreshAdDailyResetTimer");
}

// Each listener added here needs its counterpart in _OnRemoveEventListener, with the same object
// and method.
void UserAccountSystem::_OnAddEventListener() {
    uiInteractiveSystem = UIBus();
    gameUserInputSystem = InputHub();
    UIEvents()->Event_UIItemGetEvent.Add(this, &UserAccountSystem::OnItemGetEvent);
    UIEvents()->Event_OnAddProductionQueue.Add(this, &UserAccountSystem::OnAddProductionQueue);
    UIEvents()->Event_OnCheckSkip.Add(this, &UserAccountSystem::OnCheckSkip);
    netSystem = gameNetSystem;
    AddReplyListeners();
}

void UserAccountSystem::_OnRemoveEventListener() {
    UIEvents()->Event_UIItemGetEvent.Remove(this, &UserAccountSystem::OnItemGetEvent);
    UIEvents()->Event_OnAddProductionQueue.Remove(this, &UserAccountSystem::OnAddProductionQueue);
    UIEvents()->Event_OnCheckSkip.Remove(this, &UserAccountSystem::OnCheckSkip);
    RemoveReplyListeners();
}

// Currencies

const UserAccountSystem::Currency& UserAccountSystem::CurrencyOf(eBalance balance) {
    // The rows are found by position, so their order must follow the values of eBalance. The table
    // is built once, on the first call, and the references handed out stay valid.
    static const std::array<Currency, 5> currencies{{
        {&AccountModel::userLife, &AccountModel::SetUserLife, eLocalCategory::Life, kLifeItem,
         Define_UI::eMenu::UpdateLifeData, true, eAchievementType::Product_Life},
        {&AccountModel::userCash, &AccountModel::SetUserCash, eLocalCategory::NerovaCash, kCashItem,
         Define_UI::eMenu::UpdateCashData, false, std::nullopt},
        {&AccountModel::userNerovaOrganic, &AccountModel::SetUserAO, eLocalCategory::AO, kAOItem,
         Define_UI::eMenu::UpdateAOData, true, std::nullopt},
        {&AccountModel::userCoral, &AccountModel::SetUserCoral, eLocalCategory::Coral, kCoralItem,
         Define_UI::eMenu::UpdateCoralData, true, eAchievementType::Product_Coral},
        {&AccountModel::userSeaweeds, &AccountModel::SetUserSeaweed, eLocalCategory::Seaweeds, kSeaweedItem,
         Define_UI::eMenu::UpdateSeaweedsData, true, eAchievementType::Product_Seaweed},
    }};
    // A balance without a row makes at() throw std::out_of_range instead of reading past the
    // table.
    return currencies.at(static_cast<size_t>(balance));
}

void UserAccountSystem::SetUserLife(int nTotalCnt, ScreenPos pos) {
    SetCurrency(eBalance::Life, nTotalCnt, true, pos, {}, {});
}

void UserAccountSystem::SetUserCash(int nTotalCnt, ScreenPos pos) {
    SetCurrency(eBalance::Cash, nTotalCnt, true, pos, {}, {});
}

void UserAccountSystem::SetUserAO(int nTotalCnt, ScreenPos pos, const std::string& iconDesc) {
    SetCurrency(eBalance::AO, nTotalCnt, true, pos, iconDesc, {});
}

// The callback travels with the flying icon's event only. If the total does not rise, no position
// is given or there is no bus, it is dropped without being called.
void UserAccountSystem::SetUserCoral(int nTotalCnt, ScreenPos pos, Action<> callback) {
    SetCurrency(eBalance::Coral, nTotalCnt, true, pos, {}, std::move(callback));
}

void UserAccountSystem::SetUserSeaweed(int nTotalCnt, ScreenPos pos) {
    SetCurrency(eBalance::Seaweed, nTotalCnt, true, pos, {}, {});
}

// Turns a change into a total, so that SetCurrency can treat both alike: a balance of 100 and a
// change of 30 give a total of 130, from which it works out the 30 again. The result is marked as
// not from the server.
void UserAccountSystem::AddToBalance(eBalance currency, int change, ScreenPos pos, const std::string& iconDesc) {
    SetCurrency(currency, userDB->account.Get()->*CurrencyOf(currency).total + change, false, pos, iconDesc, {});
}

// Every currency change in this class ends here. The difference from the stored balance decides
// what is announced: 500 going to 620 is a gain of 120 for quests, achievements and the icon,
// while 500 going to 450 sends only the change of -50 and the HUD event.
void UserAccountSystem::SetCurrency(eBalance balance, int total, bool fromServer, ScreenPos pos,
                                    const std::string& iconDesc, Action<> callback) {
    const Currency& currency = CurrencyOf(balance);
    const Ref<AccountModel> account = userDB->account;
    // Must be taken before the store below, after which old and new total are the same.
    const int difference = total - account.Get()->*currency.total;
    const Handle<UIEventInteractiveSystem>& bus = uiInteractiveSystem;
    if (difference > 0) {
        // Quests and achievements hear of the gain before the total is stored.
        if (currency.countsForQuests) {
            if (const auto quests = Framework::GetGameSystem<QuestSystem>()) {
                // Each quest check has its own method, so the category picks it; a category
                // without a case counts for no quest.
                switch (currency.category) {
                    case eLocalCategory::Life:
                        quests->QuestCheck_LifeAdd(difference);
                        break;
                    case eLocalCategory::AO:
                        quests->QuestCheck_AOAdd(difference);
                        break;
                    case eLocalCategory::Coral:
                        quests->QuestCheck_CoralAdd(difference);
                        break;
                    case eLocalCategory::Seaweeds:
                        quests->QuestCheck_SeaweedAdd(difference);
                        break;
                    default:
                        break;
                }
            }
        }
        if (currency.achievement) {
            if (const auto achievements = AchievementSystem::Get()) {
                achievements->CheckNormal(*currency.achievement, difference);
            }
        }
        // An icon flies only for a gain with a known starting point. The callback goes along with
        // it.
        if (pos && bus) {
            bus->Send_ItemGetEvent(false, currency.category, true, At(*pos), currency.itemID, difference, iconDesc, 0,
                                   callback);
        }
    }
    // A server total goes through the model's setter, while a local change writes the field
    // directly and so does not pass for a total from the server.
    if (fromServer) {
        (account.Get()->*currency.store)(total);
    } else {
        account.Get()->*currency.total = total;
    }
    // The balance is already stored here, so a missing bus costs the display its update but not
    // the account its value.
    if (!bus) return;
    // A loss reports its amount. A gain or an unchanged total without a position asks for a plain
    // refresh. A gain with a position has already sent its icon event, so no refresh is sent
    // beside it.
    if (difference < 0) {
        bus->Send_Event_OnChangeCashValue(difference, currency.category);
    } else if (!pos) {
        bus->Send_UpdateUIEvent(currency.refresh);
    }
    bus->Send_Event_OnUpgradeHud(0);
}

// No positions are passed, so no icons fly; balances that did not fall are simply refreshed.
void UserAccountSystem::SetFiveTotals(int life, int cash, int ao, int coral, int seaweed) {
    SetUserLife(life);
    SetUserCash(cash);
    SetUserAO(ao);
    SetUserCoral(coral);
    SetUserSeaweed(seaweed);
}

// Takes the new total. The gain is shown at once when there is no root page or all of it is open;
// otherwise the deco point button is made visible first and the icon follows later.
void UserAccountSystem::SetDecoPoint(int nTotalCnt) {
    const Ref<AccountModel> account = userDB->account;
    const auto page = UIFieldRootPageWindow::GetInstance();
    if (!page || page->AllOpen()) {
        const int difference = nTotalCnt - account->userDecoPoint;
        if (difference != 0) {
            if (const auto& bus = uiInteractiveSystem) {
                bus->Send_ItemGetEvent(false, eLocalCategory::DecoPoint, true, At(ScreenCentre()), 0, difference);
                bus->Send_Event_OnUpgradeHud(0);
            }
        }
    } else {
        page->SetMainUIBtnVisible(true, {Define_UI::eMainUIBtns::DecoPoint, Define_UI::eMainUIBtns::ExceptAsset});
        StartRoutine(ShowDecoPointLater(nTotalCnt));
    }
    // The store comes last because both branches measure the difference against the old points.
    account->SetUserDecoPoint(nTotalCnt);
}

Routine UserAccountSystem::ShowDecoPointLater(int total) {
    // Taken now, while the model still holds the old points.
    const int difference = total - userDB->account->userDecoPoint;
    // Two frame ends pass between making the button visible and sending the icon towards it.
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (const auto& bus = uiInteractiveSystem) {
        bus->Send_ItemGetEvent(false, eLocalCategory::DecoPoint, true, At(ScreenCentre()), 0, difference);
        bus->Send_Event_OnUpgradeHud(0);
    }
}

// Stored items

void UserAccountSystem::SetStoredItemCount(int _TID, int _count, bool fromServer) {
    userDB->userHouseModel->Set_Storage_Item_Count(_TID, _count, fromServer);
    if (const auto& bus = uiInteractiveSystem) bus->Send_Event_OnUpgradeHud(0);
}

void UserAccountSystem::AddStoredProduct(int _TID, int _count) {
    userDB->userHouseModel->AddStoredProduct(_TID, _count);
    if (const auto& bus = uiInteractiveSystem) bus->Send_Event_OnUpgradeHud(0);
}

// Passes on whether the house model could remove the items. Unlike AddStoredProduct it sends no
// HUD event.
bool UserAccountSystem::UseStoredProduct(int _TID, int _count) {
    return userDB->userHouseModel->RemoveStoredProduct(_TID, _count);
}

// Online, only the request goes out and the stock is not touched here; offline, the items are
// removed at once.
void UserAccountSystem::SellStoredProduct(int _TID, int _count) {
    if (netConfigSys && netConfigSys->NetWorkUse()) {
        NetSend_SellItem(_TID, _count);
    } else {
        userDB->userHouseModel->RemoveStoredProduct(_TID, _count);
    }
}

int UserAccountSystem::GetStoredProductCount(int _TID) const {
    return userDB->userHouseModel->GetStoredProductCount(_TID);
}

int UserAccountSystem::GetAdSkipTicketCount() const {
    const auto items = Framework::RequireTable<Items_Table>();
    const auto ticket = items->GetAdSkipTicketData();
    // A table without a ticket row counts as having no tickets, so HasAdSkipTicket is false then.
    return ticket ? GetStoredProductCount(ticket->id) : 0;
}

// Checks

int UserAccountSystem::GetAssets(eItemType type) const {
    const Ref<AccountModel> account = userDB->account;
    switch (type) {
        case eItemType::Life:
            return account->userLife;
        case eItemType::NerovaCash:
            return account->userCash;
        case eItemType::Exp:
            return account->userExp;
        case eItemType::AO:
            return account->userNerovaOrganic;
        case eItemType::Coral:
            return account->userCoral;
        case eItemType::Seaweed:
            return account->userSeaweeds;
        default:
            // A kind that is not held as an account total reads as 0, the same as an empty
            // balance.
            return 0;
    }
}

// The five currencies are compared with the account's totals, and _TID is ignored for them. Any
// other kind, Exp included, is looked up in the storage.
bool UserAccountSystem::CheckAssets(int _itemType, int _count, bool _showPopup, int _TID) {
    const auto type = static_cast<eItemType>(_itemType);
    switch (type) {
        case eItemType::Life:
        case eItemType::NerovaCash:
        case eItemType::AO:
        case eItemType::Coral:
        case eItemType::Seaweed: {
            // A price equal to the balance can be paid: 150 coral against a cost of 150 leaves 0
            // and passes, 120 leaves -30 and fails.
            const bool enough = GetAssets(type) - _count >= 0;
            if (!enough && _showPopup) ShowAssetAlertPopup(type);
            return enough;
        }
        default:
            break;
    }
    // Here the kind is itself the item id: CheckAssets(37, 2) asks whether two of item 37 are in
    // stock.
    if (_TID == 0) return CheckStockCount(_itemType, _count, _showPopup);
    const bool enough = CheckStockCount(_TID, _count, false);
    if (!enough && _showPopup) ShowAssetAlertPopup(type);
    return enough;
}

// The popup flag affects only the warning; the answer is the same with or without it.
bool UserAccountSystem::CheckStockCount(int _TID, int _count, bool _showPopup) {
    const bool enough = userDB->userHouseModel->CheckStockCount(_TID, _count);
    if (!enough && _showPopup) {
        if (gameUserInputSystem) gameUserInputSystem->Send_MenuBtnEvent(Define_UI::eMenu::Warning_Notenought_Item);
    }
    return enough;
}

// The answer is settled before the window opens and does not wait for the player's choice, so a
// caller that gets false has to stop even if the player then goes to the storage.
bool UserAccountSystem::CheckStoreSpace(bool _showPopup, bool _ableAdditional, int _itemID, int _itemCount) {
    const bool room = userDB->userHouseModel->CheckStoreSpace(_ableAdditional, _itemID, _itemCount);
    if (room || !_showPopup) return room;
    const auto goToStorage = Action<>(this, [this] {
        if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupCloseWithoutParam("UIConfirmWindow");
        if (gameUserInputSystem) gameUserInputSystem->Send_MenuBtnEvent(Define_UI::eMenu::Storage);
    });
    if (const auto confirm = ShowWindow<UIConfirmWindow>()) {
        confirm->SetText(LocalString::Get("UiPopStorageFullErrorTitle"), LocalString::Get("UiPopStorageFullErrorDesc"));
        // The first action leads to the storage and the last only closes the window; the two
        // between are left empty.
        confirm->SetButtonAction({goToStorage, {}, {}, UIConfirmWindow::JustClose()});
    }
    return room;
}

// Life and cash open a system popup with a link to the shop, the other three currencies show a
// short text notice, and any other kind shows nothing.
void UserAccountSystem::ShowAssetAlertPopup(eItemType _type) {
    switch (_type) {
        case eItemType::Life:
        case eItemType::NerovaCash: {
            const auto items = Framework::RequireTable<Items_Table>();
            // The kind's number is also its row id in the items table. A missing row leaves the
            // name empty and the popup still opens.
            const auto row = items->GetData(static_cast<int>(_type));
            const std::string name = row ? LocalString::Get(row->nameCode) : std::string();
            const std::string title = LocalString::Get("UIPopupNotEnoughPriceTitle", name);
            const std::string body = LocalString::Get("UIPopupNotEnoughPriceDesc", name);
            const std::string extra = LocalString::Get("UIPopupLinkDesc", name);
            const auto manager = SystemPopupManager::Inst();
            if (!manager) return;
            const std::string close = LocalString::Get("UiCommonClose");
            // The system popups are not among the ordinary windows, so an open one is asked of their own manager.
            const Handle<UISystemPopup> popup =
                manager->GetPopup("UISystemPopup")
                    ? manager->ShoSystemPopupUIAdditional(UISystemPopup::PopupType::OneButton, title, body, close)
                    : manager->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, title, body, close);
            if (!popup) return;
            const auto openShop = Action<>(this, [] {
                // An open shop only changes its tab. Otherwise the open popups are closed first
                // and the shop starts on that tab through its opening values.
                if (const auto shop = FindWindow<UICashShopWindow>()) {
                    shop->ChangeToggle(kCashShopTab);
                    return;
                }
                if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
                ShowWindow("UICashShopWindow", {kCashShopTab});
            });
            popup->SetNaviButtonAction({kCashShopSprite}, {LocalString::Get("UiShopTapShop")}, {openShop});
            popup->SetExtraDescText(extra);
            popup->AddHideAction({this, &UserAccountSystem::SystemPopupHideAction});
            return;
        }
        case eItemType::AO:
        case eItemType::Coral:
        case eItemType::Seaweed: {
            const char* key = _type == eItemType::AO      ? "AlertDescNotEnoughAO"
                              : _type == eItemType::Coral ? "AlertDescNotEnoughCoral"
                                                          : "AlertDescNotEnoughSeaweed";
            if (const auto& bus = uiInteractiveSystem)
                bus->Send_Event_TextNoti({}, {0, 10, 0}, LocalString::Get(key), kNoticeFontSize);
            return;
        }
        default:
            return;
    }
}

// Ends the purchase indicator if it is still showing when the popup closes, then takes itself off
// the popup so that it does not run again at a later hide. The object and method must match those
// given to AddHideAction.
void UserAccountSystem::SystemPopupHideAction(const Handle<PopupUI>& ui) {
    if (const auto loading = LoadingManager::Instance(); loading && loading->isIndicator("PurechaseStart")) {
        loading->HideIndicator("PurechaseStart");
    }
    if (ui) ui->RemoveHideAction({this, &UserAccountSystem::SystemPopupHideAction});
}

// Reward results

void UserAccountSystem::ShowResultPopup(int nLife, int nNerovaCash, int nAO, int nCoral, int nSeaweed,
                                        const std::vector<Protocol::Item2>* lstItems,
                                        const std::vector<Protocol::FishRecipe>* lstFishRecipes,
                                        eResultOpenType eOpenType, Action<Handle<PopupUI>> OnHide, ScreenPos pos,
                                        const Ref<RewardDecoInfo>& cRewardDecoInfo) {
    // Gains are collected here while the totals are applied, and the window opens at the end with
    // the finished map.
    RewardMap result;
    if (const auto flights = Framework::GetGameSystem<UIAnimatedObjectSystem>()) {
        // Stopping the flights would leave a staged level-up unfinished and the screen locked: finish it here.
        const bool stagedLevelUp = manualCallBackRoutine.IsRunning();
        flights->FreeAllActiveObject(true);
        if (stagedLevelUp) {
            // The routine is stopped first, so that it cannot go on after its remaining work has
            // been done here.
            StopRoutine(manualCallBackRoutine);
            LevelUp();
            ManualCallBack();
        }
    }
    const Ref<AccountModel> account = userDB->account;
    auto& items = result.Get(eItemResult::Item);
    // Notes a gain only: 500 going to 620 enters 120, while an equal or lower total leaves no
    // entry in the window.
    const auto noteGain = [&](int itemID, int total, int current) {
        if (total > current) items[itemID] = total - current;
    };
    // Each gain must be noted before its setter runs, because the setter overwrites the balance it
    // is measured against.
    noteGain(kLifeItem, nLife, account->userLife);
    SetUserLife(nLife, pos);
    noteGain(kCashItem, nNerovaCash, account->userCash);
    SetUserCash(nNerovaCash, pos);
    noteGain(kAOItem, nAO, account->userNerovaOrganic);
    SetUserAO(nAO, pos);
    noteGain(kCoralItem, nCoral, account->userCoral);
    SetUserCoral(nCoral, pos);
    noteGain(kSeaweedItem, nSeaweed, account->userSeaweeds);
    SetUserSeaweed(nSeaweed, pos);

    const Ref<User_HouseModel> house = userDB->userHouseModel;
    // A null list means that the reply brought no items; the same holds for the recipes below.
    if (lstItems) {
        const int adTicket = GameConstant(eConstantType::ADTicket_Item_ID);
        for (const Protocol::Item2& item : *lstItems) {
            // Ad tickets are kept out of the window, but their count is still stored below.
            if (item.itemid() != adTicket) {
                // The stack is the new total, not the amount won. With 4 in storage, a stack of 7
                // is a gain of 3; a second entry of 9 for the same id is measured against the 7
                // just stored and adds 2, so the window shows 5.
                const int gain = item.stack() - house->Get_Storage_Item_TIDCount(item.itemid());
                // A repeated id shows the sum of its gains.
                if (gain > 0) items[item.itemid()] += gain;
            }
            house->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }
    if (lstFishRecipes) {
        auto& recipes = result.Get(eItemResult::RecipePiece);
        for (const Protocol::FishRecipe& recipe : *lstFishRecipes) {
            // Unlike an item's stack, this count is the amount won, so it is added as it is.
            recipes[recipe.recipeid()] += recipe.count();
            house->Add_Recipe(recipe.recipeid(), recipe.count(), true);
        }
    }
    if (cRewardDecoInfo) {
        // The window lists the decoration by its table id, with a count of one; its own uid goes
        // to the map data in the next step.
        result.Get(eItemResult::Deco)[cRewardDecoInfo->m_nTID] = 1;
        userDB->user_MapDataModel->UpdateDecoData_ByUID(cRewardDecoInfo->m_nUID, cRewardDecoInfo->m_nTID);
        SetEnvironmentData(Define_UI::eMenu::UpdateBuildingAir, cRewardDecoInfo->m_nTotalBuildingAir, false);
        SetEnvironmentData(Define_UI::eMenu::UpdateBuildingClean, cRewardDecoInfo->m_nTotalBuildingClean, false);
        SetDecoPoint(cRewardDecoInfo->m_nTotalDecopoint);
        account->StoreBuffs(cRewardDecoInfo->m_lstBuffinfo);
        SetDecoPoint(cRewardDecoInfo->m_nTotalDecopoint);
    }
    // The window gets its own copy of the map. OnHide is attached only if the window opened, and
    // is not called otherwise.
    if (const auto window = ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(result), eOpenType})) {
        if (OnHide) window->SetHidePopupAction(std::move(OnHide));
    }
}

// Shows the notices one after another: hiding a popup calls this again with the next index. With
// two notices, 0 and 1 are shown, and 2 ends the chain.
void UserAccountSystem::ShowBuffDescWhenBuyShop(int _index) {
    // The notices are copied once per chain, so that an index keeps its meaning even if the
    // account's map changes while the popups are open.
    if (!notiBuffListMade) {
        notiBuffList.clear();
        for (const auto& [id, notice] : userDB->account->NotiBuffInfo) notiBuffList.push_back(notice);
        notiBuffListMade = true;
    }
    // Past the last notice the copy is thrown away, so the next chain starts from the account's
    // current notices. An empty list ends here at index 0.
    if (_index < 0 || _index >= std::ssize(notiBuffList)) {
        notiBuffList.clear();
        notiBuffListMade = false;
        return;
    }
    const auto manager = SystemPopupManager::Inst();
    if (!manager) return;
    const AccountModel::cNotiBuffInfo& notice = notiBuffList.at(static_cast<size_t>(_index));
    const std::string body = LocalString::Get(notice.nameString);
    // A system popup may still be showing, in which case this one is opened as an additional
    // popup.
    const Handle<UISystemPopup> popup =
        manager->isActiveSystemPopup()
            ? manager->ShoSystemPopupUIAdditional(UISystemPopup::PopupType::OneButton, {}, body, {}, notice.buffIconID)
            : manager->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, {}, body, {}, notice.buffIconID);
    if (popup)
        popup->AddHideAction({this, [this, _index](const Handle<PopupUI>&) { ShowBuffDescWhenBuyShop(_index + 1); }});
}

// UI events

void UserAccountSystem::OnItemGetEvent(const Ref<UIEventPayloads::Event_ItemGetData>& data) {
    // Only stored items are booked here. Currency events carry other categories, and their
    // balances are written by SetCurrency, so counting them here too would add them twice.
    if (data->categoryType == eLocalCategory::Item && !data->needSendPacket) AddStoredProduct(data->TID, data->Count);
}

// Checks that the cash covers the cost but does not take it; when it falls short the warning is
// sent and nothing is skipped.
void UserAccountSystem::OnCheckSkip(const Ref<UIEventPayloads::CheckSkipData>& data) {
    if (!CheckAssets(eItemType::NerovaCash, data->cost, false, 0)) {
        if (gameUserInputSystem) gameUserInputSystem->Send_MenuBtnEvent(Define_UI::eMenu::Warning_Notenough_Cash);
        return;
    }
    switch (data->skipType) {
        case eSkipType::Production: {
            // A payload that holds no object entity becomes null, and the production skip then
            // does nothing.
            const auto entity = data->entity.TryGet<Handle<ObjectEntity>>().value_or(nullptr);
            const auto production = Framework::GetGameSystem<SecondProductionSystem>();
            if (entity && production) production->ExitSecondproduct(entity->uid(), EntityUID(data->slotUID), true);
            return;
        }
        case eSkipType::Construction:
        case eSkipType::Crop:
            // Construction and crops are not finished here: the confirmed skip is passed on over
            // the bus with its entity.
            if (const auto& bus = uiInteractiveSystem) bus->Send_Event_OnConfirmSkip(data->skipType, data->entity);
            return;
        default:
            return;
    }
}

}  // namespace Game
