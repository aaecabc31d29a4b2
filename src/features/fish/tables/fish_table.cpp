/*
 * Builds one record per species by joining two sources, the fish row and the resource row with the
 * same id, and collects the family ids on the way. The lookups by family, by resource name and for
 * event fish scan the finished records. Counting event fish also needs the event table, so that
 * one must be available by then.
 */
#include "features/fish/tables/fish_table.h"

#include <algorithm>

#include "data/rows/fish_rows.h"
#include "data/tables/table_building.h"
#include "features/events/tables/event_table.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// Fills only the Fish_Resource_Data part of a record. CopyResources takes the resource fields of
// the base, and the lines after it add the rest, turning the two zone lists from text into
// numbers.
void FillResources(Fish_Resource_Data& data, const Fish_Resource_Info& row) {
    data.CopyResources(row);
    data.iconID = row.IconID;
    data.FishSchoolGroup_ID = row.FishSchoolGroup_ID;
    data.FishSchoolBox_ID = IntList(row.FishSchoolBox_ID);
    data.Schooling_Info_ID = IntList(row.Schooling_Info_ID);
    data.Waypoint_Arrived_Count = row.Waypoint_Arrived_Count;
    data.PartsID = row.PartsID;
    data.Camera_distance = row.Camera_Distance;
}

Fish_Data MakeFishData(const Fish& row) {
    Fish_Data data;
    data.id = row.ID;
    data.nameCode = row.Local_String;
    data.family = row.Family;
    data.familyName = row.Family_Name;
    data.fish_description = row.Fish_Description;
    data.rank = row.Rank;
    data.fishType = row.Fish_Type;
    data.fishSizeType = row.Fish_Size_Type;
    data.sellable = row.Sellable_Bool;
    data.SellRewardID = row.Sell_Reward_ID;
    data.product_Count = row.Product_Count;
    data.acquire_XP = row.Acquire_Xp;
    data.environment_Air = row.Air_Use;
    data.temperature_Grade = row.Temperature_Grade;
    data.Exp_Per_Touch = row.Exp_Per_Touch;
    data.Ingame_Scale = row.Ingame_Scale;
    data.Expedition_Scale = row.Expedition_Scale;
    data.ui_Scale = row.UI_Scale;
    data.Growth_Require_Touch_Exps = IntList(row.Growth_Require_Touch_EXPs);
    data.Growth_Popup_Times = IntList(row.Growth_Popup_Times);
    data.Growth_Product_Times = IntList(row.Growth_Product_Times);
    data.Growth_Product_Max_Times = IntList(row.Growth_Product_Max_Times);
    data.Growth_Product_Counts = IntList(row.Growth_Product_Counts);
    data.SellRewardCounts = IntList(row.Sell_Reward_Counts);
    // Only the depth comes from the data; x and y are fixed at 0.
    data.ui_Pos = Vector3(0, 0, row.POS_Z);
    data.ui_EulerAngle = Vector3(row.ROT_X, row.ROT_Y, row.ROT_Z);
    // A fish without a resource row still gets a record. Its resource fields then keep their
    // defaults, so its zone lists are empty and its resource name cannot be used to find it.
    if (const auto resource = DataManager::GetFish_Resource_Info(row.ID)) FillResources(data, *resource);
    return data;
}

}  // namespace

// Normal is the fallback, so a size of None, or one added later, also gets the normal zoom.
eConstantType Fish_Data::GetSizeType() const {
    if (fishSizeType == eFishSizeType::Small) return eConstantType::Camera_Zoom_Fish_Small;
    if (fishSizeType == eFishSizeType::Big) return eConstantType::Camera_Zoom_Fish_Big;
    return eConstantType::Camera_Zoom_Fish_Normal;
}

void FishTable::Build() {
    // The list is appended to below, so a second Build would otherwise keep families from the
    // previous one.
    fishFamilyIDList.clear();
    dataContainer = BuildRecords(DataManager::GetFishs(), &Fish::ID, [this](const Fish& row) {
        // Adds a family the first time it turns up, which leaves the ids unique and in row order:
        // families 2, 1, 2 give the list 2, 1.
        if (std::ranges::count(fishFamilyIDList, row.Family) == 0) fishFamilyIDList.push_back(row.Family);
        return MakeFishData(row);
    });
}

std::vector<Ref<Fish_Data>> FishTable::GetFamily(int familyID) const {
    return AllRecords(dataContainer, [&](const auto& fish) { return fish.family == familyID; });
}

Ref<Fish_Data> FishTable::GetDataByResname(const std::string& name) const {
    return FirstRecord(dataContainer, [&](const auto& fish) { return fish.resName == name; });
}

// Asks the event table about every species on each call, and GetNomalFishCount goes through here
// as well, so keep the result when it is needed repeatedly.
int FishTable::GetEventFishCount() const {
    const auto events = Framework::GetTable<EventTable>();
    return std::ssize(AllRecords(dataContainer, [&](const auto& fish) { return events->IsEventFish(fish.id); }));
}

}  // namespace Game
