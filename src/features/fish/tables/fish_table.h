// The fish species, by fish id.
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Game {

struct Fish_Resource_Data : EffectActorData {
    int FishSchoolGroup_ID = 0;
    // The zones that the species may swim in, its home first, and the movement row for each of them.
    std::vector<int> FishSchoolBox_ID;
    std::vector<int> Schooling_Info_ID;
    int Waypoint_Arrived_Count = 0;
    int PartsID = 0;
    float Camera_distance = 0;
};

struct Fish_Data : Fish_Resource_Data {
    // The constant that holds the camera zoom for a fish of this size.
    eConstantType GetSizeType() const;

    int family = 0;
    std::string familyName;
    std::string fish_description;
    int rank = 0;
    eFishType fishType = eFishType::None;
    eFishSizeType fishSizeType = eFishSizeType::None;
    int sellable = 0;
    int SellRewardID = 0;
    int product_Count = 0;
    int acquire_XP = 0;
    int environment_Air = 0;
    int temperature_Grade = 0;
    short Exp_Per_Touch = 0;
    float Ingame_Scale = 0;
    int Expedition_Scale = 0;
    int ui_Scale = 0;
    Vector3 ui_Pos;
    Vector3 ui_EulerAngle;

    // Indexed by growth level - 1. The length of Growth_Product_Counts is the highest level; times are in seconds.
    std::vector<int> Growth_Require_Touch_Exps;
    std::vector<int> Growth_Popup_Times;
    std::vector<int> Growth_Product_Times;
    std::vector<int> Growth_Product_Max_Times;
    std::vector<int> Growth_Product_Counts;
    std::vector<int> SellRewardCounts;

    // No column fills these.
    int creationTime = 0;
    int unlock_Level = 0;
    std::uint8_t breedable = 0;
    int breed_Cost_Life = 0;
    short breedRateUp_ItemID = 0;
    int breedRateUp_Count = 0;
    int breed_Rate = 0;
    int delivery_Time = 0;
    std::string eventStart_Date;
    std::string eventEnd_Date;
    int Create_Reward_ItemIDs = 0;
    int Create_Reward_Counts = 0;
    int Adventure_Popup_Time = 0;
};

class FishTable : public KeyedTable<Fish_Data> {
public:
    void Build() override;

    std::vector<Ref<Fish_Data>> GetFamily(int familyID) const;
    Ref<Fish_Data> GetDataByResname(const std::string& name) const;
    const std::vector<int>& GetFamilyIDList() const { return fishFamilyIDList; }
    // Windows may put the list in the order they show.
    std::vector<int>& GetFamilyIDList() { return fishFamilyIDList; }
    int GetNomalFishCount() const { return dataContainer.count() - GetEventFishCount(); }
    int GetEventFishCount() const;

    std::vector<int> fishFamilyIDList;
};

}  // namespace Game
