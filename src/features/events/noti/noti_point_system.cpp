/*
 * Holds an on/off entry for each red dot and new mark, and recomputes several red dots from
 * account, house, quest and event data. _OnAwake fetches the data sources and fills both
 * registries, which the setters and getters need; Initialize then adds the listeners and checks
 * the fish families. CheckNotiPoint runs the remaining checks and afterwards tells its own
 * listeners and the UI bus. New recipes and new fish are read from flags on the house's records,
 * while attendance and mail are worked out each time they are asked for.
 */
#include "features/events/noti/noti_point_system.h"

#include <algorithm>
#include "data/account/user_account_system.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/models/attendance_data_model.h"
#include "features/events/tables/event_pass_table.h"
#include "features/events/tables/event_table.h"
#include "features/fish/models/fish_records.h"
#include "features/fish/tables/fish_deco_point_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/tables/achievement_table.h"
#include "features/quests/tables/quest_tables.h"
#include "features/social/models/mail_data_model.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "platform/text/date_time.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

namespace {

// Items of this type are counted in the house's store, not among the account's assets.
constexpr int kStoredItemKind = 13;
// Families numbered above this are left out of the family reward check.
constexpr int kLastFamilyID = 999;

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// A quest whose table row is missing counts as not complete.
bool IsComplete(const QuestInfo& info) {
    const auto quests = Framework::RequireTable<Quest_Table>();
    const auto row = quests->GetData(info.m_nID);
    return row && info.m_nGetCount >= row->Object_Count;
}

}  // namespace

Handle<NotiPointSystem> NotiPointSystem::Get() {
    return Framework::GetGameSystem<NotiPointSystem>();
}

void NotiPointSystem::_OnAwake() {
    GameSystemMonoBase::_OnAwake();
    m_cUserInfo = UserDB();
    m_cUserAccountSystem = UserAccountSys();
    m_cItemTable = Framework::GetTable<Items_Table>();
    m_cFishRecipeTable = Framework::GetTable<FishRecipeTable>();
    m_cEventTable = Framework::GetTable<EventTable>();
    m_cNotiPointSystemEvent = Framework::MakeEvent<Event>(true);
    // Each value below Max gets an entry here; the setters ignore a point without one and the
    // getters report it as off.
    for (int point = 0; point < static_cast<int>(eNotiRedPoint::Max); ++point) {
        const auto info = MakeRef<NotiPointInfo>();
        // SummonFish is the only red dot that cannot come back once it has been switched off.
        info->m_isOnlyOnceNoti = point == static_cast<int>(eNotiRedPoint::SummonFish);
        m_dicNotiRedPointInfos.Set(static_cast<eNotiRedPoint>(point), info);
    }
    for (int point = 0; point < static_cast<int>(eNotiNewPoint::Max); ++point) {
        m_dicNotiNewPointInfos.Set(static_cast<eNotiNewPoint>(point), MakeRef<NotiPointInfo>());
    }
}

void NotiPointSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    _AddEventListener();
    // CheckNotiPoint does not include this check, so after start-up the family dot changes only
    // when CheckFamilyReward or the setter is called.
    CheckFamilyReward();
}

void NotiPointSystem::SetNotiRedPoint(eNotiRedPoint point, bool isOn) {
    const auto info = m_dicNotiRedPointInfos.Get(point);
    if (!info) return;
    if (!isOn) {
        info->m_isOnNoti = false;
        // Set by every switch-off, even if the dot was never on. For a once-only dot this is
        // final: after on, then off, the next on is turned away below.
        info->m_isAlreadyNotiOnPast = true;
        return;
    }
    if (info->m_isOnlyOnceNoti && info->m_isAlreadyNotiOnPast) return;
    info->m_isOnNoti = true;
}

