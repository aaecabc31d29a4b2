/*
 * Builds the game's tables from inserted rows and checks which row wins when a key repeats, what a
 * missing key gives and what a failed read leaves behind. Rows go in first, Build then fills the
 * tables, and look-ups come last; DataManager's own reads work without a Build. Two tests swap the
 * log's sink to read the messages, and the last one changes the shared data version while the
 * database is open and after it is closed.
 */
#include <gmock/gmock.h>

#include "data/rows/fish_rows.h"
#include "data/rows/world_rows.h"
#include "data/tables/common.h"
#include "data/tables/data_manager.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/game_tables.h"
#include "data/tables/items_table.h"
#include "data/tables/push_rule_table.h"
#include "data/tables/row_table.h"
#include "data/tables/url_table.h"
#include "data/tables/version_data.h"
#include "features/fish/tables/fish_collection_table.h"
#include "platform/core/log.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using GameTables = TablesFixture;

TEST_F(GameTables, TheFirstRowOfAKeyStaysExceptInTheGlobalRules) {
    Insert("Constant", "Constant_Type, Value", "(77, 5), (77, 7)");
    // The second value for rule 1 replaces the first, while 11 and -1 lie outside the rules that
    // are kept.
    Insert("Rule_Global", "GlobalRule, RuleValue", "(1, '1'), (1, '2'), (11, 'no slot'), (-1, 'no slot')");
    // The row without a language is left out and the second 'en' dropped, which leaves one entry.
    Insert("Url", "Language, CS", "(NULL, 'nobody'), ('en', 'first'), ('en', 'second')");
    const auto rules = Build<GameRuleTable>();
    const auto urls = Framework::GetTable<Url_Table>();

    EXPECT_EQ(GameConstant(eConstantType::Storage_Box_Max), 5);
    EXPECT_EQ(rules->GetGlobalRuleData(eGlobalRuleType::APPVERSION), "2");
    EXPECT_FALSE(rules->GetGlobalRuleData(eGlobalRuleType::GAMEID));
    EXPECT_EQ(urls->GetContainer().count(), 1);
    EXPECT_EQ(urls->GetDataByIndex(0)->CS, "first");
    EXPECT_FALSE(urls->GetDataByIndex(1));
    EXPECT_FALSE(urls->GetDataByIndex(-1));
}

TEST_F(GameTables, AnItemTakesItsLastResourceRowAndAResetForgetsIt) {
    Insert("Item", "ID, Item_Type", "(21, 13), (22, 17)");
    // 21 has two rows and takes the last; 23 has no Item row to belong to.
    Insert("Item_ResourceInfo", "ID, Res_Name", "(21, 'Old'), (21, 'New'), (23, 'Stray')");
    const auto items = Build<Items_Table>();
    EXPECT_EQ(items->GetData(21)->resName, "New");
    EXPECT_EQ(items->GetAdSkipTicketData()->id, 22);

    // The rows are still in the database, but the new tables are empty until they are built again.
    framework->ResetFramework();
    MakeGameTables();
    EXPECT_FALSE(Framework::GetTable<Items_Table>()->GetData(21));
    EXPECT_TRUE(Build<Items_Table>()->GetData(21));
}

TEST_F(GameTables, ATableOfRowsKeysThemByTheirFirstColumnAndKeepsTheFirstRowOfAKey) {
    Insert("Fish_Collection", "Family_ID, Family_Order, Item_Count", "(1002, 1, 5), (3, 1, 7), (1002, 2, 9)");
    // This table has to be made before Build so that Build fills it.
    Framework::MakeTable<RowTable<SQLite::Data::Fish_Collection>>()->Initialize();
    const auto rows = Build<RowTable<SQLite::Data::Fish_Collection>>();
    const auto families = Framework::GetTable<FishCollection_Table>();

    EXPECT_EQ(rows->GetContainer().count(), 2);
    EXPECT_EQ(rows->GetData(1002)->Item_Count, 5);
    // The index follows the order of the rows, not of the keys: 1002 first, then 3.
    EXPECT_EQ(rows->GetDataByIndex(1)->Family_ID, 3);
    EXPECT_FALSE(rows->GetData(2));
    // A table with look-ups of its own builds its records in the same way.
    EXPECT_EQ(families->GetData(3)->Item_Count, 7);
    EXPECT_EQ(families->GetDataByFamilyOrder_Event(1)->Family_ID, 1002);
}

