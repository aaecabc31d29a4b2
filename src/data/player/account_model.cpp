/*
 * Takes server replies into the account record and answers questions that are worked out from it.
 * An event pass reply is split up: rewards and purchase state stay in the account, while daily and
 * main challenges go to the quest model, which is reached through the user database. That database
 * is looked up on demand, so it must exist by the time a pass reply is handled. Expedition records
 * are made when first asked for and summed for the star total.
 */
#include "data/player/account_model.h"

#include "data/tables/game_rule_tables.h"

#include "data/player/user_database.h"
#include "data/tables/buff_table.h"
#include "features/environment/models/expedition_data.h"
#include "features/events/tables/event_pass_table.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/tables/achievement_table.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Store.pb.h"

namespace Game {
namespace {

void SetDailyChallenges(QuestDataModel& quests, const Protocol::ChallengeDaily& daily) {
    quests.CleearDailyEventInfo();
    // The shortest list sets the bound, so no index runs past an end: with 3 counts, 3 ids and 2
    // reward checks, two quests are read.
    const int count = std::min({daily.counts_size(), daily.questid_size(), daily.rewardchecks_size()});
    for (int i = 0; i < count; ++i) {
        if (daily.questid(i) != 0) quests.SetDailyEventInfo(daily.questid(i), daily.counts(i), daily.rewardchecks(i));
    }
}

// The reply names no quests here: its lists run parallel to the pass's permanent ones, and positions past those mean
// nothing. A record kept from before the pass gained its later challenges is shorter; those have counted and taken
// nothing yet, but they still get entries, or the progress check would never count them and a claim would mark nothing.
void SetMainChallenges(QuestDataModel& quests, const Protocol::ChallengeMain& main, int eventID) {
    // Done before the lookup, so an event id that has no row in the table leaves no challenges of
    // the previous pass behind.
    quests.CleearMainEventInfo();
    const auto pass = Framework::GetTable<EventPassTable>()->GetEventPassData(eventID);
    if (!pass) return;
    const std::vector<int> questIDs = pass->eventpassQuests.Get(eQuestDayType::Permanance);
    for (int i = 0; i < std::ssize(questIDs); ++i) {
        // With five permanent quests and three counts in the reply, the last two start at 0.
        const int count = i < main.counts_size() ? main.counts(i) : 0;
        const bool rewarded = i < main.rewardchecks_size() && main.rewardchecks(i) != 0;
        quests.SetMainEventInfo(questIDs[i], count, rewarded);
    }
}

void ShowEventPassIcon(bool isShown) {
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetActiveEventPassIcon(isShown);
}

}  // namespace

void AccountModel::Initialize() {
    buffTable = Framework::GetTable<BuffTable>();
    achievementTable = Framework::GetTable<AchievementTable>();
}

// The database holds this account, so only a weak reference is kept back to it; a strong one would
// make a cycle.
UserDatabase& AccountModel::Database() const {
    if (!userDB.Lock()) userDB = Framework::GetGameDatabase<UserDatabase>();
    return *userDB.Lock();
}

void AccountModel::SetProfileID(int newProfileID, int newFrameID, int newGender, int newAge) {
    profileID = newProfileID;
    frameID = newFrameID;
    gender = newGender;
    age = newAge;
}

void AccountModel::SetUserLevel(int level) {
    // A drop is only logged; the lower level is still stored.
    if (level < userLv) Logger::Error("newLevel is smaller than curLevel");
    userLv = level;
}

void AccountModel::SetActiveTriggerBanner(int64_t endTime, int conditionType, int triggerValue) {
    currTriggerBannerData = MakeRef<TriggerBannerData>(
        TriggerBannerData{endTime, static_cast<eShowConditionType>(conditionType), triggerValue});
}

void AccountModel::SetEventPassData(const Protocol::EventPass_Info_Response* reply) {
    // Only the icon changes here; the stored pass and its challenges stay as they were.
    if (!reply) return ShowEventPassIcon(false);

    userEventPassData.Add(reply->eventid(), MakeRef<EventPassDatas>());
    const Ref<EventPassDatas> pass = userEventPassData.Get(reply->eventid());
    // All five fields are assigned, so nothing of an earlier reply for the same event survives in
    // the record.
    pass->eventID = reply->eventid();
    pass->dailyNextUpdateTick = reply->dailynextupdatetick();
    pass->rewardNormals.assign(reply->rewardnormals().begin(), reply->rewardnormals().end());
    pass->rewardPremiums.assign(reply->rewardpremiums().begin(), reply->rewardpremiums().end());
    pass->isPremiumPurchased = reply->ispremiumpurchased() != 0;

    const Ref<QuestDataModel> quests = Database().questModel;
    SetDailyChallenges(*quests, reply->daily());
    SetMainChallenges(*quests, reply->main(), pass->eventID);
    ShowEventPassIcon(pass->eventID != 0);
}

void AccountModel::SetShopNetData(const Protocol::ProductCount& counter) {
    // Stores its own copy of the message, so the entry may outlive the reply.
    netShopDataDic.Set(counter.shopid(), MakeRef<Protocol::ProductCount>(counter));
}

Ref<ExpeditionMapData> AccountModel::GetExpeditionMap(int expeditionID) {
    // Asking about an unknown zone stores a record of zeros, which leaves the star total
    // unchanged.
    if (!expeditionMapDic.ContainsKey(expeditionID)) AddExpeditionMap(expeditionID, 0, 0, 0);
    return expeditionMapDic.Get(expeditionID);
}

// Takes totals, not increments: 2 stars followed by 3 leaves 3. The record is a new object, so a
// reference fetched earlier keeps showing the old numbers.
void AccountModel::AddExpeditionMap(int expeditionID, int questStar, int questCount, int sellFishCount) {
    const auto progress = MakeRef<ExpeditionMapData>(expeditionID);
    progress->QuestStar = questStar;
    progress->QuestCount = questCount;
    progress->SellFishCount = sellFishCount;
    expeditionMapDic.Set(expeditionID, progress);
}

int AccountModel::GetExpeditionStar() const {
    int stars = 0;
    for (const auto& [zoneID, progress] : expeditionMapDic) stars += progress->QuestStar;
    return stars;
}

Ref<AccountModel> UserAccount() {
    return UserDB()->account;
}

int AccountModel::GetAssetCount(eItemType type) const {
    switch (type) {
        case eItemType::Life:
            return userLife;
        case eItemType::NerovaCash:
            return userCash;
        case eItemType::Exp:
            return userExp;
        case eItemType::AO:
            return userNerovaOrganic;
        case eItemType::Coral:
            return userCoral;
        case eItemType::Seaweed:
            return userSeaweeds;
        default:
            // Callers cannot tell this 0 from an empty balance.
            return 0;
    }
}

int AccountModel::GetCleanState(int cleanValue) {
    // Lower is worse, so the danger limit is tested first. With limits of 30 and 60, a value of 29
    // gives 2, 30 gives 1 and 60 gives 0.
    if (cleanValue < GameConstant(eConstantType::Clean_Grade_Danger)) return 2;
    if (cleanValue < GameConstant(eConstantType::Clean_Grade_Warning)) return 1;
    return 0;
}

}  // namespace Game
