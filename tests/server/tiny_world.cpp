/*
 * Holds a small game world as text and hands it out as a set of files, path to content, without
 * touching the disk. kTables keeps each CSV table under its bare name and kWorldFile keeps the
 * world's own file; TinyWorld puts both under the paths of a content tree and adds a banner list.
 * The two texts are tied by ids, so they change together: the neighbour's building 101 at level 2
 * fits Building_Base, where 101 has a Max_Level of 2, and finds its row 10102 in Building_Stone.
 */
#include "tests/server/tiny_world.h"

namespace Server {
namespace {

// Items: 100 a ticket, 200 a material, 300 the advert ticket, 400 the pass point, 1011 the coin, 7002 a bot's piece.
const Packer::Files kTables = {
    {"Constant", R"(Constant_Type,Value
AD_Max_Count,6
AD_Count_Charge_Time,600
ADTicket_Item_ID,300
Contents_Refresh_Time,4
NickName_Change_Cost,10
UserInfo_Nickname_String_Min,2
UserInfo_Nickname_String_Max,5
Fish_Sell_Cost_Rate,7
Clean_Grade_Warning,70
Clean_Grade_Danger,30
Clean_AOdecrease_Warning,30
Purification_Charge_Max,2
Purification_Charge_Time,600
Pollutant_RegenerationArea_Time_Interval,10
Pollutant_RegenerationStone_Time_Interval,10
Pollutant_RegenerationStone_Count_Max,3
Friend_Daily_Max,5
Friend_Visit_Vote_Max_Count,3
Shop_Free_Get_Box_Time,3600
Map_Gacha_Cost_Item_ID,1011
Map_Gacha_Limit_1Day,3
Map_Gacha_Cost_Cash01,1
Map_Gacha_Cost_Cash02,2
Map_Gacha_Cost_Cash03,4
Eventpass_DailyMisson_Count,1)"},
    {"EXP_Level", "Level,XP,Reward_Cash,Reward_Life,Friend_Num\n1,10,0,0,5\n2,20,1,100,5\n3,30,2,200,5"},
    {"CashValue", "TotalTime,PearlWeight,BonusSkipTime,AdSkipTime,AdSkipTime_Pollutant\n30,1.25,5,10,3"},
    {"Item", "ID,Cash_Price_New,Refund_Price\n1\n2\n100\n200,0.5,3\n400,0.5"},
    {"Storage", "ID,Extend_Input_Item_Counts\n1\n2,15"},
    {"Buff", R"(ID,Buff_Kind,Buff_Type,Buff_Type_Value,Buff_Time_Type,Buff_Time
1,Deco,Increase_Percent_LifeHarvest,500,Permanence
2,Item,Add_LifeStorage,50,Limit_Use_Time,3600)"},

    {"World_Area", R"(ID,Environment_Air,Environment_Clean,Pollutant_limit_Count,Expand_Check_MainQuest_ID,)"
                   R"(Expand_Input_Asset_ID,Expand_Input_Asset_Count,Expand_Reward_Recipe_IDs,)"
                   R"(Building_Landmark_ID,Building_Landmark_On
1,10,80,2
2,5,0,0,1,1,50,2,8002,1)"},
    {"World_Pollutant",
     R"(ID,Pollutant_Type,Environment_Clean,Cost_Time,Cost_Item_IDs,Cost_Item_Counts,Reward_Item_IDs,Clean_Point
1,RegenerationStone,0,0,,,200
2,OneshotArea,5,600,1,10,200,4
3,RegenerationArea,10,60,1,5,200,2)"},
    {"World_Pollutant_Node", R"(ID,Pollutant_Type,Pollutant_IDs,Area_ID
11,OneshotArea,2,1
12,RegenerationArea,3,1
13,RegenerationArea,3,1
14,RegenerationArea,3,1
21,OneshotArea,2,2
22,RegenerationArea,3,2)"},

    {"Building_Base", R"(ID,Building_Type,Upgrade_Type,Max_Level,Area_ID
101,Stone,1,2,1
1001,Farmland,1,2,1
3002,Nature,1,1,1
5001,Deco
7002,Bot
8002,Landmark)"},
    {"Building_Stone",
     "ID,Product_Time,Product_Item_Count,Storage_Item_Count,Recipe_ID\n10101,60,10,100\n10102,60,20,200,2"},
    {"Building_Farmland", R"(ID,Product_Input_Item_Count,Product_Time,Product_Output_Item_ID,Product_Output_Item_Count
100101,4,1200,5,9
100102,4,1200,5,18)"},
    {"Building_Nature", "ID,Permit_Building_ID,Building_Level,Skin_ID,Environment_Air\n1,3002,1,1,6\n2,3002,1,2,8"},
    {"Building_Skin", "ID,Skin_Theme_ID,Permit_Building_ID,Input_Item_IDs,Input_Item_Counts\n1,0,3002\n2,9,3002,1,30"},
    {"Building_Decoration", "ID,Open_Areas,Area_Permit_Counts,Buff_ID\n5001,1 2,2 3,1"},
    {"Building_ETC", "ID,ETC_Type,Bot_ID,MaxLevel,Piece_Counts,Environment_Airs\n7002,Bot,7002,2,3 5 0,0 1 2"},
    {"ETC_Bot", "ID,AO_Bonuses_Min,AO_Bonuses_Max,Logout_Havest_Times\n7002,0 50 50,0 50 50,0 10 10"},
    {"Building_Price", R"(ID,Building_ID,Stone_Level,Input_Item_IDs,Input_Item_Counts,Product_Weight,Price_Weight,)"
                       R"(Local_Weight,Acquire_XP,DecoPiont
10102,101,0,1 200,100 1,,,,35
100101,1001,0,1,20
100102,1001,2,1,40
300201,3002,0,1,20
500101,5001,0,1,100,1.1,1.5,1 2,1,7)"},
    {"Building_Landmark", R"(ID,Contents_Type,Cooltime,Reward_Item_Counts,Input_Item_IDs,Input_Item_Counts,)"
                          R"(Target_FamilyIDs,Gacha_Item_IDs,Gacha_Item_Counts,Gacha_Counts
800201,Coraltree,600,25
800301,Giantclam,0,,,,,200,2,3
800401,Lighthouse,600,,,,,,,5
800601,Icecrystal,1200,,200 200 200,1 2 3,1)"},

    {"Fish", R"(ID,Family,Air_Use,Rank,Acquire_Xp,Growth_Require_Touch_EXPs,Exp_Per_Touch,Growth_Popup_Times,)"
             R"(Growth_Product_Times,Growth_Product_Max_Times,Growth_Product_Counts,Sell_Reward_ID,Sell_Reward_Counts
1,1,6,1,4,2 1 0,1,30 30 30,50 50 50,60 60 60,10 20 30,200,1 2 3
2,1000,6,1,4,2 1 0,1,30 30 30,50 50 50,60 60 60,10 20 30,200,4 5 6)"},
    {"Fish_Collection", "Family_ID,Item_ID,Item_Count\n1,200,5"},
    {"Fish_Recipe",
     "Recipe_ID,Recipe_Group_ID,Time_Remaining,Item_IDs,Item_Counts,Piece_Count,Recipe_Type\n"
     "1,1,630,1 200,10 1,1\n2,2,60,,,1\n3,1,60,1,5,1,Event"},
    {"Fish_Recipe_Group", "ID,Recipe_Group_ID,Fish_ID,Recipe_Fish_Rate\n1,1,1,100\n2,1,99,0"},
    {"Fish_DecoPoint", "ID,Recipe_ID,Fish_Permit_Count,Require_DecoPoint\n1,1,2,0\n2,1,3,7\n3,3,2,0"},
    {"Event_Info", "ID,Event_Type,Event_ID,Event_Day_Start,Event_Day_End\n1,Recipe,5,2030-06-01,2030-06-11"},
    {"Event_Recipe", "ID,Recipe_IDs\n5,3"},

    {"Quest", R"(ID,Object_Type,Object_Type_ID,Object_Count,Reward_Item_IDs,Reward_Item_Counts,Reward_XP
11,Harvest_Life,0,20,2,3,4
12,Product_Check,200,2
21,Take_Picture,0,1,400,10
31,Expedition_First_Clear,0,1
32,Expedition_Get_Item,200,1
33,Expedition_Sell_3Lv_Fish,0,1)"},
    {"Quest_Main", "ID,Quest_ID1,Quest_ID3,Reward_Item_IDs,Reward_Item_Counts,Next_ID\n1,11,12,6,8,2\n2,21"},
    {"Quest_Daily", "ID,User_Level_Low,User_Level_High,Quest_ID1,Quest_IDs2\n1,1,99,21,21 11"},
    {"Achievement", "ID,Level,Object_Type,Object_Count,Reward_Item_ID,Reward_Item_Count\n1,1,Product_Life,30,2,6"},

    {"Expedition_Zone",
     R"(ID,Ticket_Item_ID,Ticket_Item_Count,Expedition_Zone_Grade,Expedition_Time,Expedition_Quest_IDs,)"
     R"(Expedition_Reward_ItemID,Reward_Unlocked_Skin_Theme_ID,Sell_Fish_Family
102,101,1,1,600,31 32 33,1,9,1)"},
    {"Expedition_Reward_Item", "ID,Reward_Item_IDs\n1,200 4"},
    {"Expedition_Zone_Grade", "Expedition_Zone_Grade_ID,Expedition_Required_Star\n1,0\n2,3"},

    {"Shop_Material", R"(ID,Price_Item_ID,Price_Item_Count,Buy_Limit_Period,Buy_Limit_Count,Reward_Item_ID,)"
                      R"(Reward_Item_Count,Count_Calculate_Time,Buy_Date_End
1,2,5,1,1,1,100,120
2,2,5,0,0,1,100,0,2020-01-01)"},
    {"Shop_Function", "ID,Price_Item_ID,Price_Item_Count,Buff_IDs\n3,2,5,2"},
    {"Shop_Package", "ID,Price_Item_ID,Price_Item_Count,Subscription_Period,Package_Group\n4,2,5,2,1\n5,2,5"},
    {"Shop_Package_List", "ID,Day,Package_Group,Reward_Item_IDs,Reward_Item_Counts\n1,1,1,6,1\n2,2,1,6,10"},
    {"Shop_Box", R"(ID,BoxType,Price_Item_ID,Price_Item_Count,Reward_Tiers,Reward_Counts,Reward_AncientCurrency_Min,)"
                 R"(Reward_AncientCurrency_Max
6,ETC_TimerBox,2,8,1,2
7,ETC_CashBox,2,1,1,1,4,4)"},
    {"Box_List", "ID,Reward_Piece_ID,Tier\n1,7002,1"},
    {"Item_List", "ID,Item_Type,Reward_Item_ID,Price_IDs,Price_Costs,List_Group_ID,Sell_Counts\n1,Recipe,2,1,7,1,3"},
    {"Reset_Cost", "ID,Cost\n1,4"},

    {"Attendance_Day", "ID,Month,Day,Reward_Item_ID,Reward_Item_Count\n1,6,9,6,1\n2,6,10,6,10\n3,6,11,6,100"},
    {"Attendance_Continuous",
     "ID,Month,Month_Order,Continuous_Attendance_Num,Reward_Item_ID,Reward_Item_Count\n1,6,1,2,2,9"},
    {"EventPass_Info", "ID,Event_Pass_Day_End,Premium_Pass_Shop_ID,Event_Pass_Point_ID\n1,9999-01-01,5,400"},
    {"EventPass_Quest", "ID,Event_Pass_ID,Quest_Day_Type,Quest_ID1\n1,1,Permanance,21\n2,1,Daily,11"},
    {"EventPass_Point_Reward", R"(ID,Event_Pass_ID,Level,Event_Pass_Point,Normal_Reward_Type,Normal_Reward_ID,)"
                               R"(Premium_Reward_Type,Premium_Reward_ID
1,1,1,10,Fish,1,Decoration,5001)"},
    {"Rank", "ID,RankType,RankRewardGroupID,RankCheck_Date_End,Rank_Get_Reward_Period\n1,Pollutant,1,2030-06-01,30"},
    {"Rank_Reward", R"(ID,RankGroup,RankCountCheckType,RankCountCheck,RankRewardType,RankRewardID,RankRewardCount
1,1,Below,1,Item,2,100
2,1,Below,3,Item,2,30
3,1,Above,2,Item,2,1)"},
};

// The world in protobuf's text format, where the spaces and line breaks between fields carry no
// meaning, but the spelling and case of a field's name do, as in ItemID beside clean_points. Its
// ids come from kTables: the mail's fish 1 is in Fish, items 2 and 200 are in Item, and building
// 101 is in Building_Base. Taking one of those rows out of its table leaves an id here that leads
// nowhere. As a constexpr array, this text is ready before any code runs.
constexpr char kWorldFile[] = R"(
    start { recipes: 1  mails { Title: "Hello" Deletable: 1 Rewards { ItemID: 200 Stack: 2 } RewardFishID: 1 } }
    coupons { code: "GIFT" rewards { ItemID: 2 Stack: 30 } }
    neighbours { profile { name: "Reef" } clean_points: 50 fish: 1 buildings { BuildingID: 101 Level: 2 } }
)";

}  // namespace

// Passes the rows on unread, so a slip in one shows only where the table is parsed. A row may stop
// early, but a gap inside it needs its commas: row 10102 of Building_Price has three empty weights
// between its counts and the 35 under Acquire_XP. Lists in a cell are split by spaces and pair up
// by place, so that row's items 1 and 200 go with the counts 100 and 1. Call this from running
// code, not from another file's static initialiser, which may run before kTables is built.
Packer::Files TinyWorld() {
    // These two paths are given whole, as neither file is a table. The banner file is a JSON array
    // of one string, and its double-braced host and port are still marks when they leave here:
    // nothing in this function fills them in.
    Packer::Files content = {{"server/world.txtpb", kWorldFile},
                             {"cdn/nw/dev/banner.json", R"(["http://{{host}}:{{port}}/"])"}};
    // The folder and the ending are added here, so an entry of kTables carries only the table's
    // name: Item becomes tables/Item.csv. The prefix also keeps a table from replacing either of
    // the two files above. The rows are copied, and kTables stays as it was for the next call.
    for (const auto& [table, rows] : kTables) content["tables/" + table + ".csv"] = rows;
    // The caller owns the result, so a test can change a row or add a file in its own set without
    // touching another test's.
    return content;
}

}  // namespace Server
