// The game's one connection to the game-data database. A failed read is logged and gives what was read before it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/rows/database.h"

namespace SQLite::Data {

struct Attendance_Continuous;
struct Attendance_Day;
struct Building_Stone;
struct Fish_Resource_Info;

class DataManager {
public:
    // Opens the file of the current data version unless a database is open already. Null when that fails.
    static const Database* OpenDb();
    static void CloseDB();

    template <class Row>
    static std::vector<Row> GetDatas() {
        std::vector<Row> rows;
        Read([&](const Database& database) { database.ReadInto(rows); });
        return rows;
    }

    // Every row of the attendance rewards, read with the select of their row descriptions.
    static std::vector<Attendance_Day> GetAttendance_Days();
    static std::vector<Attendance_Continuous> GetAttendance_Continuouss();

    static std::optional<Building_Stone> GetBuilding_Stone(int id);
    static std::optional<Fish_Resource_Info> GetFish_Resource_Info(int id);

private:
    template <class Row>
    static std::optional<Row> GetData(int key);

    static void Read(const std::function<void(const Database&)>& read);
};

}  // namespace SQLite::Data

namespace Game {
using SQLite::Data::DataManager;
}
