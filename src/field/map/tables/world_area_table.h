// The map areas, numbered from 1 in the order in which they open.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Game {

// One area as the rest of the game reads it. The numbers start at 0, so a record that has not been
// filled still has defined values.
struct World_Area_Data {
    int ID = 0;
    std::string Name;
    std::string Area_Name;
    std::string Area_Desc;
    std::string Area_Resource;
    int Environment_Air = 0;
    int Environment_Clean = 0;
    int Pollutant_limit_Count = 0;
    std::vector<int> Building_Farmland_IDs;
    std::vector<int> Building_Nature_IDs;
    int Expand_Check_MainQuest_ID = 0;
    std::vector<int> Expand_Input_Item_IDs;
    // Item IDs and counts are split from separate columns, so code that pairs them by index
    // depends on both lists having the same length. The same goes for the reward IDs and counts
    // below.
    std::vector<int> Expand_Input_Item_Counts;
    std::string Expand_Input_Asset_ID;
    int Expand_Input_Asset_Count = 0;
    std::vector<int> Expand_Reward_IDs;
    std::vector<int> Expand_Reward_Counts;
    std::vector<int> Expand_Reward_Recipe_IDs;
    std::string Expand_Area_Icon;
    int Limit_Area_Icon = 0;
    std::string Expand_Area_Desc;
    int Building_Landmark_ID = 0;
    int Building_Landmark_On = 0;
    int Expand_Area_Landmark_Image = 0;
    std::string Expand_Area_Landmark_Desc;
    float Cam_Distance = 0;
    float Cam_Zoom_Max = 0;
    Vector2 Cam_Boundary;
};

// Records are held by ID; the search by landmark is the second way in.
class World_Area_Table : public KeyedTable<World_Area_Data> {
public:
    void Build() override;

    Ref<World_Area_Data> GetDataByLandmarkID(int buildingID) const;
};

}  // namespace Game
