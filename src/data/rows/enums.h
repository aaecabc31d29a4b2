// The enumerations that type columns of the game-data database. The database stores their values, so members are
// only ever added before MaxCount. A row keeps a value that no member names.
#pragma once

#include "base/enum_names.h"

namespace SQLite::Data {
// Gives names to the numbers that the data's enumeration columns hold. Each list starts with None
// and ends with MaxCount, and no member states a number, so a value is its position counted from
// None as 0; inserting, removing or reordering members would change what stored rows mean. The
// same name often has another number in another list, so values must not be carried across by a
// cast. The namespace is inline so that SQLite::Data can use the names unqualified while Game
// imports them without the rows.
inline namespace Enums {

// Buildings and production

NEROVA_ENUM(eBuildingType, None, Stone, Factory, Farmland, Farm, House, Breed, Quest, Storage, Deco, Nature, ETC,
            Landmark, Bot, MaxCount);
// Types Deco_Type in Building_Decoration. Stone is 1 here and in eBuildingType as well, so a raw 1
// does not tell a kind of decoration from a kind of building.
NEROVA_ENUM(eDecoType, None, Stone, Coral, Seaweed, Biology, Prop, Special, Wood, MaxCount);
// Types ETC_Type in Building_ETC. ETC and Bot are 1 and 2 here but 11 and 13 in eBuildingType; the
// player's bot list is chosen by this Bot, not by that one.
NEROVA_ENUM(eEtcType, None, ETC, Bot, MaxCount);
// Types Contents_Type in Building_Landmark. The Local_ quest types name the same five in another
// order, with Local_Icecrystal far from the rest, so no fixed offset leads from one list to the
// other.
NEROVA_ENUM(eLandmarkContentsType, None, Coraltree, Giantclam, Volcano, Icecrystal, Lighthouse, MaxCount);
// Not bit flags: FunctionalDeco is 5, a member of its own, and not the union of Functional, 4, and
// Deco, 6. Compare for equality.
NEROVA_ENUM(eOverWrapType, None, BaseTile, Tile, Road, Functional, FunctionalDeco, Deco, Villiager, Effect, MaxCount);
// Overlaps eBuildingType in names only: Stone is 21 here and 1 there, Factory 8 and 2, Deco 11 and
// 9.
NEROVA_ENUM(eSubObjectType, None, EmptyField, Crop, Terrain, Road, Pavement, Barn, Mine, Factory, House, Fish, Deco,
            Village, Hall, Feed, Breed, Quest1, Quest2, Quest3, Quest4, Product, Stone, MaxCount);
NEROVA_ENUM(eSupplyType, None, Sale, Inventory, MaxCount);
// Types UnlockCondition in Building_Skin. Free is 1 and None is 0, so a test for non-zero does not
// single out the skins that have to be bought.
NEROVA_ENUM(eUnlockCondition, None, Free, Expedition, Buying, MaxCount);
// The value is the ordinal itself, First being 1, so an index into a list that starts at 0 is one
// less.
NEROVA_ENUM(eProductionType, None, First, Second, Third, MaxCount);

// Fish

NEROVA_ENUM(eFishType, None, Normal, Breeding, Attribute, Event, Cash, Npc, MaxCount);
// Runs from small to big, so sizes can be compared by value. The camera constants in eConstantType
// call the middle size Normal, as in Camera_Zoom_Fish_Normal, so the names do not match one to
// one.
NEROVA_ENUM(eFishSizeType, None, Small, Medium, Big, MaxCount);
// Event, 5, and Event_Reservation, 6, are separate sources; a test for Event alone leaves the
// reservations out.
NEROVA_ENUM(eRecipeType, None, Shop, Stone_Upgrade, Expedition, Expand, Event, Event_Reservation, Landmark, MaxCount);
// Normal comes last, at 10, so a zeroed value is None and not the normal expression. Stone_Upgrade
// and Expand are 1 and 3 here but 2 and 4 in eRecipeType.
NEROVA_ENUM(eStoneExpressionType, None, Stone_Upgrade, Air_Full, Expand, Fever1, Fever2, Recipe, Life_Full,
            Clean_Warning, Clean_Danger, Normal, MaxCount);
NEROVA_ENUM(eBeaconType, None, Beacon_Decoy, Beacon_Banish, MaxCount);

// The world

NEROVA_ENUM(ePollutantType, None, RegenerationStone, OneshotArea, RegenerationArea, MaxCount);
// The multiplayer modes are 2 to 4 and Village is 5, so a test for values above Single would take
// in Village as well.
NEROVA_ENUM(eGameMode, None, Single, Multi_1vs1, Multi_2vs2, Multi_3vs3, Village, MaxCount);
NEROVA_ENUM(eGameModeRule, None, IDLE, FRIEND, MaxCount);

// Quests and achievements

NEROVA_ENUM(eQuestType, None, User_Level_Check, Stone_Level_Check, Stone_Upgrade_Once, Build, Build_Once, Build_Open,
            Build_Coralgroup_Check, Build_Skin_Theme, Deco_Count_Check, Etc_Count_Check, Deco_Set_Check,
            DecoPoint_Check, Harvest_Life, Harvest_AO, Harvest_Coral, Harvest_Seaweed, Product, Product_Once,
            Product_Check, Product_Life, Product_Life_Check, Product_AO, Product_AO_Check, Product_Coral,
            Product_Coral_Check, Product_Seaweed, Product_Seaweed_Check, Product_Fish_Exp, Coralgroup_Level_Check,
            Factory_Level_Check, Coralgroup_Upgrade_Once, Factory_Upgrade_Once, Summon, Summon_Once, Summon_Check,
            Summon_All, Summon_All_Check, Summon_Calling, Summon_Calling_Once, Summon_Calling_All, Summon_Tier_Check,
            Fish_Levelup, Fish_Levelup_Level3, Fish_Levelup_Level3_All, Get_Recipe_Check, Use_Recipe, Use_Item,
            Use_Air_Check, Expedition_All, Expedition_Target_Clear, Expedition_Tier_Complete,
            Expedition_Target_Complete, Expedition_Complete_Check, Expedition_Sell_Fish_Once, Local_Expand,
            Local_CoralTree, Local_Giantclam, Local_Lighthouse, Local_Volcano, Camera_Control, Take_Picture,
            Take_Picture_Fish, Share_Picture, Expedition_Map_Gacha, Watch_AD, Friend_Check, Visit_Friend_Nerova,
            Expedition_First_Clear, Expedition_Clear, Expedition_Special_Clear, Expedition_Input_Item,
            Expedition_Get_Item, Expedition_Get_Recipe, Expedition_Sell_Fish, Expedition_Sell_3Lv_Fish,
            Clean_Pollutant_All, Clean_Pollutant, Gacha_Box_All, Gacha_Box, Get_Piece, Get_Piece_Once,
            Coralgroup_Upgrade_All, Coralgroup_Upgrade_All_Check, Factory_Upgrade_All_Check, Air_Check, Clean_Check,
            Fish_Levelup_Level3_All_Check, Local_Icecrystal, Coralgroup_Max_Upgrade_All_Check, Open_GiftBox,
            Deco_Build_Check, Clean_Friend_Pollutant_All, Use_Coral_Factory_All, Use_Seaweed_Factory_All,
            Complete_Collection_Check, Recipe_Get_Check, Complete_Daily_Quest, MaxCount);
NEROVA_ENUM(eQuestEffectType, None, Hud, Object, MaxCount);
// Nature and Factory are each followed by their LowPrice and HighLevel variants, 5 to 7 and 14 to
// 16. Recipe_Deep, 21, does not follow Recipe, 17, so variants cannot be found by adding to the
// base member in general.
NEROVA_ENUM(eQuestLinkType, None, Camera, Landmark, Stone, DecoShop, Nature, Nature_LowPrice, Nature_HighLevel,
            Expedition, Shop_Package, Shop_Charge, Shop_Booster, Shop_Box, Shop_Random, Factory, Factory_LowPrice,
            Factory_HighLevel, Recipe, Community_List, Community_Add, Pollutant, Recipe_Deep, OpenArea, MaxCount);
// Shares many names with eQuestType but not the numbers: Stone_Level_Check is 8 here and 2 there,
// Product_Life 4 and 20. Only User_Level_Check, 1, happens to agree among these. Spelling differs
// too, as in Watch_Ad here and Watch_AD there.
NEROVA_ENUM(eAchievementType, None, User_Level_Check, Expedition_Sell_Fish_All, Fish_Levelup_Level3_All, Product_Life,
            Product_Coral, Product_Seaweed, Expedition_All, Stone_Level_Check, Recipe_Get_Check, Local_Expand_Check,
            Coralgroup_Upgrade_All, Factory_Upgrade_All, Watch_Ad, Share_Photo, Get_Item_Check, MaxCount);

// Tutorials

NEROVA_ENUM(eTutoChapterType, None, Continue, Trigger, MaxCount);
// Numbered separately from eTutoTriggerType: 1 is TutoWakeUp here and TutoFactory there, so a
// stored number means nothing until it is known which of the two lists it belongs to.
NEROVA_ENUM(eTutoContinueType, None, TutoWakeUp, TutoCamera, TutoQuest, TutoHeart, TutoQuestReward, TutoFishCreate,
            TutoFishComplete, TutoFishHappy, TutoFishLevelUp, TutoFishAO, TutoNature, MaxCount);
NEROVA_ENUM(eTutoTriggerType, None, TutoFactory, TutoExpand, TutoExpeditionStart, TutoExpeditionReward, TutoETCGet,
            TutoDecoPlace, TutoDecoEffect, MaxCount);
// Nine anchors, row by row from the top left. With v as the value, (v - 1) / 3 gives the row and
// (v - 1) % 3 the column, both from 0: Middle_Right is 6, so row 1, column 2. None, 0, has to be
// handled before such arithmetic.
NEROVA_ENUM(eTutoOffsetType, None, Top_Left, Top_Center, Top_Right, Middle_Left, Middle_Center, Middle_Right,
            Bottom_Left, Bottom_Center, Bottom_Right, MaxCount);
// Has the members of eTutoOffsetType at the same values, as do the button and effect lists below,
// yet each is a type of its own. An anchor added to one has to be added to the others at the same
// place for the numbers to go on agreeing.
NEROVA_ENUM(eTutoHandOffsetType, None, Top_Left, Top_Center, Top_Right, Middle_Left, Middle_Center, Middle_Right,
            Bottom_Left, Bottom_Center, Bottom_Right, MaxCount);
NEROVA_ENUM(eTutoBtnOffsetType, None, Top_Left, Top_Center, Top_Right, Middle_Left, Middle_Center, Middle_Right,
            Bottom_Left, Bottom_Center, Bottom_Right, MaxCount);
NEROVA_ENUM(eTutoEffectOffsetType, None, Top_Left, Top_Center, Top_Right, Middle_Left, Middle_Center, Middle_Right,
            Bottom_Left, Bottom_Center, Bottom_Right, MaxCount);
NEROVA_ENUM(eTutoEffectType, None, Circle, Square, MaxCount);
// The layouts of a message's steps as the data module names them. The steps are told apart by the UI's own names,
// which spell the fourth "Dialogue", so nothing reads this one.
NEROVA_ENUM(eTutorialType, None, CutScene, Scenario, Guide, Dialouge, MaxCount);

// Events and rankings

NEROVA_ENUM(eEventPassRewardType, None, Item, Recipe, Fish, Decoration, Buff, MaxCount);
// Spelled Permanance here and Permanence in eBuffTimeType; code that names the member must use the
// spelling of its own list.
NEROVA_ENUM(eQuestDayType, None, Daily, Permanance, MaxCount);
// Decoration is 2 and Recipe 3 here, while eEventPassRewardType has Recipe at 2 and Decoration at
// 4, so an event's type cannot serve as its reward's type.
NEROVA_ENUM(eEventType, None, Expedition, Decoration, Recipe, MaxCount);
NEROVA_ENUM(eShowConditionType, None, QuestOpen, AreaOpen, MaxCount);
NEROVA_ENUM(ePushType, None, FullHeart, LandmarkTime, DeliveryFish, ExpeditionEnd, EtcBoxTime, RendomShopReflash,
            MaxCount);
NEROVA_ENUM(eRankType, None, Decoration, Pollutant, MaxCount);
NEROVA_ENUM(eRankCountCheckType, None, Above, Below, MaxCount);
// Decoration comes before Item, 1 and 2, the reverse of eEventPassRewardType, where Item is 1 and
// Decoration 4. Code that handles both kinds of reward needs a mapping for each.
NEROVA_ENUM(eRankRewardType, None, Decoration, Item, MaxCount);

// Items, buffs and shops

NEROVA_ENUM(eItemType, None, Life, NerovaCash, Exp, Crops, Goods, Area_Extend, Storage_Extend, Building_Active,
            Breed_Rate, AO, Coral, Seaweed, Item, Recipe, Piece, Pass, ADTicket, Frame, Thumbnail, MaxCount);
NEROVA_ENUM(eStorageType, None, Storage, MaxCount);
// A coarser list than eItemType with its own numbers: Crops, Goods and Item are 1, 2 and 4 here
// but 4, 5 and 13 there. An item's type has to be mapped to a filter, not cast.
NEROVA_ENUM(eStorageFilterType, None, Crops, Goods, Construction, Item, Maps, MaxCount);
NEROVA_ENUM(eNaviDestinationType, None, Expedition, Upgrade, Recipe, EventRecipe, MaxCount);
// Event is 3 here but 5 in eBuffConditionType, so a buff's kind and its condition cannot be
// compared by number.
NEROVA_ENUM(eBuffKindType, None, Deco, Etc, Event, Special, Item, MaxCount);
// No_Calculate, 1, is a stated choice and differs from None, 0; code that wants to skip the
// calculation has to consider both.
NEROVA_ENUM(eCalculateType, None, No_Calculate, Percentage, Sum, MaxCount);
// Percentages and flat amounts come in pairs, the percentage first, but parity does not tell them
// apart. Up to Add_LifeStorage, 16, the percentages are odd; the three members Auto_Harvest_Life
// to AD_Skip, 17 to 19, shift the rest, so Increase_Percent_CoralHarvest is 20 and
// Add_CoralHarvest 21.
NEROVA_ENUM(eBuffType, None, Increase_Percent_LifeHarvest, Add_LifeHarvest, Increase_Percent_AOHarvest, Add_AOHarvest,
            Increase_Percent_Life_And_AOHarvest, Add_Life_And_AOHarvest, Decrease_Percent_CoralHarvestTime,
            Minus_CoralHarvestTime, Decrease_Percent_SeaweedHarvestTime, Minus_SeaweedHarvestTime,
            Decrease_Percent_ExpeditionTime, Minus_ExpeditionTime, Increase_Percent_Expedition_Reward_Rate,
            Add_Expedition_Reward_Rate, Increase_Percent_LifeStorage, Add_LifeStorage, Auto_Harvest_Life,
            Auto_Harvest_AO, AD_Skip, Increase_Percent_CoralHarvest, Add_CoralHarvest, Increase_Percent_SeaweedHarvest,
            Add_SeaweedHarvest, MaxCount);
// Build, 2, and Special_Build, 3, are distinct conditions, so a check for Build alone does not
// cover the special one.
NEROVA_ENUM(eBuffConditionType, None, Buy, Build, Special_Build, Have, Event, MaxCount);
// The limited kinds are 2 to 4, directly after Permanence, 1. A new kind placed before MaxCount
// would fall outside that range, limited or not.
NEROVA_ENUM(eBuffTimeType, None, Permanence, Limit_Date, Limit_Use_Time, Limit_Count, MaxCount);
NEROVA_ENUM(eBoxType, None, ETC_AdBox, ETC_TimerBox, ETC_CashBox, ETC_TutorialBox, MaxCount);
NEROVA_ENUM(eProductType, None, Package, Subscription, Material, Function, Summon, FixedCharge, Eventpass, MaxCount);
// AO comes first here, 1 before Life's 2, whereas eBuffType has Auto_Harvest_Life, 17, before
// Auto_Harvest_AO, 18.
NEROVA_ENUM(eFunctionType, None, AOAuto, LifeAuto, MaxCount);
// Close to eBuildingType but not interchangeable with it: Farm and Farmland are 3 and 4 here and 4
// and 3 there. Factory is 2 in both, which can hide a wrong cast.
NEROVA_ENUM(eUIMenuType, None, House, Factory, Farm, Farmland, Deco, Special, Fish, Nature, Recipe, Etc, MaxCount);

// Presentation

NEROVA_ENUM(ePosition, None, Top, Bottom, Center, Hit, Weapon, Custom_1, Custom_2, Custom_3, Custom_4, MaxCount);
// Plain alternatives and not flags: Pos, 1, combined with Pos_Rot, 2, would give 3, which is Link.
NEROVA_ENUM(eEffectAttachType, None, Pos, Pos_Rot, Link, MaxCount);

// Rules

NEROVA_ENUM(eNetworkSolutions, None, Restart, ShutDown, Pass, MaxCount);
NEROVA_ENUM(eGlobalRuleType, None, APPVERSION, ANDROIDVERSIONCODE, IOSBUILDNUMBER, GAMEID, GAMEKEY, SERVER_URL_TEST,
            GOOGLE_PLAYSTORE, APPLE_APPSTORE, URL_TWITTER, URL_FACEBOOK, MaxCount);
// The nine Immediately_NerovaCash_ members, 1 to 9, and the nine Immediately_Time_ members, 10 to
// 18, follow the same order, so a cost and its time lie 9 apart: Crop is 2 and 11. Other families
// are split. Map_Gacha_Cost_Cash01 to Cash05 are consecutive, but Map_Gacha_Limit_1Day follows
// Cash05 and Cash06 to Cash10 come much later, so a loop that adds to Cash01 would read unrelated
// constants from the sixth on.
NEROVA_ENUM(eConstantType, None, Immediately_NerovaCash_AreaExtend, Immediately_NerovaCash_Crop,
            Immediately_NerovaCash_Farm, Immediately_NerovaCash_Product, Immediately_NerovaCash_Build,
            Immediately_NerovaCash_QuestCooltime, Immediately_NerovaCash_Expedition,
            Immediately_NerovaCash_BreedCooltime, Immediately_NerovaCash_BreedDeliveryTime, Immediately_Time_AreaExtend,
            Immediately_Time_Crop, Immediately_Time_Farm, Immediately_Time_Product, Immediately_Time_Build,
            Immediately_Time_QuestCooltime, Immediately_Time_Expedition, Immediately_Time_BreedCooltime,
            Immediately_Time_BreedDeliveryTime, Breed_Unlock_Level, Breed_NpcFish_Lv_Up, Breed_NpcFish_CumulativeNum,
            Breed_NpcFish_CumulativeNum_Up, Breed_NpcFish_Mutant, Breed_NpcFish_Mutant_Up, Breed_Rate_Up,
            Fish_Sell_Cost_Rate, Default_Fish_Population, QuestType01_Breed_Fish_Rate, QuestType01_Dialogue_Num,
            QuestType01_Reward_Ratio_Min, QuestType01_Reward_Ratio_Max, QuestType02_Extend_01_Level,
            QuestType02_Extend_02_Level, QuestType02_Extend_01_Cost, QuestType02_Extend_02_Cost, Friend_MaxNum,
            Friend_All_MaxNum, Friend_Recommend_MaxNum, Friend_Recommend_Level_High, Friend_Recommend_Level_Low,
            Friend_Recommend_Cooltime, Friend_RecentHelp_MaxNum, Friend_RecentHelp_Duration, FreeGift_Offer_MaxNum,
            Npc_Quest_Cooltime, Npc_Quest_Probability, Npc_Breed_Cooltime, Npc_Breed_Probability, Storage2_Fish_Max,
            Storage2_Deco_Max, Storage2_Building_Max, Fish_Growth_Limit, Fish_Growth_Gauge_Time, Camera_Zoom_Building,
            Camera_Zoom_Fish_Small, Camera_Zoom_Fish_Normal, Camera_Zoom_Fish_Big, Camera_Zoom_Fish_Summon_Small,
            Camera_Zoom_Fish_Summon_Normal, Camera_Zoom_Fish_Summon_Big, Expedition_Time_Go_Decrease,
            Expedition_Time_Back_Decrease, Expedition_Time_Stay, AD_Max_Count, AD_Count_Charge_Time,
            AD_Time_Decrease_Expedition, Clean_Grade_Warning, Clean_Grade_Danger, Clean_AOdecrease_Warning,
            Clean_AOdecrease_Danger, World_Set_Fish_Max, Expedition_GlobalTicket_Item_ID, Daily_Quest_Refresh_Time,
            Expedition_Required_Ticket_Normal, Quest_DailyQuest_OpenLevel, Community_Recommand_Friends_Num,
            Storage_Box_Max, NickName_Change_Cost, Expedition_UnLocked_Quest_Chapter_ID, Map_Gacha_Cost_Item_ID,
            Map_Gacha_Cost_Cash01, Map_Gacha_Cost_Cash02, Map_Gacha_Cost_Cash03, Map_Gacha_Cost_Cash04,
            Map_Gacha_Cost_Cash05, Map_Gacha_Limit_1Day, Map_Gacha_Cost_Item_Counts, UserInfo_Nickname_String_Min,
            UserInfo_Nickname_String_Max, UserInfo_Greeting_String_Min, UserInfo_Greeting_String_Max,
            WatchMode_FrameUI_Disappear_Time, Continuous_Attendance_Recovery_Cost,
            Continuous_Attendance_Recovery_Item_ID, ETC_Animation_Random_Time, Attendance_Active_Tutorial_Num,
            Camera_Check_Distance, Contents_Refresh_Time, Friend_Daily_Max, BronzeScales_Item_ID, SilverScales_Item_ID,
            GoldScales_Item_ID, AD_Refresh_Count, Icecrystal_First_Get_Fish_ID, Fish_Rank_Max, Current_Version,
            Gacha_Max_Count, Pollutant_RegenerationStone_Time_Interval, Pollutant_RegenerationArea_Time_Interval,
            Pollutant_Clean_Down, FixedCharge_Icon_Show_Time, FixedCharge_Icon_Destroy_Time, Shop_Free_Get_Box_Time,
            Shop_Free_Get_ADBox_Time, Contents_Open_Area, Currency_Num_Max, Item_Num_Max, Auto_AO_Harvest_Time,
            Tutorial_FactoryOpen_Quest_ID, EnvironmentNotiTime, Expedition_Noti_Time, TermsofService_Ver,
            Tutorial_Touch_Stone_Num1, Tutorial_Touch_Stone_Num2, Tutorial_FreeGift_Box_ID, Camera_Control_Speed,
            Camera_Control_Lerp_Speed, Camera_Control_Min_Zoom, Camera_Control_Min_Rotate, Camera_Control_Min_Tilt,
            Map_Gacha_Cost_Cash06, Map_Gacha_Cost_Cash07, Map_Gacha_Cost_Cash08, Map_Gacha_Cost_Cash09,
            Map_Gacha_Cost_Cash10, ETC_Replace_Max_Num, Community_Recommand_Friend_Refresh_Time,
            Camera_Control_Min_Move, Camera_Control_Rotate_Speed, Camera_Control_Rotate_Lerp_Speed,
            Camera_Control_Tilt_Speed, Camera_Control_Tilt_Lerp_Speed, Camera_Control_Zoom_Speed,
            Camera_Control_Zoom_Lerp_Speed, Deco_Display_Version, Community_Friend_Visit_Bool, Fish_Happy_Effect_Time,
            Quest_Effect_Chapter_ID_Max, Eventpass_Point_ID, Purification_Charge_Time, PurificationCountAddItemID,
            PurificationCountAddItemCount, Purification_Charge_Max, Eventpass_DailyMisson_Count,
            Friend_Visit_Vote_Max_Count, Pollutant_RegenerationStone_Count_Max, ADTicket_Item_ID, MaxCount);

}  // namespace Enums
}  // namespace SQLite::Data

// The game names the enumerations directly. It does not get the row types this way: several share a name with a
// message or a service.
namespace Game {
using namespace SQLite::Data::Enums;
}
