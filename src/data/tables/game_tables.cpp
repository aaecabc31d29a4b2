/*
 * Creates the data tables that the game registers and initialises them, leaving the reading of
 * rows to a later step. MakeGameTables holds the list of table types, and MakeTables expands it
 * into one creation and one Initialize call for each type. The order of the list matters twice: it
 * is the order of creation here and the order in which the tables are built later.
 */
#include "data/tables/game_tables.h"

#include "data/tables/buff_table.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/fx_table.h"
#include "data/tables/game_mode_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/gui_tables.h"
#include "data/tables/items_table.h"
#include "data/tables/network_result_table.h"
#include "data/tables/position_define_table.h"
#include "data/tables/push_rule_table.h"
#include "data/tables/reward_table.h"
#include "data/tables/skin_theme_table.h"
#include "data/tables/url_table.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/tables/attendance_tables.h"
#include "features/events/tables/event_pass_table.h"
#include "features/events/tables/event_table.h"
#include "features/events/tables/trigger_banner_table.h"
#include "features/fish/tables/breed_tables.h"
#include "features/fish/tables/fish_collection_table.h"
#include "features/fish/tables/fish_deco_point_table.h"
#include "features/fish/tables/fish_price_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/tables/lure_tables.h"
#include "features/fish/tables/school_tables.h"
#include "features/fish/tables/stone_expression_table.h"
#include "features/fish/tables/stone_table.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/fish_bot_table.h"
#include "features/production/tables/storage_table.h"
#include "features/production/tables/structure_tables.h"
#include "features/quests/tables/achievement_table.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/tables/tutorial_tables.h"
#include "features/shop/tables/cash_value_table.h"
#include "features/shop/tables/shop_table.h"
#include "features/social/tables/bad_word_tables.h"
#include "features/social/tables/rank_tables.h"
#include "features/social/tables/thumbnail_tables.h"
#include "field/map/tables/expandmap_table.h"
#include "field/map/tables/field_map_tables.h"
#include "field/map/tables/watch_mode_table.h"
#include "field/map/tables/world_area_table.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

// A fold over the comma operator, which C++ evaluates from left to right, so the tables are made
// in the order of the template arguments. Each one is initialised before the next is made: for the
// types A and B the calls run make A, initialise A, make B, initialise B. An Initialize can
// therefore count on the tables to its left in the list, but not on those to its right.
template <class... Tables>
void MakeTables() {
    (Framework::MakeTable<Tables>()->Initialize(), ...);
}

}  // namespace

// A table whose Build reads another table has to stand after it in this list, or it would find the
// other one still empty. GameRule_ConstantTable leads, so the builds that follow can already call
// GameConstant. Check such dependencies before moving an entry.
void MakeGameTables() {
    // A new table needs its header included above and an entry here to be made with the rest.
    // Reward_Table is listed although it has no Build of its own, so that asking it for a reward
    // reaches a table and gives an empty reference.
    MakeTables<GameRule_ConstantTable, Net_NetworkResult_Table, ExpandmapTable, Building_Table, Stone_Table, FishTable,
               FishRecipeTable, FishRecipeGroupTable, FishBotTable, ShopDecoTable, ShopFactoryTable, Shop_Table,
               ShopSpecialTable, ProductionObjectTable, BadWordTable, BadWordChattingTable, BuffTable, AchievementTable,
               World_Pollutant_NodeTable, World_PollutantTable, BeaconTable, FeedTable, ExpLevelTable, World_Node_Table,
               World_Area_Table, Stone_Expression_Table, ExpeditionZoneTable, ExpeditionZoneGradeTable, ThumbNailTable,
               ThumbNailFrameTable, EventTable, WatchModeTable, PositionDefineTable, GUITable, GUIButtonTable, FXTable,
               GameRuleTable, GameModeTable, Quest_Table, QuestMain_Table, QuestDaily_Table, QuestDialog_Table,
               Reward_Table, Building_Price_Table, Items_Table, Storage_Table, Fish_Price_Table, BreedTable,
               Building_Skin_Table, SchoolZoneTable, SchoolDataTable, CashValue_Table, SkinTheme_Table,
               TutorialChapter_Table, TutorialMessage_Table, AttendanceDay_Table, AttendanceContinuous_Table,
               FishDecoPoint_Table, FishCollection_Table, Url_Table, TriggerBannerTable, PushRuleTable, EventPassTable,
               Rank_Table, RankReward_Table>();
}

}  // namespace Game
