// What runs by the calendar: event passes, events, attendance, offers and notifications.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// An event pass and the bonus of its premium version.
NEROVA_ROW(EventPass_Info,
    (short, ID)
    (std::string, Event_Pass_Day_Start, kDate)
    (std::string, Event_Pass_Day_End, kDate)
    (int, Premium_Pass_Shop_ID)
    (std::string, Premium_Pass_Bonus_Reward_Types, kIntList)
    (std::string, Premium_Pass_Bonus_Reward_IDs, kIntList)
    (std::string, Premium_Pass_Bonus_Reward_Counts, kIntList)
    (short, Event_Pass_Point_ID, RowOf("Item")))

// A level of an event pass; Event_Pass_Point is a running total.
NEROVA_ROW(EventPass_Point_Reward,
    (short, ID)
    (short, Event_Pass_ID, RowOf("EventPass_Info"))
    (short, Level)
    (short, Event_Pass_Point)
    (eEventPassRewardType, Normal_Reward_Type)
    (int, Normal_Reward_ID)
    (short, Normal_Reward_Count)
    (eEventPassRewardType, Premium_Reward_Type)
    (int, Premium_Reward_ID)
    (short, Premium_Reward_Count))

// The daily or the permanent challenges of an event pass. A quest id of 0 is an empty slot.
NEROVA_ROW(EventPass_Quest,
    (short, ID)
    (short, Event_Pass_ID, RowOf("EventPass_Info"))
    (eQuestDayType, Quest_Day_Type)
    (short, Quest_ID1, RowOf("Quest"))
    (short, Quest_ID2, RowOf("Quest"))
    (short, Quest_ID3, RowOf("Quest"))
    (short, Quest_ID4, RowOf("Quest"))
    (short, Quest_ID5, RowOf("Quest"))
    (short, Quest_ID6, RowOf("Quest"))
    (short, Quest_ID7, RowOf("Quest"))
    (short, Quest_ID8, RowOf("Quest"))
    (short, Quest_ID9, RowOf("Quest"))
    (short, Quest_ID10, RowOf("Quest"))
    (short, Quest_ID11, RowOf("Quest"))
    (short, Quest_ID12, RowOf("Quest"))
    (short, Quest_ID13, RowOf("Quest"))
    (short, Quest_ID14, RowOf("Quest"))
    (short, Quest_ID15, RowOf("Quest"))
    (short, Quest_ID16, RowOf("Quest"))
    (short, Quest_ID17, RowOf("Quest"))
    (short, Quest_ID18, RowOf("Quest"))
    (short, Quest_ID19, RowOf("Quest"))
    (short, Quest_ID20, RowOf("Quest")))

// The period of an event; Event_ID is a row of the table that Event_Type selects.
NEROVA_ROW(Event_Info,
    (short, ID)
    (std::string, Name, kTextKey)
    (std::string, Memo)
    (eEventType, Event_Type)
    (short, Event_ID)
    (std::string, Event_Day_Start, kDate)
    (std::string, Event_Day_End, kDate)
    (int, Resource_Icon, kIcon))

// The reward groups of an expedition event.
NEROVA_ROW(Event_Expedition,
    (short, ID)
    (std::string, Memo)
    (std::string, Expedition_Reward_Group_IDs, kIntList, RowOf("Event_Expedition_Reward_Group")))

// What the zones of one grade give and pay during an expedition event.
NEROVA_ROW(Event_Expedition_Reward_Group,
    (short, ID)
    (std::string, Memo)
    (std::string, Reward_IDs, kIntList, RowOf("Item"))
    (std::string, Reward_Ratios, kIntList)
    (std::string, Reward_Counts_Min, kIntList)
    (std::string, Reward_Counts_Max, kIntList)
    (std::string, Sell_Family_IDs, kIntList, RowOf("Fish_Collection"))
    (std::string, Sell_Reward_IDs, kIntList, RowOf("Item"))
    (std::string, Sell_Reward_Counts, kIntList)
    (std::string, Sell_Reward_Counts_Lv2, kIntList)
    (std::string, Sell_Reward_Counts_Lv3, kIntList))

// The decorations of an event and the items that pay for them.
NEROVA_ROW(Event_Decoration,
    (short, ID)
    (std::string, Memo)
    (std::string, Decoration_IDs, kIntList, RowOf("Building_Decoration"))
    (std::string, Event_Goods_IDs, kIntList, RowOf("Item")))

// The recipes of an event.
NEROVA_ROW(Event_Recipe,
    (short, ID)
    (std::string, Memo)
    (std::string, Recipe_IDs, kIntList, RowOf("Fish_Recipe")))

// The reward for showing up on a day of the year.
NEROVA_ROW(Attendance_Day,
    (short, ID)
    (short, Month)
    (short, Day)
    (short, Reward_Item_ID, RowOf("Item"))
    (int, Reward_Item_Count)
    (std::string, Memo))

// The reward for showing up several days in a row.
NEROVA_ROW(Attendance_Continuous,
    (short, ID)
    (short, Month)
    (short, Month_Order)
    (short, Continuous_Attendance_Num)
    (short, Reward_Item_ID, RowOf("Item"))
    (int, Reward_Item_Count))

// An offer that a milestone starts and that lasts Maintenance_Time minutes.
NEROVA_ROW(Limit_Banner,
    (short, ID)
    (std::string, Desc)
    (int, Product_ID, RowOf("Shop_Package"))
    (Enums::eShowConditionType, eShowConditionType)
    (int, Show_Condition_Parameter)
    (int, Maintenance_Time))

// Whether a kind of notification starts switched on. A parameter of 0 stands for the whole kind.
NEROVA_ROW(LocalPush,
    (short, ID)
    (std::string, PushName)
    (ePushType, PushType)
    (int, parameter)
    (short, Onbool))

// clang-format on

}  // namespace SQLite::Data
