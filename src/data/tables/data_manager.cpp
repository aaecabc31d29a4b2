#include "data/tables/data_manager.h"

#include "data/rows/building_rows.h"
#include "data/rows/event_rows.h"
#include "data/rows/expedition_rows.h"
#include "data/rows/fish_rows.h"
#include "data/rows/presentation_rows.h"
#include "data/rows/production_rows.h"
#include "data/rows/quest_rows.h"
#include "data/rows/rule_rows.h"
#include "data/rows/table_description.h"
#include "data/rows/world_rows.h"
#include "data/tables/common.h"
#include "framework/core/logger.h"
#include "platform/core/per_run.h"

namespace SQLite::Data {
namespace {

Platform::PerRun<std::optional<Database>> openDatabase;

}  // namespace

const Database* DataManager::OpenDb() {
    try {
        if (!*openDatabase) openDatabase->emplace(Common::Get_DbFilePath());
        return &openDatabase->value();
    } catch (const std::exception& error) {
        // Logged, where a silent failure would leave only empty tables to wonder at.
        NN::Logger::Error("Cannot open the game data: {0}", error.what());
        return nullptr;
    }
}

void DataManager::CloseDB() {
    openDatabase->reset();
}

void DataManager::Read(const std::function<void(const Database&)>& read) {
    try {
        if (const Database* database = OpenDb()) read(*database);
    } catch (const DatabaseError& error) {
        // Logged with the table and the row, where a silent stop would leave a short table to wonder at.
        NN::Logger::Error("Cannot read the game data: {0}", error.what());
    }
}

template <class Row>
std::optional<Row> DataManager::GetData(int key) {
    std::optional<Row> row;
    Read([&](const Database& database) {
        row = database.ReadByKey<Row>(key);
        if (!row) NN::Logger::Warning("SQLiteQuery fail -> {0} ({1})", Row::Description().SelectByKeyText(), key);
    });
    return row;
}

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

std::vector<Constant> DataManager::GetConstants() {
    return GetDatas<Constant>();
}

std::optional<Building_Stone> DataManager::GetBuilding_Stone(int id) {
    return GetData<Building_Stone>(id);
}

std::optional<Fish_Resource_Info> DataManager::GetFish_Resource_Info(int id) {
    return GetData<Fish_Resource_Info>(id);
}

}  // namespace SQLite::Data