TEST_F(GameTables, APushRuleIsFoundByItsParameterOrAsTheFirstOfItsType) {
    Insert("LocalPush", "ID, PushType, parameter, Onbool", "(1, 2, 5, 2), (2, 2, 7, 0)");
    const auto rules = Build<PushRuleTable>();
    // No rule has the parameter 0, so the first of the type decides, and its 2 counts as on.
    EXPECT_TRUE(rules->GetNotiDefualtOption(ePushType::LandmarkTime, 0));
    EXPECT_FALSE(rules->GetNotiDefualtOption(ePushType::LandmarkTime, 7));
    EXPECT_FALSE(rules->GetNotiDefualtOption(ePushType::FullHeart, 0));
}

TEST_F(GameTables, AFailedReadIsLoggedAndKeepsTheRowsBeforeIt) {
    Insert("World_Node", "ID, Area_ID", "(1, 1), (2, 'reef'), (3, 1)");
    std::string log;
    // The sink writes to a local string, so the old one is put back before the string goes away.
    const auto sink = Log::SetSink([&](Log::Level, std::string_view entry) { log += entry; });
    const auto rows = DataManager::GetDatas<SQLite::Data::World_Node>();
    Log::SetSink(sink);
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_THAT(log, testing::HasSubstr("World_Node, row 2: Area_ID"));
}

TEST_F(GameTables, AKeyedReadFindsEachKeyInTurnAndWarnsWithItsQueryWhenThereIsNoRow) {
    Insert("Fish_Resource_Info", "ID, Res_Name", "(7, 'Puffer'), (8, 'Ray')");
    std::string log;
    const auto sink = Log::SetSink([&](Log::Level, std::string_view entry) { log += entry; });
    // The keys are asked out of order with a miss in between, which must not spoil the look-up
    // after it.
    EXPECT_EQ(DataManager::GetFish_Resource_Info(8).value().Res_Name, "Ray");
    EXPECT_FALSE(DataManager::GetFish_Resource_Info(9));
    EXPECT_EQ(DataManager::GetFish_Resource_Info(7).value().Res_Name, "Puffer");
    Log::SetSink(sink);
    EXPECT_THAT(log, testing::HasSubstr("SQLiteQuery fail -> Select ID,Name_Code,Res_Name,"));
    // The warning shows the query with its placeholder and then the key that found nothing.
    EXPECT_THAT(log, testing::HasSubstr(" From Fish_Resource_Info Where ID = ? (9)"));
    EXPECT_EQ(DataManager::GetDatas<SQLite::Data::Fish_Resource_Info>().size(), 2u);
}

TEST_F(GameTables, ANewDataVersionTakesEffectAfterCloseAndCannotLeaveTheFolder) {
    ASSERT_TRUE(DataManager::OpenDb());
    (*VersionData::current)->dataVersion = "missing";
    // The database is still open, so the new version is not looked at until CloseDB.
    EXPECT_TRUE(DataManager::OpenDb());
    DataManager::CloseDB();
    EXPECT_FALSE(DataManager::OpenDb());
    EXPECT_FALSE(std::filesystem::exists(SQLite::Common::Get_DbFilePath()));

    // Names with a slash or a backslash, or of dots alone, are refused: the path function throws,
    // and OpenDb returns false instead.
    for (const char* version : {"../SqliteData/scratch", "./scratch", "a\\b", ".."}) {
        (*VersionData::current)->dataVersion = version;
        EXPECT_THROW(SQLite::Common::Get_DbFilePath(), std::invalid_argument) << version;
        EXPECT_FALSE(DataManager::OpenDb());
    }
}

}  // namespace Game
