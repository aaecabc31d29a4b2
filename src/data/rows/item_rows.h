// Items, buffs and player levels.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// An item or currency.
NEROVA_ROW(Item,
    (short, ID)
    (std::string, Name)
    (std::string, Local_String, kTextKey)
    (eItemType, Item_Type)
    (eStorageType, Storage_Type)
    (eStorageFilterType, Storage_Filter_Type)
    (eNaviDestinationType, Navi_Destination_Type)
    (int, Cash_Price)
    (float, Cash_Price_New)
    (int, Refund_Price)
    (std::string, Drop_Desc, kTextKey)
    (int, Resource_Icon_ID, kIcon))

// The model, effects and sounds of an item or pollutant.
NEROVA_ROW(Item_ResourceInfo,
    (int, ID)
    (std::string, Name_Code)
    (int, IconID)
    (std::string, Res_Name, TemplateIn("Entity/Structure/", "Entity/Production/"))
    (int, Position_DefineID, RowOf("PositionDefine"))
    (int, Fx_StartID, RowOf("Fx_Resource_Info"))
    (int, Fx_ActiveID, RowOf("Fx_Resource_Info"))
    (int, Fx_EndID, RowOf("Fx_Resource_Info"))
    (int, Sound_StartID, RowOf("Sound_Resource_Info"))
    (int, Sound_ActiveID, RowOf("Sound_Resource_Info"))
    (int, Sound_EndID, RowOf("Sound_Resource_Info")))

// A buff. Buff_Type_Value counts ten-thousandths for the percent types and is an amount for the others.
NEROVA_ROW(Buff,
    (short, ID)
    (std::string, Name)
    (std::string, Local_String, kTextKey)
    (std::string, Buff_Desc, kTextKey)
    (eBuffKindType, Buff_Kind)
    (eCalculateType, Calculate_Type)
    (eBuffType, Buff_Type)
    (int, Buff_Type_Value)
    (int, Buff_Icon, kIcon)
    (eBuffConditionType, Buff_Condition_Type)
    (eBuffTimeType, Buff_Time_Type)
    (int, Buff_Time)
    (std::string, Buff_Time_Start, kDate)
    (std::string, Buff_Time_End, kDate)
    (short, Buff_Count))

// A player level; XP is the experience that completes it.
NEROVA_ROW(EXP_Level,
    (short, Level)
    (int, XP)
    (int, Reward_Cash)
    (int, Reward_Life)
    (short, Friend_Num))

// clang-format on

}  // namespace SQLite::Data
