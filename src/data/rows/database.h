// A game-data database, open for reading. It turns the rows of a table into records of the table's row type.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/row.h"
#include "data/rows/table_description.h"

struct sqlite3;
struct sqlite3_stmt;

namespace SQLite::Data {

class Database;

// The file cannot be opened, a table or column is missing, or a cell is not of its column's storage class.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace SQLite::Data

namespace SQLite {

// Where the queries send their warnings. The game hands them to its log; until then they are dropped.
inline void (*QueryWarning)(const std::string& text) = nullptr;

// One select on a database, and the row that its last step reached. Every failure throws Data::DatabaseError.
class SQLiteQuery {
public:
    SQLiteQuery(const Data::Database& database, std::string text);
    SQLiteQuery(const SQLiteQuery&) = delete;
    SQLiteQuery& operator=(const SQLiteQuery&) = delete;
    ~SQLiteQuery();

    const std::string& QueryText() const { return m_Text; }

    void Bind(int value);
    // False once there are no more rows.
    bool Step();

    // The position of the first column of exactly that name. Asked before a row was reached, it warns and gives 0.
    int ColumnIndex(std::string_view name) const;
    // The positions of the columns of a table, by their names; once a row was reached, looked up once per query.
    const std::vector<int>& ColumnIndexes(const Data::TableDescription& table) const;

    // The integer and boolean readers take only INTEGER cells and the real reader only REAL ones; the text reader
    // takes any cell, and gives nothing for NULL.
    int Integer(int index) const;
    double Real(int index) const;
    bool Boolean(int index) const;
    Data::NullableText Text(int index) const;

private:
    [[noreturn]] void Fail() const;
    void Require(int index, int storageClass, const char* what) const;

    sqlite3* m_Connection;
    sqlite3_stmt* m_Statement = nullptr;
    std::string m_Text;
    bool m_OnRow = false;
    // A statement's columns are the same on every row, so their names are taken from the first one.
    std::vector<std::string> m_Names;
    mutable const Data::TableDescription* m_IndexedTable = nullptr;
    mutable std::vector<int> m_Indexes;
};

}  // namespace SQLite

namespace SQLite::Data {

// Fills a row of the table from the query's current row: every column by its name, in table order, converted to
// the column's type.
void ReadRow(const SQLiteQuery& query, const TableDescription& table, void* row);

// Adds the table and the number of the row that was being read to a failure of the read, and throws it again.
[[noreturn]] void FailAtRow(const TableDescription& table, int rowNumber, const DatabaseError& error);

// Runs a select of every row of a table and makes a record of each row with the table's factory. One serves every
// table.
class SQESelect {
public:
    // Appends the records in the order in which the database gives the rows. A failure throws, and `records` keeps
    // the rows before the one that failed.
    template <class Row>
    void Execute(const Database& database, const std::string& text, Row (*factory)(), std::vector<Row>& records) const {
        int rowNumber = 1;
        try {
            SQLiteQuery query(database, text);
            for (; query.Step(); ++rowNumber) {
                Row record = factory();
                record.SetData(query);
                records.push_back(std::move(record));
            }
        } catch (const DatabaseError& error) {
            FailAtRow(Row::Description(), rowNumber, error);
        }
    }
};

// Runs a select of the row of one key and makes its record with the table's factory. One serves every table.
class SQESelectSingleKey {
public:
    // The first row the text selects for the key, or nothing when there is none. A failure throws.
    template <class Row>
    std::optional<Row> Execute(const Database& database, const std::string& text, Row (*factory)(), int key) const {
        try {
            SQLiteQuery query(database, text);
            // The key is bound as the query's parameter, rather than written into the text as a number with the
            // quotes stripped: that finds the same row, and no key ever becomes part of the SQL.
            query.Bind(key);
            if (!query.Step()) return std::nullopt;
            Row record = factory();
            record.SetData(query);
            return record;
        } catch (const DatabaseError& error) {
            FailAtRow(Row::Description(), 1, error);
        }
    }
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
        SQESelect().Execute(*this, Row::Description().SelectText(), &Row::GetInstance, rows);
    }

    // The first row with that key.
    template <class Row>
    std::optional<Row> ReadByKey(int key) const {
        return SQESelectSingleKey().Execute(*this, Row::Description().SelectByKeyText(), &Row::GetInstance, key);
    }

private:
    friend class SQLite::SQLiteQuery;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace SQLite::Data
