// The table records of the kinds of building. ETC objects are in etc_data.h.
#pragma once

#include <string>
#include <vector>

#include "data/rows/enums.h"
#include "data/tables/actor_data.h"

namespace Game {

struct Building_BaseResource_Info : EffectActorData {
    int Fx_IdleID = 0;
    int Fx_RunID = 0;
    int AnimationLevel = 0;
};

struct Building_BaseData : Building_BaseResource_Info {
    // The ids of the price rows of this level and of the next, for buildings with levels.
    int GetPriceID() const;
    int GetNextPriceID() const;

    int sizeX = 0;
    int sizeY = 0;
    eBuildingType buildingType = eBuildingType::None;
    bool Upgrade_Type = false;  // the building has one record per level
    int typeID = 0;             // the id that the levels share
    int building_level = 0;     // the field writes a landmark's current level here
    int Max_Level = 0;
};

struct Stone_Info_Data : Building_BaseData {
    int product_Time = 0;
    int product_Item_ID = 0;
    int product_Item_Count = 0;
    int storage_item_count = 0;
    float cam_pos_x = 0;
    float cam_pos_y = 0;
    float cam_pos_z = 0;
    float cam_zoom_max = 0;
    float cam_boundary = 0;
};

struct Stone_Data : Stone_Info_Data {
    int RecipeID = 0;  // granted on reaching this level
};

struct Farmland_Info_Data : Building_BaseData {};

struct FarmlandData : Farmland_Info_Data {
    int input_item_ID = 0;
    int input_item_count = 0;
    int time = 0;
    int output_item_ID = 0;
    int output_item_count = 0;
    int resource_ID = 0;
    int environment_clean = 0;
};

struct Nature_Info_Data : Building_BaseData {};

struct NatureData : Nature_Info_Data {};

// One level of a nature object in one skin.
struct NatureBuilding_Data : Nature_Info_Data {
    std::string joinID;  // building id, level and skin id, joined by "_"
    int permit_Building_ID = 0;
    int skin_ID = 0;
    int skin_Theme_ID = 0;
    int resource_ID = 0;
    int enviroment_Air = 0;
    int enviroment_Clean = 0;
};

struct Deco_Info_Data : Building_BaseData {};

struct DecoData : Deco_Info_Data {
    bool IsBio() const;

    eDecoType DecoType = eDecoType::None;
    std::string Deco_Desc;
    int Buff_ID = 0;
    int SetGroup = 0;
    float Ingame_Scale = 0;
    int UI_Scale = 0;
    // From OpenAreas[i] open areas on, AreaPermitCounts[i] may be owned.
    std::vector<int> OpenAreas;
    std::vector<int> AreaPermitCounts;
    int Priority = 0;
    bool Display_Check = false;
    float Version_Check = 0;
    std::vector<int> Production_IDs;
};

struct Landmark_Info_Data : Building_BaseData {};

struct LandmarkData : Landmark_Info_Data {
    eLandmarkContentsType contentsType = eLandmarkContentsType::None;
    int CoolTime = 0;
    std::vector<int> RewardItemID;
    std::vector<int> RewardItemCount;
    std::vector<int> TargetFamilyIDs;
    std::vector<int> Input_Item_IDs;
    std::vector<int> Input_Item_Counts;
    std::vector<int> Gacha_Item_IDs;
    std::vector<int> Gacha_Item_ID_Ratios;
    std::vector<int> Gacha_Counts;
    std::vector<int> Gacha_Count_Ratios;
    std::vector<int> Gacha_Item_Counts;
    int ContentsObjectRate = 0;
    int ContentsObjectCount = 0;
    int ContentsObjectNum = 0;
    std::string AnnounceUpperString;
    std::string AnnounceUnderString;
};

struct Storage_info_Data : Building_BaseData {};

// The storage building of Building_Table fills only the base; a level of Storage_Table fills only these fields.
struct Storage_Data : Storage_info_Data {
    int ID_Level = 0;
    int storage_Capacity = 0;
    // Each list holds what the other's name says, and their readers rely on it.
    std::vector<int> extend_Input_ItemIDs;
    std::vector<int> extend_Input_Counts;
};

// The game data has no table for the remaining kinds: factories, farms and houses.

struct ProductionSlotData : Building_BaseData {
    int queSlot_Default = 0;
    int queSlot_Max = 0;
    std::vector<int> queSlot_Cost;  // of each further slot, in buying order
    int holdSlot_Default = 0;
    int holdSlot_Max = 0;
};

struct Factory_Info_Data : ProductionSlotData {
    int product_Input_Item_ID = 0;
    int product_Input_Item_Count = 0;
    int product_Time = 0;
    int product_Output_Item_ID = 0;
    int product_Output_Item_Count = 0;
};

struct FactoryData : Factory_Info_Data {
    int MultiQueSlot = 0;
};

struct Farm_Info_Data : ProductionSlotData {};

struct FarmData : Farm_Info_Data {
    int MultiQueSlot = 0;
};

struct House_Info_Data : Building_BaseData {
    int Add_Max_Population = 0;
};

struct HouseData : House_Info_Data {};

}  // namespace Game
