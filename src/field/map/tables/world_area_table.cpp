/*
 * Builds the area records from their rows and finds an area by its landmark. Build passes each row
 * through a conversion that copies the plain columns and splits the list columns into numbers,
 * then holds the result by ID. The landmark search works on those finished records, so Build has
 * to run first.
 */
#include "field/map/tables/world_area_table.h"

#include "data/rows/world_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// Works field by field, so a new column reaches the record only if a line for it is added here.
World_Area_Data MakeWorldAreaData(const World_Area& row) {
    World_Area_Data data;
    data.ID = row.ID;
    data.Name = row.Name;
    data.Area_Name = row.Area_Name;
    data.Area_Desc = row.Area_Desc;
    data.Area_Resource = row.Area_Resource;
    data.Environment_Air = row.Environment_Air;
    data.Environment_Clean = row.Environment_Clean;
    data.Pollutant_limit_Count = row.Pollutant_limit_Count;
    // List columns are parsed once here, so that readers of the record get numbers and need not
    // split the text again.
    data.Building_Farmland_IDs = IntList(row.Building_Farmland_IDs);
    data.Building_Nature_IDs = IntList(row.Building_Nature_IDs);
    data.Expand_Check_MainQuest_ID = row.Expand_Check_MainQuest_ID;
    data.Expand_Input_Item_IDs = IntList(row.Expand_Input_Item_IDs);
    data.Expand_Input_Item_Counts = IntList(row.Expand_Input_Item_Counts);
    data.Expand_Input_Asset_ID = row.Expand_Input_Asset_ID;
    data.Expand_Input_Asset_Count = row.Expand_Input_Asset_Count;
    data.Expand_Reward_IDs = IntList(row.Expand_Reward_IDs);
    data.Expand_Reward_Counts = IntList(row.Expand_Reward_Counts);
    data.Expand_Reward_Recipe_IDs = IntList(row.Expand_Reward_Recipe_IDs);
    data.Expand_Area_Icon = row.Expand_Area_Icon;
    data.Limit_Area_Icon = row.Limit_Area_Icon;
    data.Expand_Area_Desc = row.Expand_Area_Desc;
    data.Building_Landmark_ID = row.Building_Landmark_ID;
    data.Building_Landmark_On = row.Building_Landmark_On;
    data.Expand_Area_Landmark_Image = row.Expand_Area_Landmark_Image;
    data.Expand_Area_Landmark_Desc = row.Expand_Area_Landmark_Desc;
    data.Cam_Distance = row.Cam_Distance;
    data.Cam_Zoom_Max = row.Cam_Zoom_Max;
    // The boundary column goes through Vector2Of, as the record keeps it as a pair of coordinates.
    data.Cam_Boundary = Vector2Of(row.Cam_Boundary);
    return data;
}

}  // namespace

void World_Area_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetWorld_Areas(), &World_Area::ID, MakeWorldAreaData);
}

// The container is held by area ID, so a landmark has to be searched for by its field. An area
// whose landmark column is 0 matches a search for 0.
Ref<World_Area_Data> World_Area_Table::GetDataByLandmarkID(int buildingID) const {
    return FirstRecord(dataContainer, [&](const auto& area) { return area.Building_Landmark_ID == buildingID; });
}

}  // namespace Game
