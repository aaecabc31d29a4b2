/*
 * Keeps the account's achievement records up to date between the server's lists and applies
 * claimed rewards. FillAchievementList rebuilds the records; until the next list, CheckNormal adds
 * to them for adverts, shared pictures and whatever else calls it. The NetSend methods queue the
 * two requests, and their replies come back through m_Replies to the handlers at the end. A reward
 * reply carries new totals, so its handler works out the gains against the old account values
 * before it stores the new ones.
 */
#include "features/quests/systems/achievement_system.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/production/windows/result/reward_result.h"
#include "features/quests/models/achievement_inst_data.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/clean_packets.h"
#include "packets/event_packets.h"
#include "packets/expedition_packets.h"
#include "packets/fish_packets.h"
#include "packets/production_packets.h"
#include "packets/quest_packets.h"
#include "protocol/messages/Achievement.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// The kinds that get an empty record when the list lacks them. Get_Item_Check is left out: what it counts is read
// from the storage, and nothing looks for its record.
constexpr int kFirstCountedKind = 1;
constexpr int kLastCountedKind = 14;

// The ids under which the reward window shows the currencies.
constexpr int kLifeID = 1;
constexpr int kCashID = 2;
constexpr int kAOID = 4;
constexpr int kCoralID = 5;
constexpr int kSeaweedID = 6;

// The replies that spend an advert or its ticket. How the request was paid does not matter: a ticket counts as an
// advert watched.
constexpr eProtocolID kAdvertReplies[] = {
    // The attendance kept up or caught up on.
    AttendanceUpdateContinueRecvPacket::ID, AttendanceRewardYesterdayRecvPacket::ID,
    // The waits cut short.
    ExpeditionSubTimeRecvPacket::ID, FishDeliverySubTimeRecvPacket::ID, ReqProductionFarmlandSubTimeRecvPacket::ID,
    // The gift box opened.
    CleanFixRewardRecvPacket::ID};

}  // namespace

Handle<AchievementSystem> AchievementSystem::Get() {
    return Framework::GetGameSystem<AchievementSystem>();
}

void AchievementSystem::FillAchievementList(const CommonLib::Protocol::Achievement_List_Response& reply) {
    auto& achievements = UserDB()->account->AchievementDic;
    // Counts added here since the last list are dropped on purpose: the server's numbers take
    // their place, and keeping both would count the same events twice.
    achievements.Clear();
    for (const auto& achievement : reply.achievements()) {
        achievements.Set(static_cast<eAchievementType>(achievement.type()), MakeRef<AchievementInstData>(achievement));
    }
    // Both ends are included, so kinds 1 to 14 have a record after this loop. CheckNormal skips a
    // kind without a record, so progress in a kind that the server left out would otherwise be
    // lost until a later list brought it.
    for (int type = kFirstCountedKind; type <= kLastCountedKind; ++type) {
        const auto kind = static_cast<eAchievementType>(type);
        if (!achievements.ContainsKey(kind)) achievements.Add(kind, MakeRef<AchievementInstData>(kind, 0, 0));
    }
}

void AchievementSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    gameNetSystem = GameNetworkSystem::Get();
    userAccountSystem = UserAccountSys();
    _AddEventListener();
}

void AchievementSystem::_OnAddEventListener() {
    m_Replies.Listen(this, &AchievementSystem::OnAchievementList);
    m_Replies.Listen(this, &AchievementSystem::OnAchievementReward);
    m_Replies.Listen(this, &AchievementSystem::OnQuestSharePicture);
}

void AchievementSystem::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

void AchievementSystem::AchievementCheck(const Ref<NN::NetRecvPacket>& packet) {
    // The packet may be null, which counts nothing. The comparison goes by protocol id alone, so
    // the packet need not be cast to its own type.
    if (packet && std::ranges::find(kAdvertReplies, packet->protocolID) != std::end(kAdvertReplies)) {
        CheckNormal(eAchievementType::Watch_Ad, 1);
    }
}

