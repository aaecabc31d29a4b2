// The buildings: their types, levels, prices, skins and looks.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// A type of building. One with an Upgrade_Type has a record per level, whose id is the type id and two more digits.
NEROVA_ROW(Building_Base,
    (short, ID)
    (std::string, Name)
    (std::string, Local_String, kTextKey)
    (eBuildingType, Building_Type)
    (short, Upgrade_Type)
    (short, Max_Level)
    (short, Area_ID, RowOf("World_Area")))

// A level of the stone. Times are in seconds.
NEROVA_ROW(Building_Stone,
    (short, ID)
    (int, Building_Level)
    (int, Product_Time)
    (int, Product_Item_ID, RowOf("Item"))
    (int, Product_Item_Count)
    (int, Storage_Item_Count)
    (short, Area_ID_Activation)
    (short, Recipe_ID, RowOf("Fish_Recipe")))

// A level of a crop field. Times are in seconds.
NEROVA_ROW(Building_Farmland,
    (int, ID)
    (std::string, Name)
    (int, Building_Level)
    (short, Environment_Clean)
    (int, Product_Input_Item_ID, RowOf("Item"))
    (int, Product_Input_Item_Count)
    (int, Product_Time)
    (int, Product_Output_Item_ID, RowOf("Item"))
    (int, Product_Output_Item_Count)
    (int, Resource_ID, RowOf("Builing_Resource_Info")))

// A level of a nature object in one of its skins.
NEROVA_ROW(Building_Nature,
    (int, ID)
    (short, Permit_Building_ID, RowOf("Building_Base"))
    (int, Building_Level)
    (short, Skin_ID, RowOf("Building_Skin"))
    (short, Skin_Theme_ID, RowOf("Skin_Theme"))
    (int, Environment_Air)
    (short, Environment_Clean)
    (int, Resource_ID, RowOf("Builing_Resource_Info")))

// A decoration. Open_Areas and Area_Permit_Counts pair up: from that many open areas on, that many may be owned.
NEROVA_ROW(Building_Decoration,
    (short, ID, RowOf("Building_Base"))
    (std::string, Name)
    (std::string, Deco_Desc, kTextKey)
    (std::string, Design_Name)
    (std::string, Open_Areas, kIntList)
    (std::string, Area_Permit_Counts, kIntList)
    (eDecoType, Deco_Type)
    (std::string, Product_IDs, kIntList)
    (short, Buff_ID, RowOf("Buff"))
    (int, Set_Group)
    (float, Ingame_Scale)
    (int, UI_Scale)
    (short, Priority)
    (bool, Display_Check)
    (float, Version_Check))

// An object or bot that is levelled up from pieces. The lists are indexed by level, from 0.
NEROVA_ROW(Building_ETC,
    (short, ID, RowOf("Building_Base"))
    (std::string, Name, kTextKey)
    (std::string, ETC_Desc, kTextKey)
    (std::string, Name_Design)
    (eEtcType, ETC_Type)
    (int, Bot_ID, RowOf("ETC_Bot"))
    (std::string, Levels)
    (short, MaxLevel)
    (std::string, Environment_Cleans, kIntList)
    (std::string, Environment_Airs, kIntList)
    (std::string, Piece_Counts, kIntList)
    (short, Replace_Item_ID, RowOf("Item"))
    (int, Replace_Item_Count)
    (float, Ingame_Scale)
    (int, UI_Scale)
    (std::string, UI_Rotate, kFloatList)
    (float, UI_Offset)
    (int, Shop_UI_Scale)
    (std::string, Shop_UI_Rotate, kFloatList)
    (float, Shop_UI_Offset)
    (std::string, AnimWeight, kIntList)
    (short, IdleAnimPlayCountMin)
    (short, IdleAnimPlayCountMax)
    (short, Priority)
    (float, Version_Check))

