// The map: its areas, nodes and pollutants, and the camera poses of the watch mode.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// A map area, what opening it costs and what it gives.
NEROVA_ROW(World_Area,
    (short, ID)
    (std::string, Name)
    (std::string, Area_Name, kTextKey)
    (std::string, Area_Desc, kTextKey)
    (std::string, Area_Resource)
    (int, Environment_Air)
    (short, Environment_Clean)
    (short, Pollutant_limit_Count)
    (int, Environment_Temperature)
    (std::string, Building_Farmland_IDs, kIntList)
    (std::string, Building_Nature_IDs, kIntList)
    (short, Expand_Check_MainQuest_ID, RowOf("Quest_Main"))
    (std::string, Expand_Input_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Expand_Input_Item_Counts, kIntList)
    (std::string, Expand_Input_Asset_ID, kIntText, RowOf("Item"))
    (int, Expand_Input_Asset_Count)
    (std::string, Expand_Reward_IDs, kIntList, RowOf("Item"))
    (std::string, Expand_Reward_Counts, kIntList)
    (std::string, Expand_Reward_Recipe_IDs, kIntList, RowOf("Fish_Recipe"))
    (std::string, Expand_Area_Icon, kIntText, kIcon)
    (short, Limit_Area_Icon, kIcon)
    (std::string, Expand_Area_Desc)
    (short, Building_Landmark_ID, RowOf("Building_Base"))
    (short, Building_Landmark_On)
    (int, Expand_Area_Landmark_Image, kIcon)
    (std::string, Expand_Area_Landmark_Desc, kTextKey)
    (float, Cam_Distance)
    (float, Cam_Zoom_Max)
    (std::string, Cam_Boundary, kVector2))

// A node of the placement grid.
NEROVA_ROW(World_Node,
    (short, ID)
    (short, Area_ID, RowOf("World_Area")))

// A pollutant; Cost_Time is the cleaning time in seconds.
NEROVA_ROW(World_Pollutant,
    (short, ID)
    (std::string, Name)
    (ePollutantType, Pollutant_Type)
    (int, RegenerationArea_Rate)
    (short, Environment_Clean)
    (short, Expand_Area)
    (int, Cost_Time)
    (std::string, Cost_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Cost_Item_Counts, kIntList)
    (std::string, Reward_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Reward_Item_IDs_01, kIntList, RowOf("Item"))
    (std::string, Visit_Reward_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Visit_Reward_Item_IDs_01, kIntList, RowOf("Item"))
    (int, Clean_Point)
    (std::string, Pollutant_Name, kTextKey)
    (int, Resource_ID, RowOf("Item_ResourceInfo")))

// A place of the map where pollutants appear.
NEROVA_ROW(World_Pollutant_Node,
    (short, ID)
    (std::string, Name)
    (ePollutantType, Pollutant_Type)
    (std::string, Pollutant_IDs, kIntList, RowOf("World_Pollutant"))
    (short, Area_ID, RowOf("World_Area"))
    (float, Pos_X)
    (float, Pos_Y)
    (float, Pos_Z))

// The scene of a field map.
NEROVA_ROW(FieldMap,
    (int, MapIndex)
    (std::string, MapName))

// A game mode and its map.
NEROVA_ROW(GameMode,
    (int, GameModeID)
    (eGameMode, GameModeType)
    (eGameModeRule, GameModeRuleType)
    (int, MapID))

// The look of a closed map area.
NEROVA_ROW(Expand_Resource_Info,
    (int, ID)
    (std::string, Res_Name, TemplateIn("Entity/Area/"))
    (int, Position_DefineID, RowOf("PositionDefine"))
    (int, Fx_Idle, RowOf("Fx_Resource_Info"))
    (int, Fx_StartID, RowOf("Fx_Resource_Info"))
    (int, Fx_ActiveID, RowOf("Fx_Resource_Info"))
    (int, Fx_EndID, RowOf("Fx_Resource_Info"))
    (int, Fx_RunID)
    (int, Sound_StartID, RowOf("Sound_Resource_Info"))
    (int, Sound_ActiveID, RowOf("Sound_Resource_Info"))
    (int, Sound_EndID, RowOf("Sound_Resource_Info")))

// Three camera poses, in landscape and in portrait, for a number of open areas.
NEROVA_ROW(WatchModeData,
    (int, ID)
    (short, Chapter_Level)
    (float, LandCam_PosX_1)
    (float, LandCam_PosY_1)
    (float, LandCam_PosZ_1)
    (float, LandCam_RotX_1)
    (float, LandCam_RotY_1)
    (float, LandCam_RotZ_1)
    (float, LandCam_Zoom_1)
    (float, PortCam_PosX_1)
    (float, PortCam_PosY_1)
    (float, PortCam_PosZ_1)
    (float, PortCam_RotX_1)
    (float, PortCam_RotY_1)
    (float, PortCam_RotZ_1)
    (float, PortCam_Zoom_1)
    (float, LandCam_PosX_2)
    (float, LandCam_PosY_2)
    (float, LandCam_PosZ_2)
    (float, LandCam_RotX_2)
    (float, LandCam_RotY_2)
    (float, LandCam_RotZ_2)
    (float, LandCam_Zoom_2)
    (float, PortCam_PosX_2)
    (float, PortCam_PosY_2)
    (float, PortCam_PosZ_2)
    (float, PortCam_RotX_2)
    (float, PortCam_RotY_2)
    (float, PortCam_RotZ_2)
    (float, PortCam_Zoom_2)
    (float, LandCam_PosX_3)
    (float, LandCam_PosY_3)
    (float, LandCam_PosZ_3)
    (float, LandCam_RotX_3)
    (float, LandCam_RotY_3)
    (float, LandCam_RotZ_3)
    (float, LandCam_Zoom_3)
    (float, PortCam_PosX_3)
    (float, PortCam_PosY_3)
    (float, PortCam_PosZ_3)
    (float, PortCam_RotX_3)
    (float, PortCam_RotY_3)
    (float, PortCam_RotZ_3)
    (float, PortCam_Zoom_3))

// clang-format on

}  // namespace SQLite::Data
