/*
 * Answers questions about one expedition zone by joining its table row with the player's account
 * and storage: whether it can be entered, what a trip costs, what it may bring and how its quests
 * stand. InitTable has to run first, as it turns the row's reward, quest and sale columns into the
 * lists that the other methods read. Nothing about the player is kept here; progress, fish and
 * tickets are looked up with each call, so answers follow the account. Quests are addressed by
 * their position in the zone's list, which also selects the wording in QuestDesc.
 */
#include "features/environment/tables/expedition_zone_data.h"

#include <algorithm>

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/tables/table_building.h"
#include "features/environment/models/expedition_data.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/quests/tables/quest_tables.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "framework/core/object.h"
#include "framework/util/std.h"
#include "protocol/messages/Fish2.pb.h"

namespace Game {
namespace {

// These are positions in expeditionQuestIDs, so the order of that column decides which wording a
// quest gets.
enum Mission { kClearMission, kFindMission, kSellMission };

constexpr int kGrownLevel = 3;

int StoredCount(int itemID) {
    return UserHouse()->Get_Storage_Item_TIDCount(itemID);
}

// All zeros for a zone that the player has not been to.
ExpeditionMapData ProgressOf(int zoneID) {
    // The result is a copy, so changing it leaves the account's record as it was.
    const auto progress = UserAccount()->expeditionMapDic.Get(zoneID);
    return progress ? *progress : ExpeditionMapData(zoneID);
}

// The arguments fill the pattern in the order description, target name, progress, required count;
// a translated pattern has to fit that order.
std::string ConditionText(const Quest_Data& quest, const std::string& targetNameKey, int progress) {
    return STD::Format(Hooks::LocalText("UiPopupExpeditionQuestCondition"), Hooks::LocalText(quest.Desc),
                       Hooks::LocalText(targetNameKey), progress, quest.Object_Count);
}

// A special clear names the fish it is about, a plain clear shows only the counts, and a first
// clear has no counts at all because its description says enough. Other quest types give an empty
// text.
std::string ClearMissionText(const Quest_Data& quest, int progress) {
    switch (quest.Object_Type) {
        case eQuestType::Expedition_Special_Clear:
            return ConditionText(quest, Framework::GetTable<FishTable>()->GetData(quest.Object_Type_ID)->nameCode,
                                 progress);
        case eQuestType::Expedition_Clear:
            return STD::Format(Hooks::LocalText("UiPopupExpeditionQuestCondition2"), Hooks::LocalText(quest.Desc),
                               progress, quest.Object_Count);
        case eQuestType::Expedition_First_Clear:
            return Hooks::LocalText(quest.Desc);
        default:
            return "";
    }
}

// Object_Type_ID is a recipe id or an item id depending on the quest type, so the type has to be
// tested before choosing the table.
std::string SoughtNameKey(const Quest_Data& quest) {
    if (quest.Object_Type == eQuestType::Expedition_Get_Recipe) {
        return Framework::GetTable<FishRecipeTable>()->GetData(quest.Object_Type_ID)->Local_String;
    }
    return Framework::GetTable<Items_Table>()->GetData(quest.Object_Type_ID)->nameCode;
}

// The ids of the first row with the zone's key, without zeros; none without such a row.
template <class Row>
std::vector<int> RewardIDs(const std::vector<Row>& rows, int id, std::string Row::* list) {
    const auto row = std::ranges::find(rows, id, &Row::ID);
    if (row == rows.end()) return {};
    // The member pointer picks the column, which lets one function read three row types that name
    // their lists differently.
    std::vector<int> ids = IntList((*row).*list);
    std::erase(ids, 0);
    return ids;
}

std::string FamilyNameKey(const Quest_Data& quest) {
    // Here the quest's id means a family rather than a single fish, and the name is read from the
    // family's first member, so the family must not be empty.
    return Framework::GetTable<FishTable>()->GetFamily(quest.Object_Type_ID).at(0)->familyName;
}

}  // namespace

// The tests run from the strongest obstacle down. For a zone of grade 4, a player at level 2 gets
// Lock and one at level 3 gets HalfLock. From level 4 on, an expedition under way decides next,
// and only without one do fish and tickets matter. The substitute item counts as a ticket here.
eExpeditionZoneStatus ExpeditionZoneData::GetStatus() const {
    using enum eExpeditionZoneStatus;
    const int gradesAway = tableData.Expedition_Zone_Grade - UserAccount()->ExpeditionMapLevel;
    if (gradesAway > 0) return gradesAway == 1 ? HalfLock : Lock;
    if (const auto running = GetExpeditionData()) return running->HasReward() ? Reward : Tour;
    return GetAvailableFishCount() > 0 && IsEnoughTicket(true) ? Sendable : Opened;
}

Ref<ExpeditionData> ExpeditionZoneData::GetExpeditionData() const {
    return UserAccount()->GetExpeditionData(tableData.ID);
}

int ExpeditionZoneData::GetAvailableFishCount() const {
    return static_cast<int>(std::ranges::count_if(UserHouse()->user_FishDataList, [this](const auto& fish) {
        // The rank has to equal the zone's grade: a fish of a higher rank does not count either.
        return fish->eStatus == Protocol::Fish::WORLD && fish->GrowthLevel >= kGrownLevel &&
               fish->GetFishData()->rank == tableData.Expedition_Zone_Grade;
    }));
}

std::string ExpeditionZoneData::GetAreaName() const {
    return Hooks::LocalText(tableData.Expedition_Zone_Name);
}

void ExpeditionZoneData::InitTable(const std::vector<SQLite::Data::Expedition_Reward_Item>& items,
                                   const std::vector<SQLite::Data::Expedition_Reward_Map>& maps,
                                   const std::vector<SQLite::Data::Expedition_Reward_Recipe>& recipes) {
    using namespace SQLite::Data;
    rewardItemIDList = RewardIDs(items, tableData.Expedition_Reward_ItemID, &Expedition_Reward_Item::Reward_Item_IDs);
    rewardMapIDList = RewardIDs(maps, tableData.Expedition_Reward_MapID, &Expedition_Reward_Map::Reward_Map_IDs);
    rewardRecipeIDList =
        RewardIDs(recipes, tableData.Expedition_Reward_RecipeID, &Expedition_Reward_Recipe::Reward_Recipe_IDs);
    expeditionQuestIDs = IntList(tableData.Expedition_Quest_IDs);
    sellRewardCounts = IntList(tableData.Sell_Reward_Counts);
}

// The two items are never pooled. If 3 are needed, 2 tickets with 3 of the substitute pass when it
// is allowed, but 2 tickets with 1 substitute do not.
bool ExpeditionZoneData::IsEnoughTicket(bool includePerpectTicket) const {
    if (StoredCount(tableData.Ticket_Item_ID) >= tableData.Ticket_Item_Count) return true;
    return includePerpectTicket && StoredCount(mapItemID) >= tableData.Ticket_Item_Count;
}

// Tickets are used up before the substitute, which is named only when tickets fall short and it
// covers the full cost. If neither is enough, the ordinary ticket is returned, so a result does
// not mean that the trip can be paid for.
int ExpeditionZoneData::GetUseItem() const {
    return !IsEnoughTicket(false) && IsEnoughTicket(true) ? mapItemID : tableData.Ticket_Item_ID;
}

int ExpeditionZoneData::GetStarCount() const {
    return ProgressOf(tableData.ID).QuestStar;
}

Ref<Quest_Data> ExpeditionZoneData::GetQuestData(int index) const {
    if (index < 0 || index >= std::ssize(expeditionQuestIDs)) return nullptr;
    return Framework::GetTable<Quest_Table>()->GetData(expeditionQuestIDs[index]);
}

// Quests are finished in order, with QuestStar counting the finished ones. With QuestStar 1 and
// QuestCount 4, index 0 gives its full required count, index 1 gives 4 and index 2 gives 0.
int ExpeditionZoneData::GetQuestProgress(int index) const {
    const ExpeditionMapData progress = ProgressOf(tableData.ID);
    if (index < progress.QuestStar) return GetQuestData(index)->Object_Count;
    return index == progress.QuestStar ? progress.QuestCount : 0;
}

// The index must belong to an existing quest, as the row is read without a null test.
std::string ExpeditionZoneData::QuestDesc(int index, int progress) const {
    const auto quest = GetQuestData(index);
    switch (index) {
        case kClearMission:
            return ClearMissionText(*quest, progress);
        case kFindMission:
            return ConditionText(*quest, SoughtNameKey(*quest), progress);
        case kSellMission:
            return ConditionText(*quest, FamilyNameKey(*quest), progress);
        default:
            return Hooks::LocalText(quest->Desc);
    }
}

int ExpeditionZoneData::GetSellFishCount() const {
    return ProgressOf(tableData.ID).SellFishCount;
}

int ExpeditionZoneData::GetSellRewardCount(int fishLevel) const {
    // Fish levels start at 1 and the list at 0. With counts 5, 10 and 20, level 2 gives 10, while
    // levels 0 and 4 give 0.
    return fishLevel >= 1 && fishLevel <= std::ssize(sellRewardCounts) ? sellRewardCounts[fishLevel - 1] : 0;
}

// Recipes come before items, and GetRewardIconList keeps the same order. The reward maps are not
// part of either list.
std::vector<std::pair<int, InfoPopupCategory>> ExpeditionZoneData::GetRewardList() const {
    std::vector<std::pair<int, InfoPopupCategory>> rewards;
    for (const int id : rewardRecipeIDList) rewards.emplace_back(id, InfoPopupCategory::Info_Recipe);
    for (const int id : rewardItemIDList) rewards.emplace_back(id, InfoPopupCategory::Info_Item);
    return rewards;
}

std::vector<int> ExpeditionZoneData::GetRewardIconList() const {
    const auto items = Framework::GetTable<Items_Table>();
    const auto recipes = Framework::GetTable<FishRecipeTable>();
    // The zone's map item leads the icons, so they run one ahead of GetRewardList: reward 0 has
    // icon 1.
    std::vector<int> icons = {items->GetData(mapItemID)->iconID};
    for (const int id : rewardRecipeIDList) icons.push_back(recipes->GetData(id)->IconID);
    for (const int id : rewardItemIDList) icons.push_back(items->GetData(id)->iconID);
    return icons;
}

}  // namespace Game
