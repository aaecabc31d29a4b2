// The game's one connection to the game-data database. A failed read is logged and gives what was read before it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/rows/database.h"

namespace SQLite::Data {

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
