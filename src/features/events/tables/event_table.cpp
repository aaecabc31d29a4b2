/*
 * Joins the general list of event periods with the tables of the recipe, decoration and expedition
 * kinds, and answers which event runs and what belongs to it. Each kind has its own container
 * under Event_ID, and the reward groups of expeditions stand apart, without a period of their own.
 * Queries for the present filter a container by the server's clock, while lookups by recipe, fish
 * or item ignore the time. Initialize empties the containers and Build only adds to them, so
 * changed rows take effect only when Initialize runs before Build.
 */
#include "features/events/tables/event_table.h"

#include <algorithm>

#include "data/rows/event_rows.h"
#include "data/tables/table_building.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

using namespace SQLite::Data;

EventBaseData MakeHead(const Event_Info& row) {
    EventBaseData data;
    data.ID = row.ID;
    data.Name = row.Name;
    data.Event_Type = row.Event_Type;
    data.Event_ID = row.Event_ID;
    data.Evnet_Day_Start = DateOf(row.Event_Day_Start);
    data.Evnet_Day_End = DateOf(row.Event_Day_End);
    data.Resource_Icon_ID = row.Resource_Icon;
    return data;
}

// BuildEvents picks among the MakeEventData overloads by the row type, so a further kind of event
// needs an overload of its own. The braces fill the record in the order of its fields, with the
// shared head first.
EventRecipeData MakeEventData(const EventBaseData& head, const Event_Recipe& row) {
    return {head, IntList(row.Recipe_IDs)};
}

EventDecoData MakeEventData(const EventBaseData& head, const Event_Decoration& row) {
    return {head, IntList(row.Decoration_IDs), IntList(row.Event_Goods_IDs)};
}

EventExpeditionData MakeEventData(const EventBaseData& head, const Event_Expedition& row) {
    return {head, IntList(row.Expedition_Reward_Group_IDs)};
}

EventExpeditionRewardData MakeEventExpeditionRewardData(const Event_Expedition_Reward_Group& row) {
    EventExpeditionRewardData data;
    data.RewardGroupID = row.ID;
    data.RewardItemIDs = IntList(row.Reward_IDs);
    data.RewardItemRatios = IntList(row.Reward_Ratios);
    data.RewardItemCount_Min = IntList(row.Reward_Counts_Min);
    data.RewardItemCount_Max = IntList(row.Reward_Counts_Max);
    data.SellFamilyIDs = IntList(row.Sell_Family_IDs);
    data.SellRewardIDs = IntList(row.Sell_Reward_IDs);
    data.SellRewardCounts_Lv1 = IntList(row.Sell_Reward_Counts);
    data.SellRewardCounts_Lv2 = IntList(row.Sell_Reward_Counts_Lv2);
    data.SellRewardCounts_Lv3 = IntList(row.Sell_Reward_Counts_Lv3);
    return data;
}

// Joins the periods of one kind with the rows of that kind's own table. A record already held keeps its place, as
// the map refuses a second record under a key.
template <class Record, class Row>
void BuildEvents(RecordMap<Record>& events, const std::vector<Event_Info>& periods, const std::vector<Row>& rows,
                 eEventType type) {
    for (const Event_Info& period : periods) {
        const auto row = std::ranges::find(rows, period.Event_ID, &Row::ID);
        // The kind has to be compared as well as the id, because Event_ID points into a separate
        // table for each kind. A decoration period with Event_ID 3 would otherwise also pick up
        // recipe row 3. A period without a matching row is left out.
        if (period.Event_Type != type || row == rows.end()) continue;
        // The key is the id of the event, not of the period. If two periods name the same event,
        // only the first is held.
        events.Add(period.Event_ID, MakeRef<Record>(MakeEventData(MakeHead(period), *row)));
    }
}

// The time is copied into the predicate, so one scan compares every event with the same moment.
auto RunsAt(int64_t now) {
    return [now](const EventBaseData& event) { return event.IsRunning(now); };
}

