// The goods of the shops and the price of skipping time.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// An entry that the random shop can offer.
NEROVA_ROW(Item_List,
    (int, ID)
    (eItemType, Item_Type)
    (short, Reward_Item_ID)
    (std::string, Price_IDs, kIntList, RowOf("Item"))
    (std::string, Price_Costs, kIntList)
    (std::string, Price_Ratios, kIntList)
    (short, List_Group_ID)
    (short, Item_Rate)
    (std::string, Sell_Counts, kIntList)
    (std::string, Sell_Count_Ratios, kIntList)
    (int, Resource_Icon, kIcon)
    (std::string, Product_Name, kTextKey))

// A piece that boxes of its tier can hold.
NEROVA_ROW(Box_List,
    (int, ID)
    (eItemType, Item_Type)
    (int, Reward_Piece_ID, RowOf("Item"))
    (short, Tier)
    (short, Replace_Item_ID)
    (std::string, Replace_Item_Count)
    (int, Resource_Icon))

// An item box. Reward_Rates count ten-thousandths.
NEROVA_ROW(Shop_Box,
    (int, ID)
    (std::string, Name, kTextKey)
    (eBoxType, BoxType)
    (std::string, TimelineObjName)
    (int, Price_Won)
    (float, Price_Dollar)
    (std::string, Store_ID_Aos)
    (std::string, Store_ID_ios)
    (short, Price_Item_ID, RowOf("Item"))
    (int, Price_Item_Count)
    (int, Price_NerovaCash)
    (std::uint8_t, Price_Ad)
    (short, Buy_Limit_Period)
    (short, Price_Free)
    (short, Free_Limit_Period)
    (short, Buy_Limit_Count)
    (short, Buy_Time_End)
    (std::string, Buy_Date_Start)
    (std::string, Buy_Date_End)
    (short, Sale)
    (std::string, Reward_Tiers, kIntList, RowOf("Box_List", "Tier"))
    (std::string, Reward_Rates, kIntList)
    (short, Gacha_Count_Min)
    (short, Gacha_Count_Max)
    (std::string, Reward_Counts, kIntList)
    (std::string, Reward_Counts_Ratio, kIntList)
    (short, Reward_Bonus_Item_ID)
    (short, Reward_AncientCurrency_Min)
    (short, Reward_AncientCurrency_Max)
    (std::string, Product_Name, kTextKey)
    (std::string, Product_Desc, kTextKey)
    (int, Resource_Icon, kIcon)
    (int, Resource_Tag)
    (std::uint8_t, Show_Type)
    (short, Show_Order)
    (int, Bonus_Reward_Count)
    (std::string, Bonus_Reward_Tiers)
    (std::string, Bonus_Reward_Tiers_Ratio))

// Goods that grant buffs.
NEROVA_ROW(Shop_Function,
    (int, ID)
    (std::string, Name)
    (int, Price_Won)
    (float, Price_Dollar)
    (std::string, Store_ID_Aos)
    (std::string, Store_ID_ios)
    (short, Price_Item_ID, RowOf("Item"))
    (int, Price_Item_Count)
    (short, Buy_Limit_Period)
    (short, Buy_Limit_Count)
    (short, Duplicate_Count)
    (short, Buy_Time_End)
    (std::string, Buy_Date_Start, kDate)
    (std::string, Buy_Date_End, kDate)
    (short, Sale)
    (eProductType, Product_Type)
    (eFunctionType, Function)
    (std::string, Buff_IDs, kIntList, RowOf("Buff"))
    (int, Reward_Item_ID, RowOf("Item"))
    (int, Reward_Item_Count)
    (int, Count_Calculate_Time)
    (std::uint8_t, AdFree)
    (std::string, Product_Name, kTextKey)
    (std::string, Product_Desc, kTextKey)
    (int, Resource_Icon, kIcon)
    (int, Resource_Tag)
    (std::uint8_t, Show_Type)
    (short, Show_Order))

// Goods that grant one item or currency.
NEROVA_ROW(Shop_Material,
    (int, ID)
    (std::string, Name)
    (int, Price_Won)
    (float, Price_Dollar)
    (std::string, Store_ID_Aos)
    (std::string, Store_ID_ios)
    (short, Price_Item_ID, RowOf("Item"))
    (int, Price_Item_Count)
    (int, Price_NerovaCash)
    (std::uint8_t, Price_Ad)
    (short, Buy_Limit_Period)
    (short, Buy_Limit_Count)
    (short, Buy_Time_End)
    (std::string, Buy_Date_Start, kDate)
    (std::string, Buy_Date_End, kDate)
    (short, Sale)
    (eProductType, Product_Type)
    (int, Reward_Item_ID, RowOf("Item"))
    (int, Reward_Item_Count)
    (int, Count_Calculate_Time)
    (std::string, Product_Name, kTextKey)
    (std::string, Product_Desc, kTextKey)
    (int, Resource_Icon, kIcon)
    (int, Resource_Tag)
    (std::uint8_t, Show_Type)
    (short, Show_Order))

// A package or subscription.
NEROVA_ROW(Shop_Package,
    (int, ID)
    (std::string, Name)
    (int, Price_Won)
    (float, Price_Dollar)
    (short, Price_Item_ID, RowOf("Item"))
    (int, Price_Item_Count)
    (std::string, Store_ID_Aos)
    (std::string, Store_ID_ios)
    (short, Buy_Limit_Period)
    (short, Buy_Limit_Count)
    (short, Buy_Time_End)
    (std::string, Buy_Date_Start, kDate)
    (std::string, Buy_Date_End, kDate)
    (short, Sale)
    (eProductType, Product_Type)
    (short, Subscription_Period)
    (eFunctionType, Function)
    (std::string, Buff_IDs, kIntList, RowOf("Buff"))
    (std::uint8_t, AdFree)
    (short, Reward_Deco_ID)
    (std::string, Reward_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Reward_Item_Counts, kIntList)
    (std::string, Count_Calculate_Times, kIntList)
    (short, Package_Group, RowOf("Shop_Package_List", "Package_Group"))
    (std::string, Product_Name, kTextKey)
    (std::string, Product_Desc, kTextKey)
    (std::string, Resource_Modeling)
    (float, Modeling_Scale)
    (int, Resource_Icon, kIcon)
    (int, Resoruce_Banner)
    (std::string, Resoruce_Banner_Url)
    (int, Resource_Tag)
    (short, Show_Location)
    (std::uint8_t, Show_Type)
    (short, Show_Order))

// What a subscription gives on one of its days.
NEROVA_ROW(Shop_Package_List,
    (int, ID)
    (std::string, Name)
    (short, Day)
    (short, Package_Group)
    (std::string, Reward_Item_IDs, kIntList, RowOf("Item"))
    (std::string, Reward_Item_Counts, kIntList))

// The price of redrawing the random shop for the n-th time.
NEROVA_ROW(Reset_Cost,
    (short, ID)
    (short, Reset_Count)
    (short, Reset_Item_ID, RowOf("Item"))
    (short, Cost))

// What skipping a timer of up to TotalTime minutes costs. All times are in minutes.
NEROVA_ROW(CashValue,
    (int, TotalTime)
    (float, PearlWeight)
    (short, BonusSkipTime)
    (short, AdSkipTime)
    (short, AdSkipTime_Pollutant))

// A menu of the object shop.
NEROVA_ROW(Rule_Shop_Menu,
    (eUIMenuType, ID)
    (short, Sort)
    (std::string, Name_Code, kTextKey))

// clang-format on

}  // namespace SQLite::Data
