// The fish, their recipes and the way they swim, and the moods of the stone that bears them.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// A species. The lists hold one value per growth level, from level 1.
NEROVA_ROW(Fish,
    (int, ID, RowOf("Fish_Resource_Info"))
    (std::string, Name)
    (std::string, Local_String, kTextKey)
    (std::string, Fish_Description, kTextKey)
    (eFishType, Fish_Type)
    (eFishSizeType, Fish_Size_Type)
    (short, Fish_Size_Min)
    (short, RandomSize_Range)
    (int, Family, RowOf("Fish_Collection"))
    (std::string, Family_Name, kTextKey)
    (int, Product_Count)
    (short, Air_Use)
    (short, Temperature_Grade)
    (int, Rank)
    (int, Acquire_Xp)
    (float, Ingame_Scale)
    (int, UI_Scale)
    (int, Expedition_Scale)
    (int, POS_Z)
    (int, ROT_X)
    (int, ROT_Y)
    (int, ROT_Z)
    (std::string, Growth_Require_Touch_EXPs, kIntList)
    (short, Exp_Per_Touch)
    (std::string, Growth_Popup_Times, kIntList)
    (std::string, Growth_Product_Times, kIntList)
    (std::string, Growth_Product_Max_Times, kIntList)
    (std::string, Growth_Product_Counts, kIntList)
    (short, Sell_Reward_ID, RowOf("Item"))
    (std::string, Sell_Reward_Counts, kIntList)
    (short, Sellable_Bool))

// A family of the fish book and the reward for completing it.
NEROVA_ROW(Fish_Collection,
    (short, Family_ID)
    (std::string, Local_String, kTextKey)
    (std::string, Design_String)
    (short, Item_ID, RowOf("Item"))
    (int, Item_Count)
    (int, Family_Fish_Count)
    (short, Family_Order))

// A recipe; Time_Remaining is the delivery time in seconds.
NEROVA_ROW(Fish_Recipe,
    (short, Recipe_ID)
    (std::string, Name)
    (std::string, Local_String, kTextKey)
    (std::string, Recipe_Desc, kTextKey)
    (short, Recipe_Group_ID, RowOf("Fish_Recipe_Group", "Recipe_Group_ID"))
    (int, Time_Remaining)
    (std::string, Item_IDs, kIntList, RowOf("Item"))
    (std::string, Item_Counts, kIntList)
    (short, Piece_Count)
    (eRecipeType, Recipe_Type)
    (short, Get_Expand_Area, RowOf("World_Area"))
    (short, Buy_Item_ID, RowOf("Item"))
    (short, Buy_Item_Count)
    (int, Icon_ID, kIcon)
    (std::string, Drop_Desc, kTextKey))

// A fish that the recipes of a group can yield, with its weight.
NEROVA_ROW(Fish_Recipe_Group,
    (short, ID)
    (short, Recipe_Group_ID)
    (int, Fish_ID, RowOf("Fish"))
    (std::string, Fish_Name)
    (int, Recipe_Fish_Rate))

// How many fish of a recipe may be owned from a number of decoration points on.
NEROVA_ROW(Fish_DecoPoint,
    (int, ID)
    (short, Recipe_ID, RowOf("Fish_Recipe"))
    (short, Fish_Permit_Count)
    (int, Require_DecoPoint))

// The look of a fish or bot, and the zones it swims in with one movement row for each.
NEROVA_ROW(Fish_Resource_Info,
    (int, ID)
    (std::string, Name_Code, kTextKey)
    (std::string, Res_Name, TemplateIn("Entity/Fish/"))
    (int, IconID, kIcon)
    (int, Position_DefineID, RowOf("PositionDefine"))
    (int, FishSchoolGroup_ID)
    (std::string, FishSchoolBox_ID, kIntList, RowOf("SchoolZone_Info"))
    (std::string, Schooling_Info_ID, kIntList, RowOf("Schooling_Info"))
    (short, Waypoint_Arrived_Count)
    (int, PartsID)
    (float, Camera_Distance)
    (int, Fx_StartID, RowOf("Fx_Resource_Info"))
    (int, Fx_ActiveID, RowOf("Fx_Resource_Info"))
    (int, Fx_EndID, RowOf("Fx_Resource_Info"))
    (int, Sound_StartID, RowOf("Sound_Resource_Info"))
    (int, Sound_ActiveID, RowOf("Sound_Resource_Info"))
    (int, Sound_EndID, RowOf("Sound_Resource_Info")))

