// What the event pass window makes of the replies to its cells' requests and of the premium purchase.
#include "bootstrap/services/log_collect_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "features/events/pass/event_pass_cells.h"
#include "features/events/pass/ui_event_pass_window.h"
#include "features/events/tables/event_pass_table.h"
#include "features/fish/models/fish_records.h"
#include "features/production/windows/result/reward_result.h"
#include "features/quests/models/quest_data_model.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "packets/event_packets.h"
#include "packets/item_packets.h"
#include "packets/shop_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "protocol/enum_values.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr int kLife = 1;
constexpr int kCash = 2;
constexpr int kAO = 4;
constexpr int kCoral = 5;
constexpr int kSeaweed = 6;

template <class Message>
void WriteCurrencies(const Message& reply) {
    const auto accounts = UserAccountSys();
    accounts->SetUserLife(reply.life());
    accounts->SetUserCash(reply.nerovacash());
    accounts->SetUserAO(reply.ao(), {}, {});
    accounts->SetUserCoral(reply.coral());
    accounts->SetUserSeaweed(reply.seaweed());
}

void MarkRewarded(const QuestInfos& challenges, int questID) {
    for (const auto& info : challenges) {
        if (info->m_nID == questID) info->m_byReward = 1;
    }
}

}  // namespace

template <class Packet>
using ReplyHandler = void (UIEventPassWindow::*)(const Ref<Packet>&);

void UIEventPassWindow::AddEventListener() {
    ListenFor<EventpassChallengeRewardRecvPacket>(
        static_cast<ReplyHandler<EventpassChallengeRewardRecvPacket>>(&UIEventPassWindow::OnEventNet_Result));
    ListenFor<EventpassPointRewardRecvPacket>(
        static_cast<ReplyHandler<EventpassPointRewardRecvPacket>>(&UIEventPassWindow::OnEventNet_Result));
    ListenFor<ItemBuyWithCashReqRecvPacket>(
        static_cast<ReplyHandler<ItemBuyWithCashReqRecvPacket>>(&UIEventPassWindow::OnEventNet_Result));
    ListenFor<BillingPackageGoodsRecvPacket>(
        static_cast<ReplyHandler<BillingPackageGoodsRecvPacket>>(&UIEventPassWindow::OnEventNet_Result));
}

void UIEventPassWindow::OnEventNet_Result(const Ref<EventpassChallengeRewardRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    WriteCurrencies(message);
    for (const auto& item : message.updateditems()) userAccountSystem->SetStoredItemCount(item.itemid(), item.stack());
    RefleshCurrExpCount(false);
    SetRewardItemData();
    const auto model = UserDB()->questModel;
    if (reply->challengeType == CommonLib::Protocol::Daily) {
        MarkRewarded(model->dailyEventPassInfo(), reply->questID);
        SetDailyQuest();
        SetDailyQuestScroll();
        SetTapRedNoti(false, {0, 2});
    } else {
        if (reply->challengeType == CommonLib::Protocol::Main) {
            MarkRewarded(model->mainEventPassInfo(), reply->questID);
            SetMainQuest();
            SetMainQuestScroll();
        }
        SetTapRedNoti(false, {0, 1});
    }
    SetTopSideUI();
}