// Growth levels other than 2 and 3 use the counts of level 1.
const std::vector<int>& SellCounts(const EventExpeditionRewardData& group, int growthLevel) {
    if (growthLevel == 2) return group.SellRewardCounts_Lv2;
    return growthLevel == 3 ? group.SellRewardCounts_Lv3 : group.SellRewardCounts_Lv1;
}

}  // namespace

bool EventBaseData::IsRunning(int64_t now) const {
    return Evnet_Day_Start.Ticks() <= now && now <= Evnet_Day_End.Ticks();
}

void EventTable::Initialize() {
    TableDataBase::Initialize();
    eventRecipeContainer.Clear();
    eventDecoContainer.Clear();
    eventExpeditionContainer.Clear();
    eventExpRewardContainer.Clear();
}

void EventTable::Build() {
    const auto periods = DataManager::GetEvent_Infos();
    // Building again only adds: the records held stay, and new rows under their keys are refused.
    BuildEvents<EventRecipeData>(eventRecipeContainer, periods, DataManager::GetEvent_Recipes(), eEventType::Recipe);
    BuildEvents<EventDecoData>(eventDecoContainer, periods, DataManager::GetEvent_Decorations(),
                               eEventType::Decoration);
    BuildEvents<EventExpeditionData>(eventExpeditionContainer, periods, DataManager::GetEvent_Expeditions(),
                                     eEventType::Expedition);
    for (const auto& row : DataManager::GetEvent_Expedition_Reward_Groups()) {
        eventExpRewardContainer.Add(row.ID, MakeRef<EventExpeditionRewardData>(MakeEventExpeditionRewardData(row)));
    }
}

Ref<EventDecoData> EventTable::GetCurrDecoEvent() const {
    // When several events of a kind run at once, the first in the container is the one reported.
    return FirstRecord(eventDecoContainer, RunsAt(ServerNow()));
}

Ref<EventExpeditionData> EventTable::GetCurrExpeditionEvent() const {
    return FirstRecord(eventExpeditionContainer, RunsAt(ServerNow()));
}

bool EventTable::isRecipeEvent() const {
    return FirstRecord(eventRecipeContainer, RunsAt(ServerNow())) != nullptr;
}

bool EventTable::DoingRecipeEvent(int recipeID) const {
    const auto event = GetRecipeEvent_ByRecipeID(recipeID);
    return event && event->IsRunning(ServerNow());
}

Ref<EventRecipeData> EventTable::GetRecipeEvent_ByRecipeID(int recipeID) const {
    return FirstRecord(eventRecipeContainer,
                       [&](const auto& event) { return std::ranges::count(event.RecipeIDs, recipeID) > 0; });
}

// Goes from the fish to its recipe group, then looks for an event recipe that yields the same
// group. A fish without a group row is no event fish, and event recipes missing from the recipe
// table are passed over.
bool EventTable::IsEventFish(int fishID) const {
    const auto member = Framework::GetTable<FishRecipeGroupTable>()->GetData(fishID);
    if (!member) return false;
    const auto recipes = Framework::GetTable<FishRecipeTable>();
    for (const auto& [id, event] : eventRecipeContainer) {
        for (const int recipeID : event->RecipeIDs) {
            const auto recipe = recipes->GetData(recipeID);
            if (recipe && recipe->Recipe_Group_ID == member->RecipeGroupID) return true;
        }
    }
    return false;
}

// An item may be listed in several groups; the first one found is returned.
Ref<EventExpeditionRewardData> EventTable::GetExpeditionRewardData_ItemID(int itemID) const {
    return FirstRecord(eventExpRewardContainer,
                       [&](const auto& group) { return std::ranges::count(group.RewardItemIDs, itemID) > 0; });
}

// The index is a position in the group's list of counts for that growth level. With level 2 counts
// of 5 and 8, index 1 gives 8, while index 2 or -1 gives 0, as does an unknown group.
int EventTable::GetSellItemCount(int groupID, int itemIndex, int growthLevel) const {
    const auto group = GetExpeditionRewardData(groupID);
    if (!group) return 0;
    const std::vector<int>& counts = SellCounts(*group, growthLevel);
    return itemIndex >= 0 && itemIndex < std::ssize(counts) ? counts[itemIndex] : 0;
}

}  // namespace Game