// A feed.
NEROVA_ROW(Feed_Resource_Info,
    (int, ID)
    (std::string, Name_Code, kTextKey)
    (std::string, Res_Name, TemplateIn("Entity/Feed/"))
    (float, Feed_Duration)
    (float, Ping_Distance)
    (float, Ping_Gap)
    (int, Affect_Count)
    (float, Born_Distance)
    (int, Position_DefineID, RowOf("PositionDefine")))

// A beacon that draws fish or drives them off.
NEROVA_ROW(Beacon_Resource_Info,
    (int, ID)
    (std::string, Name_Code, kTextKey)
    (std::string, Res_Name, TemplateIn("Entity/Beacon/"))
    (eBeaconType, Beacon_Type)
    (float, pingDistance)
    (float, pingTime)
    (float, pingGap)
    (int, affectCount)
    (float, affectDistance)
    (float, bornDistance))

// How a school moves.
NEROVA_ROW(Schooling_Info,
    (int, ID)
    (std::string, Name)
    (std::string, SchoolingBox_Size)
    (std::string, SchoolingBox_Size_Min, kVector3)
    (std::string, SchoolingBox_Size_Max, kVector3)
    (std::string, SchoolingBox_Offset, kVector3)
    (float, Waypoint_Distance)
    (bool, Random_Position_Use)
    (bool, Random_PositionTimer_Use)
    (float, Random_PositionTimer_Max)
    (float, Random_PositionTimer_Min)
    (bool, Arrived_Change_Schooling)
    (bool, Change_Schooling_Broadcast)
    (float, Child_Speed_Multipler)
    (float, Min_Speed)
    (float, Max_Speed)
    (float, Random_Speed_Range)
    (float, Boost_Speed)
    (float, Acceleration)
    (float, Brake)
    (float, Min_Damping)
    (float, Max_Damping)
    (float, Min_Animation_Speed)
    (float, Max_Animation_Speed))

// A part of the sea that schools roam in.
NEROVA_ROW(SchoolZone_Info,
    (int, ID)
    (std::string, Desc)
    (std::string, Name)
    (short, Condition_World_Area, RowOf("World_Area"))
    (std::string, World_Pos, kVector3)
    (std::string, RoamingBox_Size, kVector3)
    (std::string, RoamingBox_Offset, kVector3))

// An animation and speech of the stone. A lower Priority comes first.
NEROVA_ROW(Stone_Expression,
    (short, ID)
    (std::string, Name)
    (short, Priority)
    (eStoneExpressionType, StoneExpression_Type)
    (std::string, Animation_Name)
    (int, Duration_Time)
    (std::string, Localstring_Stonetalk_01, kTextKey)
    (std::string, Localstring_Stonetalk_02, kTextKey)
    (std::string, Localstring_Stonetalk_03, kTextKey)
    (std::string, Localstring_Stonetalk_04, kTextKey)
    (std::string, Localstring_Stonetalk_05, kTextKey)
    (std::string, Localstring_Stonetalk_06, kTextKey)
    (std::string, Localstring_Stonetalk_07, kTextKey)
    (std::string, Localstring_Stonetalk_08, kTextKey)
    (std::string, Localstring_Stonetalk_09, kTextKey)
    (std::string, Localstring_Stonetalk_10, kTextKey))

// clang-format on

}  // namespace SQLite::Data