void NotiPointSystem::SetNotiNewPoint(eNotiNewPoint point, bool isOn) {
    const auto info = m_dicNotiNewPointInfos.Get(point);
    if (!info) return;
    info->m_isOnNoti = isOn;
    // Switching on only sets the flag. Switching off also forgets what was new, so the marks on
    // single entries go out together with the mark of the group.
    if (isOn || !m_cUserInfo) return;
    const auto& house = *m_cUserInfo->userHouseModel;
    switch (point) {
        case eNotiNewPoint::NewRecipe:
            // Needed because IsOnNotiNewPoint reads these flags for recipes, not the entry;
            // clearing the entry alone would leave the mark on. The same holds for fish below.
            for (const auto& recipe : house.user_FishRecipeList) recipe->isNew = false;
            break;
        case eNotiNewPoint::NewFishType:
            for (const auto& fish : house.user_FishDataList) fish->isNew = false;
            break;
        case eNotiNewPoint::UnLockGroupSkinBuy:
            m_lstNewSkinThemes.clear();
            break;
        case eNotiNewPoint::EtcPeace:
            m_isNewEtcItems.clear();
            break;
        default:
            break;
    }
}

// Records the skin once, however often it is reported, and does not switch on any entry in the
// registry.
void NotiPointSystem::SetNotiNewPointSkinThemes(int skinID) {
    if (!Contains(m_lstNewSkinThemes, skinID)) m_lstNewSkinThemes.push_back(skinID);
}

void NotiPointSystem::SetNotiNewPointEtcs(int itemID) {
    if (!Contains(m_isNewEtcItems, itemID)) m_isNewEtcItems.push_back(itemID);
}

bool NotiPointSystem::IsOnNotiRedPoint(eNotiRedPoint point) const {
    const auto info = m_dicNotiRedPointInfos.Get(point);
    return info && info->m_isOnNoti;
}

bool NotiPointSystem::IsOnNotiNewPoint(eNotiNewPoint point) const {
    if (m_cUserInfo && point == eNotiNewPoint::NewRecipe) {
        // A recipe that is new but not yet open does not light the mark.
        return std::ranges::any_of(m_cUserInfo->userHouseModel->user_FishRecipeList,
                                   [](const auto& recipe) { return recipe->isOpen && recipe->isNew; });
    }
    if (m_cUserInfo && point == eNotiNewPoint::NewFishType) {
        return std::ranges::any_of(m_cUserInfo->userHouseModel->user_FishDataList,
                                   [](const auto& fish) { return fish->isNew; });
    }
    // Also reached for recipes and fish while there is no user data; the stored entry then answers
    // for them.
    const auto info = m_dicNotiNewPointInfos.Get(point);
    return info && info->m_isOnNoti;
}

bool NotiPointSystem::IsOnNotiNewPointRecipe(int recipeID) const {
    return m_cUserInfo &&
           std::ranges::any_of(m_cUserInfo->userHouseModel->user_FishRecipeList, [&](const auto& recipe) {
               return recipe->recipeID == recipeID && recipe->isOpen && recipe->isNew;
           });
}

bool NotiPointSystem::IsOnNotiNewPointFish(int fishTID) const {
    return m_cUserInfo && std::ranges::any_of(m_cUserInfo->userHouseModel->user_FishDataList,
                                              [&](const auto& fish) { return fish->TID == fishTID && fish->isNew; });
}

bool NotiPointSystem::IsOnNotiNewPointSkinThemes(int skinID) const {
    return Contains(m_lstNewSkinThemes, skinID);
}

bool NotiPointSystem::IsOnNotiNewPointEtc(int itemID) const {
    return Contains(m_isNewEtcItems, itemID);
}

// Goes through the inputs one by one and stops at the first that falls short. A recipe that lists
// no inputs passes.
bool NotiPointSystem::HasRecipeInputs(int recipeID) const {
    const auto recipe = m_cFishRecipeTable ? m_cFishRecipeTable->GetData(recipeID) : nullptr;
    if (!recipe || !m_cUserInfo) return false;
    for (size_t i = 0; i < recipe->ItemIdList.size(); ++i) {
        const int itemID = recipe->ItemIdList[i];
        // The two lists are matched by position, and a missing count is taken as 0: with three
        // items and two counts, the third item needs 0.
        const int count = i < recipe->ItemCountList.size() ? recipe->ItemCountList[i] : 0;
        const auto item = m_cItemTable ? m_cItemTable->GetData(itemID) : nullptr;
        // An input that the item table does not know makes the whole recipe fail.
        if (!item) return false;
        if (static_cast<int>(item->itemType) == kStoredItemKind) {
            if (m_cUserInfo->userHouseModel->GetStoredProductCount(itemID) < count) return false;
        } else if (m_cUserAccountSystem) {
            // The account system is asked first; without it, the account's own asset count by type
            // is used below.
            if (!m_cUserAccountSystem->CheckAssets(item->itemType, count, false, itemID)) return false;
        } else if (m_cUserInfo->account->GetAssetCount(item->itemType) < count) {
            return false;
        }
    }
    return true;
}

