#include "data/tables/data_manager.h"

#include "data/rows/building_rows.h"
#include "data/rows/event_rows.h"
#include "data/rows/fish_rows.h"
#include "data/rows/table_description.h"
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

std::optional<Building_Stone> DataManager::GetBuilding_Stone(int id) {
    return GetData<Building_Stone>(id);
}

std::optional<Fish_Resource_Info> DataManager::GetFish_Resource_Info(int id) {
    return GetData<Fish_Resource_Info>(id);
}

}  // namespace SQLite::Data
