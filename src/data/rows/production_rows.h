// Storage, products, bots and the structures of the object shop.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// A decoration of the object shop. Size is its width and height in tiles.
NEROVA_ROW(Building_Deco,
    (int, ObjectID)
    (std::string, NameCode, kTextKey)
    (eOverWrapType, OverWrapType)
    (eSubObjectType, ObjectType)
    (std::string, ResName)
    (int, IconID)
    (float, BuildDuration)
    (int, UnlockID)
    (std::string, Size, kIntList)
    (eSupplyType, SupplyType)
    (eItemType, BuyType)
    (int, BuyAmount)
    (int, SellAmount)
    (int, SortIndex)
    (int, DefaultLayer)
    (int, StartSoundID, RowOf("Sound_Resource_Info"))
    (int, EndSoundID, RowOf("Sound_Resource_Info"))
    (int, DefaultQueSlot)
    (int, DefaultHoldSlot)
    (int, ProductExpandConditionID)
    (int, ProductHoldConditionID)
    (bool, VisibleInEditModeUI)
    (int, Position_DefineID, RowOf("PositionDefine")))

// A special building of the object shop. Size is its width and height in tiles.
NEROVA_ROW(Building_Special,
    (int, ObjectID)
    (std::string, NameCode, kTextKey)
    (eOverWrapType, OverWrapType)
    (eSubObjectType, ObjectType)
    (std::string, ResName)
    (int, IconID)
    (float, BuildDuration)
    (int, UnlockID)
    (std::string, Size, kIntList)
    (eSupplyType, SupplyType)
    (eItemType, BuyType)
    (int, BuyAmount)
    (int, SellAmount)
    (int, SortIndex)
    (int, DefaultLayer)
    (int, ProductId)
    (int, StartSoundID, RowOf("Sound_Resource_Info"))
    (int, EndSoundID, RowOf("Sound_Resource_Info"))
    (int, DefaultQueSlot)
    (int, DefaultHoldSlot)
    (int, ProductExpandConditionID)
    (int, ProductHoldConditionID)
    (bool, VisibleInEditModeUI)
    (int, Position_DefineID, RowOf("PositionDefine"))
    (std::string, QuestIDs, kIntList, RowOf("Quest")))

// A product of a factory or farm.
NEROVA_ROW(ProductObject,
    (int, ObjectID)
    (std::string, NameCode, kTextKey)
    (std::string, ResName)
    (int, IconID, kIcon)
    (std::string, MatrialID, kIntList, RowOf("Item"))
    (std::string, MatrialAmount, kIntList)
    (int, ProductDuration)
    (int, ProductAmount)
    (int, ProductPrice)
    (eProductionType, ProductionProductType)
    (eSubObjectType, ObjectType)
    (int, StartSoundID)
    (int, EndSoundID)
    (int, Position_DefineID))

// A level of the storage; its capacity counts stacks.
NEROVA_ROW(Storage,
    (short, ID)
    (int, Storage_Capacity)
    (std::string, Extend_Input_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Extend_Input_Item_Counts, kIntList))

// A fish bot. The lists are indexed by level, from 0.
NEROVA_ROW(ETC_Bot,
    (int, ID, RowOf("Fish_Resource_Info"))
    (std::string, Levels)
    (std::string, Target_Check_Interval, kFloatList)
    (float, Dummy_Check_Distance)
    (std::string, Chase_Speeds, kFloatList)
    (std::string, AO_Bonuses_Min, kFloatList)
    (std::string, AO_Bonuses_Max, kFloatList)
    (std::string, Logout_Havest_Times, kFloatList)
    (std::string, Logout_Harvest_Rates)
    (int, Fish_ID, RowOf("Fish_Resource_Info")))

// clang-format on

}  // namespace SQLite::Data