bool NotiPointSystem::CanMakeRecipe(int recipeID) const {
    if (!m_cUserInfo || !m_cFishRecipeTable || !m_cFishRecipeTable->GetData(recipeID)) return false;
    const auto permits = Framework::RequireTable<FishDecoPoint_Table>();
    const int permit = permits->GetFishPermitCount(recipeID, m_cUserInfo->account->userDecoPoint);
    // The number of permitted fish depends on the user's deco points. With a permit of 2 and two
    // fish of this recipe, no more can be made, whatever inputs are held.
    if (m_cUserInfo->userHouseModel->GetFishCountBySameRecipe(recipeID) >= permit) return false;
    return HasRecipeInputs(recipeID);
}

bool NotiPointSystem::IsOnNotiRedPointRecipe(int recipeID) const {
    // Depends on the shared SummonFish dot as well, so switching that off puts out the dots of all
    // recipes.
    return CanMakeRecipe(recipeID) && IsOnNotiRedPoint(eNotiRedPoint::SummonFish);
}

bool NotiPointSystem::IsOnNotiRedPointEventRecipe() const {
    if (!m_cEventTable) return false;
    bool any = false;
    for (const auto& [id, event] : m_cEventTable->GetEventRecipeData()) {
        for (const int recipeID : event->RecipeIDs) any = any || HasRecipeInputs(recipeID);
    }
    // Event recipes follow the same shared dot; having the inputs is not enough once it is off.
    return any && IsOnNotiRedPoint(eNotiRedPoint::SummonFish);
}

bool NotiPointSystem::isAttendaceRedPoint() const {
    const auto db = m_cUserInfo;
    if (!db || !db->m_cAttendanceDataModel) return false;
    const int refreshHour = GameConstant(eConstantType::Contents_Refresh_Time);
    DateTime now(ServerNow());
    // Moves the hours before the refresh to the day before. With refresh hour 5, 03:00 on the 2nd
    // becomes 22:00 on the 1st, so Day() gives 1.
    if (now.Hour() < refreshHour) now = now.AddHours(-refreshHour);
    const auto& attendance = *db->m_cAttendanceDataModel;
    // On the first game day of a month a missed yesterday is ignored, since it belongs to the
    // month before. Today's check and the continuous check count on every day.
    return (!attendance.m_isCheckYesterday && now.Day() > 1) || !attendance.m_isCheckToday ||
           !attendance.m_isCheckContinuous;
}

bool NotiPointSystem::isMailRedPoint() const {
    if (!m_cUserInfo || !m_cUserInfo->m_cMailModel) return false;
    for (const auto& [id, mail] : m_cUserInfo->m_cMailModel->m_dicMails) {
        if (mail->isNew) return true;
    }
    return false;
}

bool NotiPointSystem::isSideMenuRedPoint() const {
    // Mail and attendance are evaluated on the spot, whereas the achievement part is as old as the
    // last CheckRewardableAchievement.
    return isMailRedPoint() || IsOnNotiRedPoint(eNotiRedPoint::RewardableAchievement) || isAttendaceRedPoint();
}

void NotiPointSystem::CheckNotiPoint(const Ref<NN::NetRecvPacket>& packet) {
    // Only a login reply stops here; a call without a packet runs all the checks.
    if (packet && IsLoginReply(*packet)) return;
    CheckEnableFishSummon();
    CheckEnableExpeditionComplete();
    CheckRewardableMainQuest();
    CheckRewardableDailyQuest();
    CheckRewardableAchievement();
    CheckEventPassData();
    // Sent after the checks, so that listeners read finished states. It goes out on every pass,
    // whether or not a dot changed.
    if (m_cNotiPointSystemEvent) m_cNotiPointSystemEvent->Send_NotiRedPoint();
    if (const auto bus = UIBus()) bus->Send_CheckGlobalPanelNoti();
}