void UIEventPassWindow::OnEventNet_Result(const Ref<EventpassPointRewardRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    const auto pass = currEventPassTable->GetCurrEventPassData();
    const auto row =
        pass ? EventPassTable::GetPointRewardData_ByLevel(pass->eventPointRewards, reply->rewardLevel) : nullptr;
    const bool isNormal = reply->rewardType == CommonLib::Protocol::Normal;
    const int gained = row ? (isNormal ? row->normalRewardCount : row->premiumRewardCount) : 0;
    const int rewardID = row ? (isNormal ? row->normalRewardID : row->premiumRewardID) : 0;

    RewardMap results;
    const auto account = UserAccount();
    const std::pair<int, int> currencies[] = {{message.life(), account->userLife},
                                              {message.nerovacash(), account->userCash},
                                              {message.ao(), account->userNerovaOrganic},
                                              {message.coral(), account->userCoral},
                                              {message.seaweed(), account->userSeaweeds}};
    const int currencyItems[] = {kLife, kCash, kAO, kCoral, kSeaweed};
    for (size_t i = 0; i < std::size(currencies); ++i) {
        if (currencies[i].first > currencies[i].second) results.Get(eItemResult::Item)[currencyItems[i]] = gained;
    }
    const auto house = UserHouse();
    for (const auto& item : message.updateditems()) {
        if (item.stack() > house->Get_Storage_Item_TIDCount(item.itemid())) {
            results.Get(eItemResult::Item)[item.itemid()] = gained;
        }
        house->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    WriteCurrencies(message);

    for (const auto& buff : message.buffinfos()) account->StoreBuff(buff);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto panel = page->GetUserDataWindow()) panel->UpdateUIBuff();
    }
    if (message.buildinguid() != 0) {
        UserMap()->UpdateDecoData_ByUID(message.buildinguid(), rewardID);
        results.Get(eItemResult::Deco)[rewardID] = 1;
    }
    for (const auto& fish : message.fishes()) {
        results.Get(eItemResult::Fish)[fish.fishid()] = 1;
        house->AddFish(fish.fishid(), fish.fishuid(), fish.status(), fish.acquiretime(), fish.growthlevel(),
                       fish.growthexp(), fish.growthtime(), fish.islock() == 1, 10, true);
    }
    for (const auto& recipe : message.recipes()) {
        const int held = userAccountSystem->hasRecipe(recipe.recipeid())
                             ? userAccountSystem->getRecipeData(recipe.recipeid())->recipeCount
                             : 0;
        results.Get(eItemResult::RecipePiece)[recipe.recipeid()] = recipe.count() - held;
        house->Add_Recipe(recipe.recipeid(), recipe.count(), true);
    }

    if (const auto record = account->userEventPassData.Get(reply->eventID)) {
        auto& levels = isNormal ? record->rewardNormals : record->rewardPremiums;
        levels.push_back(reply->rewardLevel);
    }
    userAccountSystem->SetDecoPoint(message.decopoint());
    userAccountSystem->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingAir, message.buildingair(), true);
    userAccountSystem->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingClean, message.buildingclean(), true);
    if (!results.IsEmpty()) {
        ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(results), eResultOpenType::EventPassReward});
    }

    SetRewardItemData();
    for (const auto& node : loopRect_Rewards->Cells()) {
        const auto cell = node->GetComponent<Item_EvPassReward>();
        if (cell && cell->isTargetItem(reply->rewardLevel)) {
            cell->SetIsGetReward(reply->rewardType);
            break;
        }
    }
    SetTopSideUI();
}

void UIEventPassWindow::OnEventNet_Result(const Ref<ItemBuyWithCashReqRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    userAccountSystem->SetUserCash(message.nerovacash());
    for (const auto& item : message.updateditem()) UserHouse()->Set_Storage_Item_Count(item.itemid(), item.stack());
    LogCollectSystem::UseCash(LogCollectSystem::Cash_EventPassBuyPoint);
    MidGaugeEffect();
    RefleshCurrExpCount(false);
    SetRewardItemData();
    SetTopSideUI();
}

void UIEventPassWindow::OnEventNet_Result(const Ref<BillingPackageGoodsRecvPacket>& reply) {
    const auto pass = currEventPassTable->GetCurrEventPassData();
    // Only the pass's own package makes the premium track the player's.
    if (pass && reply->productCount && reply->productCount->shopid() == std::stoi(pass->preminum_ShopID)) {
        buyPremiumBtn->SetActive(false);
        if (const auto record = UserAccount()->userEventPassData.Get(pass->id)) record->isPremiumPurchased = true;
        SetRewardItemData();
        if (currToggleIndex == 0) SetRewardScroll();
    }
    SetTopSideUI();
}

}  // namespace Game
