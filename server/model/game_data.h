// The rows of the game-data database, the same that the client downloads, and the server's own world file.
#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <typeindex>

#include "data/rows/all_rows.h"
#include "data/rows/database.h"
#include "data/rows/table_description.h"
#include "server/game_time.h"
#include "server/model/refusal.h"
#include "server/model/save.pb.h"

namespace Server {

namespace Rows = SQLite::Data;
using namespace SQLite::Data::Enums;

// The items that the client holds as totals of their own.
enum ItemId : int { kLife = 1, kCash = 2, kExp = 3, kAO = 4, kCoral = 5, kSeaweed = 6 };

constexpr bool IsStoredItem(int item) {
    return item > kSeaweed;
}

constexpr int kStoneBuilding = 101;

// The id of the rows that describe one level of a building.
constexpr int LevelId(int building, int level) {
    return building * 100 + level;
}

// A table is read when it is first asked for.
class GameData {
public:
    // The "server" folder of a pack.
    explicit GameData(const std::filesystem::path& folder);

    const World& WorldFile() const { return m_World; }

    template <class Row>
    const std::vector<Row>& All() const {
        return Load<Row>().rows;
    }

    template <class Row>
    const Row* Find(int key) const {
        const Table<Row>& table = Load<Row>();
        const auto position = table.positions.find(key);
        return position == table.positions.end() ? nullptr : &table.rows[position->second];
    }

    // For a key that a request names.
    template <class Row>
    const Row& Get(int key, Result otherwise) const {
        return Found(Find<Row>(key), otherwise);
    }

    // For a key that the data or a save names, so that a missing row is the server's fault.
    template <class Row>
    const Row& Get(int key) const {
        if (const Row* row = Find<Row>(key)) return *row;
        ThrowMissing(Row::Description(), key);
    }

    template <class Row, class Column, class Value>
    std::vector<const Row*> Where(Column Row::* column, const Value& value) const {
        std::vector<const Row*> rows;
        for (const Row& row : All<Row>()) {
            if (row.*column == value) rows.push_back(&row);
        }
        return rows;
    }

    template <class Row, class Predicate>
    const Row* First(Predicate predicate) const {
        const auto found = std::ranges::find_if(All<Row>(), predicate);
        return found == All<Row>().end() ? nullptr : &*found;
    }

    // 0 without a row.
    int Constant(eConstantType constant) const;

    eBuildingType BuildingType(int building) const;

    // The NerovaCash that ends a timer of `totalSeconds` at once.
    int SkipPrice(Ticks remaining, int totalSeconds) const;
    const Rows::CashValue& TimerValues(int totalSeconds) const;

    // Game days begin at the refresh hour and are counted from year 1.
    int DayOf(Ticks time) const;
    Ticks StartOfDay(int day) const;

private:
    template <class Row>
    struct Table {
        std::vector<Row> rows;
        std::map<int, size_t> positions;
    };

    template <class Row>
    const Table<Row>& Load() const {
        std::any& slot = m_Tables[typeid(Row)];
        if (!slot.has_value()) {
            Table<Row> table{m_Database.ReadAll<Row>()};
            for (Row& row : table.rows) table.positions[KeyOf(Row::Description(), &row)] = &row - table.rows.data();
            slot = std::move(table);
        }
        return std::any_cast<const Table<Row>&>(slot);
    }

    static int KeyOf(const Rows::TableDescription& table, void* row);
    [[noreturn]] static void ThrowMissing(const Rows::TableDescription& table, int key);

    Rows::Database m_Database;
    World m_World;
    mutable std::map<std::type_index, std::any> m_Tables;
};

}  // namespace Server