void NotiPointSystem::CheckEnableFishSummon() {
    const auto summon = m_dicNotiRedPointInfos.Get(eNotiRedPoint::SummonFish);
    // Once the dot has been switched off, the setter would refuse to light it again, so the search
    // is skipped.
    if (!summon || summon->m_isAlreadyNotiOnPast || !m_cUserInfo) return;
    for (const auto& recipe : m_cUserInfo->userHouseModel->user_FishRecipeList) {
        // The first recipe that can be made settles it. This method only ever switches the dot on;
        // it does not put it out when inputs run short.
        if (recipe->isOpen && CanMakeRecipe(recipe->recipeID)) {
            SetNotiRedPoint(eNotiRedPoint::SummonFish, true);
            return;
        }
    }
    if (!m_cEventTable) return;
    for (const auto& [id, event] : m_cEventTable->GetEventRecipeData()) {
        if (event->Event_Type != eEventType::Recipe) continue;
        for (const int recipeID : event->RecipeIDs) {
            // Event recipes are tested for their inputs alone, without the permit limit that
            // CanMakeRecipe applies.
            if (HasRecipeInputs(recipeID)) {
                SetNotiRedPoint(eNotiRedPoint::SummonFish, true);
                return;
            }
        }
    }
}

void NotiPointSystem::CheckEnableExpeditionComplete() {
    if (!m_cUserInfo) return;
    const auto zones = Framework::RequireTable<ExpeditionZoneTable>();
    for (const auto& [id, map] : m_cUserInfo->account->expeditionMapDic) {
        const auto zone = zones->GetData(map->ExpeditionID);
        // One zone waiting with a reward is enough; the dot goes out only after all maps have been
        // looked at.
        if (zone && zone->GetStatus() == eExpeditionZoneStatus::Reward) {
            SetNotiRedPoint(eNotiRedPoint::CompleteExpedition, true);
            return;
        }
    }
    SetNotiRedPoint(eNotiRedPoint::CompleteExpedition, false);
}

void NotiPointSystem::CheckRewardableMainQuest() {
    if (!m_cUserInfo || !m_cUserInfo->questModel) return;
    const bool rewardable = m_cUserInfo->questModel->IsRewardableSomethingQuest(Define_UI::eQuestChapterType::Main);
    // Calls the setter only on a change, because a repeated off would still mark the point as
    // switched off in the past.
    if (rewardable != IsOnNotiRedPoint(eNotiRedPoint::RewardableMainQuest)) {
        SetNotiRedPoint(eNotiRedPoint::RewardableMainQuest, rewardable);
    }
}

void NotiPointSystem::CheckRewardableDailyQuest() {
    if (!m_cUserInfo || !m_cUserInfo->questModel) return;
    const bool rewardable = m_cUserInfo->questModel->IsRewardableSomethingQuest(Define_UI::eQuestChapterType::Daily);
    if (rewardable != IsOnNotiRedPoint(eNotiRedPoint::RewardableDailyQuest)) {
        SetNotiRedPoint(eNotiRedPoint::RewardableDailyQuest, rewardable);
    }
}

void NotiPointSystem::CheckRewardableAchievement() {
    if (!m_cUserInfo) return;
    const auto table = Framework::RequireTable<AchievementTable>();
    // Walks the enum by number, so an achievement type is covered only if its value lies between
    // these two, both included.
    for (int kind = static_cast<int>(eAchievementType::User_Level_Check);
         kind <= static_cast<int>(eAchievementType::Share_Photo); ++kind) {
        const auto record = m_cUserInfo->account->AchievementDic.Get(static_cast<eAchievementType>(kind));
        // A kind without a record or without a row to work on does not qualify.
        if (!record || !record->tableData) continue;
        // Reaching the target is not enough: there must be an achievement after the current reward
        // level. With a target of 10, a count of 10 qualifies if such a next one exists.
        if (record->count() >= record->tableData->Object_Count &&
            table->IsExistNextAchievement(record->type, record->rewardLevel())) {
            SetNotiRedPoint(eNotiRedPoint::RewardableAchievement, true);
            return;
        }
    }
    SetNotiRedPoint(eNotiRedPoint::RewardableAchievement, false);
}