// Adds to the record's stored count. For a kind whose count() reads a state, such as the player's
// level, the stored sum has no effect on what is shown.
void AchievementSystem::CheckNormal(eAchievementType type, int addCnt) {
    const auto db = Framework::RequireGameDatabase<UserDatabase>();
    // Before the first list there is nothing to count on; the list brings the server's count.
    if (const auto record = db->account->AchievementDic.Get(type)) record->SetCount(record->count() + addCnt);
}

void AchievementSystem::NetSend_AchievementList() {
    // The handle may still be empty if the network system was not there during Initialize, so it
    // is looked up once more. If it is still empty, no request is queued.
    if (!gameNetSystem) gameNetSystem = GameNetworkSystem::Get();
    if (gameNetSystem) QueuePacket<AchievementListSendPacket>();
}

void AchievementSystem::NetSend_AchievementReward(int16_t type, int16_t targetID, Action<> rewardCallback) {
    if (!gameNetSystem) gameNetSystem = GameNetworkSystem::Get();
    // The callback travels with the request and is run by OnAchievementReward. If there is no
    // network system, nothing is queued and the callback is not called.
    if (gameNetSystem) QueuePacket<AchievementRewardSendPacket>(type, targetID, std::move(rewardCallback));
}

void AchievementSystem::OnAchievementList(const Ref<AchievementListRecvPacket>& list) {
    // A reply without a body leaves the old records as they are, and the window opens either way.
    if (list->netResponse) FillAchievementList(*list->netResponse);
    ShowWindow("UIAchievementWindow");
}

void AchievementSystem::OnAchievementReward(const Ref<AchievementRewardRecvPacket>& reward) {
    const auto& reply = *reward->netResponse;
    // The level is raised before the callback runs, so that a caller redrawing its list in the
    // callback already finds the next level's row in the record.
    if (const auto record = UserAccount()->AchievementDic.Get(static_cast<eAchievementType>(reply.type()))) {
        record->SetRewardLevel(reply.rewardlevel());
    }
    if (reward->callBackAction) reward->callBackAction();

    const auto account = UserAccount();
    const auto house = UserHouse();
    RewardMap rewards;
    auto& items = rewards.Get(eItemResult::Item);
    // The reply holds totals, not gains: with 500 in the account and 650 in the reply, the window
    // gets 150. A total that is equal or lower adds no line.
    const auto rise = [&](int id, int total, int current) {
        if (total > current) items[id] = total - current;
    };
    rise(kLifeID, reply.life(), account->userLife);
    rise(kCashID, reply.nerovacash(), account->userCash);
    rise(kAOID, reply.ao(), account->userNerovaOrganic);
    rise(kCoralID, reply.coral(), account->userCoral);
    rise(kSeaweedID, reply.seaweed(), account->userSeaweeds);
    for (const auto& item : reply.items())
        rise(item.itemid(), item.stack(), house->GetStoredProductCount(item.itemid()));

    if (!userAccountSystem) userAccountSystem = UserAccountSys();
    // The totals are stored only after all gains have been worked out. Stored earlier, they would
    // be compared with themselves and the result window would have nothing to list.
    if (const auto accounts = userAccountSystem) {
        accounts->SetUserLife(reply.life());
        accounts->SetUserCash(reply.nerovacash());
        accounts->SetUserAO(reply.ao());
        accounts->SetUserCoral(reply.coral());
        accounts->SetUserSeaweed(reply.seaweed());
        for (const auto& item : reply.items()) accounts->SetStoredItemCount(item.itemid(), item.stack());
    }
    ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(rewards), eResultOpenType::Achievement});
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        // The counters are redrawn last, when the account holds the new totals.
        if (const auto counters = page->GetUserDataWindow()) counters->UpdateUserDataUI();
    }
}

void AchievementSystem::OnQuestSharePicture(const Ref<QuestSharePictureRecvPacket>& reply) {
    // The reply's arrival is all that counts here; its contents are not read.
    CheckNormal(eAchievementType::Share_Photo, 1);
}

}  // namespace Game
