/*
 * Reads the game's tables from one database that stays open between calls. The list getters go
 * through GetDatas and the by-key getters through GetData, and both end in Read, which opens the
 * database when needed, runs the query and turns a database error into a log entry. The open
 * database, the two executors and the by-key query texts are shared by all calls, while rows are
 * returned by value and not kept here. After the data version changes, CloseDB has to run before a
 * read can see the new file, because an open database is reused without looking at the version.
 */
#include "data/tables/data_manager.h"

#include <map>
#include <string>

#include "data/rows/building_rows.h"
#include "data/rows/event_rows.h"
#include "data/rows/expedition_rows.h"
#include "data/rows/fish_rows.h"
#include "data/rows/item_rows.h"
#include "data/rows/presentation_rows.h"
#include "data/rows/production_rows.h"
#include "data/rows/quest_rows.h"
#include "data/rows/rule_rows.h"
#include "data/rows/shop_rows.h"
#include "data/rows/social_rows.h"
#include "data/rows/table_description.h"
#include "data/rows/world_rows.h"
#include "data/tables/common.h"
#include "framework/core/hooks.h"
#include "framework/core/logger.h"
#include "platform/core/per_run.h"

namespace SQLite::Data {
namespace {

// Empty until the first successful OpenDb and again after CloseDB.
Platform::PerRun<std::optional<Database>> openDatabase;
// One executor serves the list reads of every row type, as the query text, the row factory and the
// output vector are passed with each call.
Platform::PerRun<SQESelect> selectExecutor;
// Hands back at most one row, where the executor above fills a vector.
Platform::PerRun<SQESelectSingleKey> singleKeyExecutor;
// The texts of the reads by key, by the path of their table. Each is made from its row's description at its first
// read, so every table has one, and kept from then on.
Platform::PerRun<std::map<std::string, std::string>> singleKeyTexts;

// Gives the by-key query of a table and builds it only when the map has no entry yet. The map key
// is the directory prefix plus the table name, so a table named Fish is kept under
// SqliteQuery/SelectSingleKey/Fish; no file of that name is opened. Elements of a std::map do not
// move when others are added, so the returned reference stays valid as later tables come in.
const std::string& SingleKeyText(const TableDescription& table) {
    std::string path = Common::SelectSingleKeyQueryResourcesDirectoryPath;
    path += table.name;
    auto found = singleKeyTexts->find(path);
    // The emplace returns an iterator to the new entry, so found points at a text in both cases.
    if (found == singleKeyTexts->end()) found = singleKeyTexts->emplace(path, table.SelectByKeyText()).first;
    return found->second;
}

// Constructing this object connects the warning hook of the query layer to the logger, so it has
// to stay although no code below names it. The text is passed as an argument to a fixed format,
// which keeps braces inside it from being taken as placeholders.
const NN::Hooks::Fill kFillQueryWarning(SQLite::QueryWarning,
                                        [](const std::string& text) { NN::Logger::Warning("{0}", text); });

}  // namespace

// Building the path and opening the file stand in the same try, so a version without a usable file
// name and a Database constructor that throws end alike: an error in the log and null. Nothing is
// stored on failure, so the next call tries again.
const Database* DataManager::OpenDb() {
    try {
        if (!*openDatabase) openDatabase->emplace(Common::Get_DbFilePath());
        // The address is that of the value inside the optional, which still owns it; callers must
        // neither delete it nor keep it past CloseDB.
        return &openDatabase->value();
    } catch (const std::exception& error) {
        // Logged, where a silent failure would leave only empty tables to wonder at.
        NN::Logger::Error("Cannot open the game data: {0}", error.what());
        // Read takes null as nothing to do, so a failed opening leaves the getters with an empty
        // result.
        return nullptr;
    }
}

// Destroys the open database, so it must not be called from inside a read, which still uses it.
// With nothing open it does nothing. The query texts stay, since they are made from the row
// descriptions and not from the file.
void DataManager::CloseDB() {
    openDatabase->reset();
}

// Runs a query with the open database as its argument. A DatabaseError thrown by the callback
// stops it midway, and what it had already written through its captured references stays. An
// exception of another kind is not caught here and reaches the caller of the getter.
void DataManager::Read(const std::function<void(const Database&)>& read) {
    try {
        // OpenDb has already logged the reason when it gives null, so the callback is skipped
        // without another message.
        if (const Database* database = OpenDb()) read(*database);
    } catch (const DatabaseError& error) {
        // Logged with the table and the row, where a silent stop would leave a short table to wonder at.
        NN::Logger::Error("Cannot read the game data: {0}", error.what());
    }
}

const SQESelect& DataManager::SelectExecutor() {
    return *selectExecutor;
}

const SQESelectSingleKey& DataManager::SingleKeyExecutor() {
    return *singleKeyExecutor;
}

// Derives the query text and the factory from the row type, so the two cannot belong to different
// tables. The template is defined in this file and not in the header, so getters that use it have
// to be defined here too.
template <class Row>
std::optional<Row> DataManager::GetData(int key) {
    return GetSingleKeyData(SingleKeyText(Row::Description()), &Row::GetInstance, key);
}

// Reads the row of one key. The result is empty when the key has no row, when the database cannot
// be opened and when the read fails, and only the log tells these apart. For key 7 without a row,
// the warning shows the query text followed by (7).
template <class Row>
std::optional<Row> DataManager::GetSingleKeyData(const std::string& text, Row (*factory)(), int key) {
    std::optional<Row> row;
    Read([&](const Database& database) {
        // The assignment happens only after Execute has returned, so an exception leaves row
        // empty.
        row = SingleKeyExecutor().Execute(database, text, factory, key);
        // Inside the callback, this warning appears only for a query that ran to its end; after a
        // failed opening or read the log has just the error.
        if (!row) NN::Logger::Warning("SQLiteQuery fail -> {0} ({1})", text, key);
    });
    return row;
}

// This and the other list getters run their select anew at each call and return a separate vector,
// so a caller that needs the rows often does better to hold on to them. An empty vector can mean
// an empty table or a failed read. They are defined here because GetDatas needs the complete row
// type, which the row headers included above supply.
std::vector<Attendance_Day> DataManager::GetAttendance_Days() {
    return GetDatas<Attendance_Day>();
}

std::vector<Attendance_Continuous> DataManager::GetAttendance_Continuouss() {
    return GetDatas<Attendance_Continuous>();
}

std::vector<Building_Base> DataManager::GetBuilding_Bases() {
    return GetDatas<Building_Base>();
}

std::vector<Building_Stone> DataManager::GetBuilding_Stones() {
    return GetDatas<Building_Stone>();
}

std::vector<Building_Farmland> DataManager::GetBuilding_Farmlands() {
    return GetDatas<Building_Farmland>();
}

std::vector<Building_Nature> DataManager::GetBuilding_Natures() {
    return GetDatas<Building_Nature>();
}

std::vector<Building_Decoration> DataManager::GetBuilding_Decorations() {
    return GetDatas<Building_Decoration>();
}

std::vector<Building_ETC> DataManager::GetBuilding_ETCs() {
    return GetDatas<Building_ETC>();
}

std::vector<Building_Landmark> DataManager::GetBuilding_Landmarks() {
    return GetDatas<Building_Landmark>();
}

std::vector<Building_Deco> DataManager::GetBuilding_Decos() {
    return GetDatas<Building_Deco>();
}

std::vector<Building_Special> DataManager::GetBuilding_Specials() {
    return GetDatas<Building_Special>();
}

std::vector<Building_Price> DataManager::GetBuilding_Prices() {
    return GetDatas<Building_Price>();
}

std::vector<Building_Skin> DataManager::GetBuilding_Skins() {
    return GetDatas<Building_Skin>();
}

std::vector<Skin_Theme> DataManager::GetSkin_Themes() {
    return GetDatas<Skin_Theme>();
}

// Builing is the spelling of the row type as well, so a search for Building misses this getter.
std::vector<Builing_Resource_Info> DataManager::GetBuiling_Resource_Infos() {
    return GetDatas<Builing_Resource_Info>();
}

std::vector<ProductObject> DataManager::GetProductObjects() {
    return GetDatas<ProductObject>();
}

std::vector<Storage> DataManager::GetStorages() {
    return GetDatas<Storage>();
}

std::vector<Stone_Expression> DataManager::GetStone_Expressions() {
    return GetDatas<Stone_Expression>();
}

std::vector<ETC_Bot> DataManager::GetETC_Bots() {
    return GetDatas<ETC_Bot>();
}

std::vector<Rule_Building_Type> DataManager::GetRule_Building_Types() {
    return GetDatas<Rule_Building_Type>();
}

std::vector<Expand_Resource_Info> DataManager::GetExpand_Resource_Infos() {
    return GetDatas<Expand_Resource_Info>();
}

std::vector<Beacon_Resource_Info> DataManager::GetBeacon_Resource_Infos() {
    return GetDatas<Beacon_Resource_Info>();
}

std::vector<Fish> DataManager::GetFishs() {
    return GetDatas<Fish>();
}

std::vector<Fish_Collection> DataManager::GetFish_Collections() {
    return GetDatas<Fish_Collection>();
}

std::vector<Fish_Recipe> DataManager::GetFish_Recipes() {
    return GetDatas<Fish_Recipe>();
}

std::vector<Fish_Recipe_Group> DataManager::GetFish_Recipe_Groups() {
    return GetDatas<Fish_Recipe_Group>();
}

std::vector<Fish_DecoPoint> DataManager::GetFish_DecoPoints() {
    return GetDatas<Fish_DecoPoint>();
}

std::vector<Fish_Resource_Info> DataManager::GetFish_Resource_Infos() {
    return GetDatas<Fish_Resource_Info>();
}

std::vector<Feed_Resource_Info> DataManager::GetFeed_Resource_Infos() {
    return GetDatas<Feed_Resource_Info>();
}

std::vector<Schooling_Info> DataManager::GetSchooling_Infos() {
    return GetDatas<Schooling_Info>();
}

std::vector<SchoolZone_Info> DataManager::GetSchoolZone_Infos() {
    return GetDatas<SchoolZone_Info>();
}

std::vector<World_Area> DataManager::GetWorld_Areas() {
    return GetDatas<World_Area>();
}

std::vector<World_Node> DataManager::GetWorld_Nodes() {
    return GetDatas<World_Node>();
}

std::vector<World_Pollutant> DataManager::GetWorld_Pollutants() {
    return GetDatas<World_Pollutant>();
}

std::vector<World_Pollutant_Node> DataManager::GetWorld_Pollutant_Nodes() {
    return GetDatas<World_Pollutant_Node>();
}

std::vector<FieldMap> DataManager::GetFieldMaps() {
    return GetDatas<FieldMap>();
}

std::vector<GameMode> DataManager::GetGameModes() {
    return GetDatas<GameMode>();
}

std::vector<Expedition_Zone> DataManager::GetExpedition_Zones() {
    return GetDatas<Expedition_Zone>();
}

std::vector<Expedition_Zone_Grade> DataManager::GetExpedition_Zone_Grades() {
    return GetDatas<Expedition_Zone_Grade>();
}

std::vector<Expedition_Reward_Item> DataManager::GetExpedition_Reward_Items() {
    return GetDatas<Expedition_Reward_Item>();
}

std::vector<Expedition_Reward_Map> DataManager::GetExpedition_Reward_Maps() {
    return GetDatas<Expedition_Reward_Map>();
}

std::vector<Expedition_Reward_Recipe> DataManager::GetExpedition_Reward_Recipes() {
    return GetDatas<Expedition_Reward_Recipe>();
}

std::vector<WatchModeData> DataManager::GetWatchModeDatas() {
    return GetDatas<WatchModeData>();
}

std::vector<PositionDefine> DataManager::GetPositionDefines() {
    return GetDatas<PositionDefine>();
}

std::vector<Quest> DataManager::GetQuests() {
    return GetDatas<Quest>();
}

std::vector<Quest_Main> DataManager::GetQuest_Mains() {
    return GetDatas<Quest_Main>();
}

std::vector<Quest_Daily> DataManager::GetQuest_Dailys() {
    return GetDatas<Quest_Daily>();
}

std::vector<QuestDialogue> DataManager::GetQuestDialogues() {
    return GetDatas<QuestDialogue>();
}

std::vector<Achievement> DataManager::GetAchievements() {
    return GetDatas<Achievement>();
}

std::vector<Tutorial_Chapter> DataManager::GetTutorial_Chapters() {
    return GetDatas<Tutorial_Chapter>();
}

std::vector<Tutorial_Message> DataManager::GetTutorial_Messages() {
    return GetDatas<Tutorial_Message>();
}

std::vector<EventPass_Info> DataManager::GetEventPass_Infos() {
    return GetDatas<EventPass_Info>();
}

std::vector<EventPass_Point_Reward> DataManager::GetEventPass_Point_Rewards() {
    return GetDatas<EventPass_Point_Reward>();
}

std::vector<EventPass_Quest> DataManager::GetEventPass_Quests() {
    return GetDatas<EventPass_Quest>();
}

std::vector<Event_Info> DataManager::GetEvent_Infos() {
    return GetDatas<Event_Info>();
}

std::vector<Event_Expedition> DataManager::GetEvent_Expeditions() {
    return GetDatas<Event_Expedition>();
}

std::vector<Event_Expedition_Reward_Group> DataManager::GetEvent_Expedition_Reward_Groups() {
    return GetDatas<Event_Expedition_Reward_Group>();
}

std::vector<Event_Decoration> DataManager::GetEvent_Decorations() {
    return GetDatas<Event_Decoration>();
}

std::vector<Event_Recipe> DataManager::GetEvent_Recipes() {
    return GetDatas<Event_Recipe>();
}

std::vector<Limit_Banner> DataManager::GetLimit_Banners() {
    return GetDatas<Limit_Banner>();
}

std::vector<LocalPush> DataManager::GetLocalPushs() {
    return GetDatas<LocalPush>();
}

std::vector<Rank> DataManager::GetRanks() {
    return GetDatas<Rank>();
}

std::vector<Rank_Reward> DataManager::GetRank_Rewards() {
    return GetDatas<Rank_Reward>();
}

std::vector<Item> DataManager::GetItems() {
    return GetDatas<Item>();
}

std::vector<Item_ResourceInfo> DataManager::GetItem_ResourceInfos() {
    return GetDatas<Item_ResourceInfo>();
}

std::vector<Item_List> DataManager::GetItem_Lists() {
    return GetDatas<Item_List>();
}

std::vector<Box_List> DataManager::GetBox_Lists() {
    return GetDatas<Box_List>();
}

std::vector<Shop_Box> DataManager::GetShop_Boxs() {
    return GetDatas<Shop_Box>();
}

std::vector<Shop_Function> DataManager::GetShop_Functions() {
    return GetDatas<Shop_Function>();
}

std::vector<Shop_Material> DataManager::GetShop_Materials() {
    return GetDatas<Shop_Material>();
}

std::vector<Shop_Package> DataManager::GetShop_Packages() {
    return GetDatas<Shop_Package>();
}

std::vector<Shop_Package_List> DataManager::GetShop_Package_Lists() {
    return GetDatas<Shop_Package_List>();
}

std::vector<Reset_Cost> DataManager::GetReset_Costs() {
    return GetDatas<Reset_Cost>();
}

std::vector<CashValue> DataManager::GetCashValues() {
    return GetDatas<CashValue>();
}

std::vector<Rule_Shop_Menu> DataManager::GetRule_Shop_Menus() {
    return GetDatas<Rule_Shop_Menu>();
}

// BuffTable names this function as a template argument and takes its rows from it.
std::vector<Buff> DataManager::GetBuffs() {
    return GetDatas<Buff>();
}

// ExpLevelTable is built from these rows and keys them by Level, not by an ID.
std::vector<EXP_Level> DataManager::GetEXP_Levels() {
    return GetDatas<EXP_Level>();
}

// FXTable reads this and the two sound getters below, each into a container of its own.
std::vector<Fx_Resource_Info> DataManager::GetFx_Resource_Infos() {
    return GetDatas<Fx_Resource_Info>();
}

std::vector<Sound_Resource_Info> DataManager::GetSound_Resource_Infos() {
    return GetDatas<Sound_Resource_Info>();
}

std::vector<SoundBGM_Resource_Info> DataManager::GetSoundBGM_Resource_Infos() {
    return GetDatas<SoundBGM_Resource_Info>();
}

// CinematicTable makes its records from these rows.
std::vector<Cinematic_Resource_Info> DataManager::GetCinematic_Resource_Infos() {
    return GetDatas<Cinematic_Resource_Info>();
}

std::vector<UI_Icon_Resource_Info> DataManager::GetUI_Icon_Resource_Infos() {
    return GetDatas<UI_Icon_Resource_Info>();
}

std::vector<Button_Icon_Resource_Info> DataManager::GetButton_Icon_Resource_Infos() {
    return GetDatas<Button_Icon_Resource_Info>();
}

std::vector<Thumbnail> DataManager::GetThumbnails() {
    return GetDatas<Thumbnail>();
}

std::vector<Thumbnail_frame> DataManager::GetThumbnail_frames() {
    return GetDatas<Thumbnail_frame>();
}

std::vector<Url> DataManager::GetUrls() {
    return GetDatas<Url>();
}

std::vector<NetworkResult> DataManager::GetNetworkResults() {
    return GetDatas<NetworkResult>();
}

std::vector<Constant> DataManager::GetConstants() {
    return GetDatas<Constant>();
}

std::vector<Rule_Global> DataManager::GetRule_Globals() {
    return GetDatas<Rule_Global>();
}

std::vector<BadWord> DataManager::GetBadWords() {
    return GetDatas<BadWord>();
}

std::vector<BadWord_Chatting> DataManager::GetBadWord_Chattings() {
    return GetDatas<BadWord_Chatting>();
}

// Reads one row without loading the table. The name differs by one letter from the list getter
// GetBuilding_Stones, but the result is an optional that must be checked before use.
std::optional<Building_Stone> DataManager::GetBuilding_Stone(int id) {
    return GetData<Building_Stone>(id);
}

// Each call is a query of its own, whether the row is found or not; only the query text is kept
// between calls.
std::optional<Fish_Resource_Info> DataManager::GetFish_Resource_Info(int id) {
    return GetData<Fish_Resource_Info>(id);
}

}  // namespace SQLite::Data