void NotiPointSystem::CheckEventPassData() {
    if (!m_cUserInfo) return;
    const auto passes = Framework::RequireTable<EventPassTable>();
    const auto current = passes->GetCurrEventPassData();
    if (!current) return;
    // The pass points are simply the stored count of the season's pass item.
    const int points = m_cUserInfo->userHouseModel->GetStoredProductCount(current->eventPassItemID);
    const auto& records = m_cUserInfo->account->userEventPassData;
    // Without any pass record the dot keeps its present state; it is not switched off.
    if (records.count() == 0) return;

    // Only the running season's record counts: the points are that season's, and an ended season's levels can no
    // longer be claimed.
    bool claimable = false;
    for (const auto& [id, record] : records) {
        const auto pass = passes->GetEventPassData(record->eventID);
        if (!pass || pass->id != current->id) continue;
        for (const auto& reward : pass->eventPointRewards) {
            // With 120 points, a reward at 100 is considered and one at 150 is skipped.
            if (points < reward->eventPassPoint) continue;
            const bool normalOpen = !Contains(record->rewardNormals, reward->level);
            // The premium track counts only after its purchase. Each track keeps its own list of
            // claimed levels, so one level can be open on one track and claimed on the other.
            const bool premiumOpen = record->isPremiumPurchased && !Contains(record->rewardPremiums, reward->level);
            claimable = claimable || normalOpen || premiumOpen;
        }
    }
    if (claimable) {
        SetNotiRedPoint(eNotiRedPoint::EventPass, true);
        return;
    }
    // Reached only when no reward is open. At the maximum, finished challenges no longer light the
    // dot.
    if (points >= passes->GetMaxPoint()) {
        SetNotiRedPoint(eNotiRedPoint::EventPass, false);
        return;
    }
    bool challenge = false;
    if (m_cUserInfo->questModel) {
        for (const auto* list :
             {&m_cUserInfo->questModel->dailyEventPassInfo(), &m_cUserInfo->questModel->mainEventPassInfo()}) {
            // A challenge counts when it is complete and its reward has not been taken; a single
            // one from either list is enough.
            for (const auto& info : *list) challenge = challenge || (IsComplete(*info) && !info->m_byReward);
        }
    }
    SetNotiRedPoint(eNotiRedPoint::EventPass, challenge);
}

void NotiPointSystem::CheckFamilyReward() {
    if (!m_cUserInfo) return;
    const auto& house = *m_cUserInfo->userHouseModel;
    const auto fishes = Framework::RequireTable<FishTable>();
    // Several owned fish can share a family; this list makes sure that each family is examined
    // once.
    std::vector<int> looked;
    for (const int fishID : house.user_FishIDs) {
        const auto fish = fishes->GetData(fishID);
        if (!fish) continue;
        const int family = fish->family;
        if (family > kLastFamilyID || Contains(looked, family)) continue;
        looked.push_back(family);
        // A family whose reward has been taken cannot light the dot again.
        if (Contains(house.user_RewardFamilyIDs, family)) continue;
        const auto members = fishes->GetFamily(family);
        // The test for an empty list is needed because all_of is true for an empty range, which
        // would make a family without members look complete.
        const bool complete = !members.empty() && std::ranges::all_of(members, [&](const auto& member) {
            return Contains(house.user_FishIDs, member->id);
        });
        if (complete) {
            SetNotiRedPoint(eNotiRedPoint::FishFamilyReward, true);
            // One complete family with its reward still open is enough, so the rest need not be
            // looked at.
            return;
        }
    }
    SetNotiRedPoint(eNotiRedPoint::FishFamilyReward, false);
}

}  // namespace Game