// A landmark, under its building id followed by "01".
NEROVA_ROW(Building_Landmark,
    (int, ID)
    (eLandmarkContentsType, Contents_Type)
    (int, Icon_ID)
    (int, Cooltime)
    (std::string, Expand_Area)
    (short, Reward_Item_ID)
    (std::string, Reward_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Reward_Item_Counts, kIntList)
    (std::string, Select_Item_IDs)
    (std::string, Select_Item_Counts)
    (std::string, Input_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Input_Item_Counts, kIntList)
    (std::string, Target_FamilyIDs, kIntList, RowOf("Fish_Collection"))
    (std::string, Select_Item_Ratios)
    (std::string, Gacha_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Gacha_Item_ID_Ratios, kIntList)
    (std::string, Gacha_Item_Counts, kIntList)
    (std::string, Gacha_Counts, kIntList)
    (std::string, Gacha_Count_Ratios, kIntList)
    (int, Contents_Object_Rate)
    (int, Contents_Object_Counts)
    (int, Contents_Object_Num)
    (std::string, Announce_Upper_String, kTextKey)
    (std::string, Announce_Under_String, kTextKey)
    (float, LandCam_PosX_1)
    (float, LandCam_PosY_1)
    (float, LandCam_PosZ_1)
    (float, LandCam_RotX_1)
    (float, LandCam_RotY_1)
    (float, LandCam_RotZ_1)
    (float, LandCam_Zoom_1))

// What a level of a building costs and requires.
NEROVA_ROW(Building_Price,
    (int, ID)
    (short, Building_ID, RowOf("Building_Base"))
    (std::string, Name)
    (int, Building_Level)
    (short, Area_Level)
    (short, Level)
    (short, Stone_Level)
    (std::string, Input_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Input_Item_Counts, kIntList)
    (float, Product_Weight)
    (float, Price_Weight)
    (std::string, Local_Weight, kFloatList)
    (int, Acquire_XP)
    (int, DecoPiont))

// A look that a building can take.
NEROVA_ROW(Building_Skin,
    (short, ID)
    (short, Skin_Theme_ID, RowOf("Skin_Theme"))
    (short, Open)
    (short, Permit_Building_ID, RowOf("Building_Base"))
    (eUnlockCondition, UnlockCondition)
    (std::string, Input_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Input_Item_Counts, kIntList)
    (std::string, Skin_Name, kTextKey)
    (int, DecoPoint))

// A family of skins that unlock together.
NEROVA_ROW(Skin_Theme,
    (short, ID)
    (std::string, Skin_Theme_Name, kTextKey)
    (int, Resource_Icon_ID, kIcon))

// The model, icon, effects and sounds of a building.
NEROVA_ROW(Builing_Resource_Info,
    (int, ID)
    (std::string, Name_Code, kTextKey)
    (int, building_level)
    (short, Skin_Theme_ID)
    (int, IconID, kIcon)
    (std::string, Res_Name, TemplateIn("Entity/Structure/", "Entity/Stone/"))
    (int, Position_DefineID, RowOf("PositionDefine"))
    (int, Fx_Idle, RowOf("Fx_Resource_Info"))
    (int, Fx_StartID, RowOf("Fx_Resource_Info"))
    (int, Fx_ActiveID, RowOf("Fx_Resource_Info"))
    (int, Fx_EndID, RowOf("Fx_Resource_Info"))
    (int, Fx_RunID, RowOf("Fx_Resource_Info"))
    (int, Sound_StartID, RowOf("Sound_Resource_Info"))
    (int, Sound_ActiveID, RowOf("Sound_Resource_Info"))
    (int, Sound_EndID, RowOf("Sound_Resource_Info"))
    (int, Animation_Level))

// What the player may do with a kind of building.
NEROVA_ROW(Rule_Building_Type,
    (eBuildingType, ID)
    (bool, Destroyable)
    (bool, Changeable)
    (bool, Keepable)
    (bool, Moveable)
    (bool, Refundable))

// clang-format on

}  // namespace SQLite::Data
