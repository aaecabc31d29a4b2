/*
 * Builds the event passes with their level rewards and quests, and answers questions about levels
 * and points for the pass that runs now. Each of these questions looks the current pass up afresh
 * by the server's clock, so an answer can change between two calls when a pass starts or ends.
 * Level thresholds are running totals, and the code relies on the reward rows of a pass arriving
 * in rising order, because nothing here sorts them.
 */
#include "features/events/tables/event_pass_table.h"

#include "data/rows/event_rows.h"
#include "data/tables/table_building.h"
#include "field/entities/models/environment_model.h"

namespace Game {
namespace {

using namespace SQLite::Data;

EventPassData MakeEventPassData(const EventPass_Info& row) {
    EventPassData data;
    data.id = row.ID;
    data.eventpass_DayStart = DateOf(row.Event_Pass_Day_Start);
    data.eventpass_DayEnd = DateOf(row.Event_Pass_Day_End);
    data.eventPassItemID = row.Event_Pass_Point_ID;
    data.eventBounusIDs = IntList(row.Premium_Pass_Bonus_Reward_IDs);
    data.eventBounusCounts = IntList(row.Premium_Pass_Bonus_Reward_Counts);
    data.preminum_ShopID = std::to_string(row.Premium_Pass_Shop_ID);
    for (const int type : IntList(row.Premium_Pass_Bonus_Reward_Types)) {
        data.eventBounusTypes.push_back(static_cast<eEventPassRewardType>(type));
    }
    return data;
}

EventPassPointRewardData MakeEventPassPointRewardData(const EventPass_Point_Reward& row) {
    EventPassPointRewardData data;
    data.id = row.ID;
    data.eventPassID = row.Event_Pass_ID;
    data.level = row.Level;
    data.eventPassPoint = row.Event_Pass_Point;
    data.normalRewardType = row.Normal_Reward_Type;
    data.normalRewardID = row.Normal_Reward_ID;
    data.normalRewardCount = row.Normal_Reward_Count;
    data.premiumRewardType = row.Premium_Reward_Type;
    data.premiumRewardID = row.Premium_Reward_ID;
    data.premiumRewardCount = row.Premium_Reward_Count;
    return data;
}

std::vector<int> QuestsOf(const EventPass_Quest& row) {
    std::vector<int> quests = {row.Quest_ID1,  row.Quest_ID2,  row.Quest_ID3,  row.Quest_ID4,  row.Quest_ID5,
                               row.Quest_ID6,  row.Quest_ID7,  row.Quest_ID8,  row.Quest_ID9,  row.Quest_ID10,
                               row.Quest_ID11, row.Quest_ID12, row.Quest_ID13, row.Quest_ID14, row.Quest_ID15,
                               row.Quest_ID16, row.Quest_ID17, row.Quest_ID18, row.Quest_ID19, row.Quest_ID20};
    // A 0 marks an unused slot. The others keep their order: 7, 0, 9 becomes 7, 9.
    std::erase(quests, 0);
    return quests;
}

// The total needed for a level, or the fallback if the level has no reward row, as with level 0
// when the rows begin at 1.
int ThresholdOr(const EventPassData& pass, int level, int fallback) {
    const auto reward = EventPassTable::GetPointRewardData_ByLevel(pass.eventPointRewards, level);
    return reward ? reward->eventPassPoint : fallback;
}

}  // namespace

Ref<EventPassPointRewardData> EventPassTable::GetPointRewardData_ByLevel(const Levels& rewards, int level) {
    for (const auto& reward : rewards) {
        if (reward->level == level) return reward;
    }
    return nullptr;
}

// The passes come first, because reward and quest rows are attached to a pass already in the map.
// A row that names an unknown pass is dropped.
void EventPassTable::Build() {
    mapContainer = BuildRecords(DataManager::GetEventPass_Infos(), &EventPass_Info::ID, MakeEventPassData);
    for (const auto& row : DataManager::GetEventPass_Point_Rewards()) {
        if (const auto pass = GetData(row.Event_Pass_ID)) {
            pass->eventPointRewards.push_back(MakeRef<EventPassPointRewardData>(MakeEventPassPointRewardData(row)));
        }
    }
    for (const auto& row : DataManager::GetEventPass_Quests()) {
        if (const auto pass = GetData(row.Event_Pass_ID)) pass->eventpassQuests.Add(row.Quest_Day_Type, QuestsOf(row));
    }
}

Ref<EventPassData> EventPassTable::GetCurrEventPassData() const {
    const DateTime now(ServerNow());
    // If the periods of two passes overlap, the first match in the map is taken.
    return FirstRecord(mapContainer,
                       [&](const auto& pass) { return pass.eventpass_DayStart < now && now <= pass.eventpass_DayEnd; });
}

int EventPassTable::GetCurrEventPassID() const {
    const auto pass = GetCurrEventPassData();
    return pass ? pass->id : -1;
}

// Walks up the thresholds and stops at the first one not reached. With totals of 100, 250 and 450
// for levels 1 to 3, 300 points give level 2, and 99 points give 0. Rows out of order would end
// the walk too early.
int EventPassTable::GetCurrentProcessLevel(int points) const {
    const auto pass = GetCurrEventPassData();
    if (!pass) return kNoPass;
    int level = 0;
    for (const auto& reward : pass->eventPointRewards) {
        if (points < reward->eventPassPoint) break;
        level = reward->level;
    }
    return level;
}

// The width of the step from this level to the next, whatever the player already has. With totals
// of 100, 250 and 450, level 2 gives 450 - 250 = 200, level 0 gives 100 - 0 = 100, and level 3,
// the last, gives kNoLevel.
int EventPassTable::GetNeedExpForNextLevel(int level) const {
    const auto pass = GetCurrEventPassData();
    if (!pass) return kNoPass;
    const auto next = GetPointRewardData_ByLevel(pass->eventPointRewards, level + 1);
    return next ? next->eventPassPoint - ThresholdOr(*pass, level, 0) : kNoLevel;
}

// The points gained since the level was reached: 300 points at level 2, whose total is 250, give
// 50.
int EventPassTable::CaculateExpThisLevel(int level, int points) const {
    const auto pass = GetCurrEventPassData();
    return pass ? points - ThresholdOr(*pass, level, 0) : kNoPass;
}

int EventPassTable::GetPoint_ByLevel(int level) const {
    const auto pass = GetCurrEventPassData();
    return pass ? ThresholdOr(*pass, level, kNoLevel) : kNoPass;
}

std::vector<int> EventPassTable::GetEventQuestIDs(eQuestDayType type) const {
    return GetCurrEventPassData()->eventpassQuests.Get(type);
}

int64_t EventPassTable::GetRemainTimeTick() const {
    return GetCurrEventPassData()->eventpass_DayEnd.Ticks();
}

int EventPassTable::GetMaxPoint() const {
    const auto pass = GetCurrEventPassData();
    // The last row stands for the highest total, which again rests on the row order.
    return pass->eventPointRewards.empty() ? 0 : pass->eventPointRewards.back()->eventPassPoint;
}

}  // namespace Game
