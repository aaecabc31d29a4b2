// A game-data database, open for reading. It turns the rows of a table into records of the table's row type.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/rows/row.h"

struct sqlite3;

namespace SQLite::Data {

// The file cannot be opened, a table or column is missing, or a cell is not of its column's storage class.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every operation throws DatabaseError when it fails.
class Database {
public:
    explicit Database(const std::string& path);

    // The rows in the order in which they were written.
    template <class Row>
    std::vector<Row> ReadAll() const {
        std::vector<Row> rows;
        ReadInto(rows);
        return rows;
    }

    // After a failure, `rows` holds the rows before the one that failed.
    template <class Row>
    void ReadInto(std::vector<Row>& rows) const {
        Row row;
        Read(Row::Description(), std::nullopt, &row, [&] { rows.push_back(row); });
    }

    // The first row with that key.
    template <class Row>
    std::optional<Row> ReadByKey(int key) const {
        Row row;
        std::optional<Row> found;
        Read(Row::Description(), key, &row, [&] { found = row; });
        return found;
    }

private:
    // Fills `row` and calls `onRow`, for every row or for the first one with the key.
    void Read(const TableDescription& table, std::optional<int> key, void* row,
              const std::function<void()>& onRow) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace SQLite::Data
