/*
 * Runs prepared selects through SQLite and copies each row into a record's fields. A query is
 * prepared on construction, bound if it has a parameter, then stepped; only while it stands on a
 * row can cells be read. ReadRow maps a table's columns to positions by name, and ReadCell picks
 * the reader and the field type for each. SQLite errors surface as DatabaseError, to which
 * FailAtRow adds the place.
 */
#include "data/rows/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "data/rows/table_description.h"

namespace SQLite {

// Holds the connection as a bare pointer, so the Database must outlive the query. When preparing
// fails, SQLite leaves the statement null, and the destructor, which does not run after a throw
// here, has nothing to release.
SQLiteQuery::SQLiteQuery(const Data::Database& database, std::string text)
    : m_Connection(database.m_Connection.get()), m_Text(std::move(text)) {
    if (sqlite3_prepare_v2(m_Connection, m_Text.c_str(), -1, &m_Statement, nullptr) != SQLITE_OK) Fail();
}

SQLiteQuery::~SQLiteQuery() {
    sqlite3_finalize(m_Statement);
}

void SQLiteQuery::Bind(int value) {
    // SQLite numbers parameters from 1, whereas the column positions used below start at 0.
    sqlite3_bind_int(m_Statement, 1, value);
}

bool SQLiteQuery::Step() {
    const int result = sqlite3_step(m_Statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
    // Cleared at the end of the rows, so that reading a cell after the last row throws.
    m_OnRow = result == SQLITE_ROW;
    if (m_OnRow && m_Names.empty()) {
        for (int index = 0; index < sqlite3_column_count(m_Statement); ++index) {
            m_Names.emplace_back(sqlite3_column_name(m_Statement, index));
        }
    }
    return m_OnRow;
}

int SQLiteQuery::ColumnIndex(std::string_view name) const {
    if (m_Names.empty()) {
        if (QueryWarning) QueryWarning("SQLiteQuery fail -> " + m_Text);
        return 0;
    }
    const auto found = std::ranges::find(m_Names, name);
    if (found == m_Names.end()) throw Data::DatabaseError(fmt::format("there is no column {}", name));
    return static_cast<int>(found - m_Names.begin());
}

const std::vector<int>& SQLiteQuery::ColumnIndexes(const Data::TableDescription& table) const {
    // The cache is keyed by the description's address, so it holds one table at a time and relies
    // on that object staying unchanged while the query lives.
    if (m_IndexedTable == &table) return m_Indexes;
    m_Indexes.clear();
    for (const Data::ColumnDescription& column : table.columns) m_Indexes.push_back(ColumnIndex(column.name));
    // Before a row, every look-up warns again rather than keep positions that no name gave.
    m_IndexedTable = m_Names.empty() ? nullptr : &table;
    return m_Indexes;
}

int SQLiteQuery::Integer(int index) const {
    // SQLite would otherwise convert silently, reading the text \"abc\" as 0.
    Require(index, SQLITE_INTEGER, "an integer");
    return sqlite3_column_int(m_Statement, index);
}

double SQLiteQuery::Real(int index) const {
    Require(index, SQLITE_FLOAT, "a real");
    return sqlite3_column_double(m_Statement, index);
}

bool SQLiteQuery::Boolean(int index) const {
    return Integer(index) != 0;
}

Data::NullableText SQLiteQuery::Text(int index) const {
    Require(index, -1, "text");
    // Fetch the text before its byte count, since the count refers to the converted text. The
    // bytes belong to SQLite and last only until the next step, hence the copy.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, index));
    if (!text) return std::nullopt;
    return std::string(text, sqlite3_column_bytes(m_Statement, index));
}

void SQLiteQuery::Fail() const {
    throw Data::DatabaseError(sqlite3_errmsg(m_Connection));
}

// A storage class of -1 takes any cell.
void SQLiteQuery::Require(int index, int storageClass, const char* what) const {
    // Checked first, because SQLite leaves the result of a column read undefined when there is no
    // current row.
    if (!m_OnRow) throw Data::DatabaseError(fmt::format("{} has no row", m_Text));
    if (storageClass == -1 || sqlite3_column_type(m_Statement, index) == storageClass) return;
    throw Data::DatabaseError(fmt::format("{} is not {}", sqlite3_column_name(m_Statement, index), what));
}

}  // namespace SQLite

namespace SQLite::Data {
namespace {

// The field must really be a T, as nothing checks the pointer. Narrowing keeps the low bits: 300
// read into a Byte column is stored as 44.
template <class T, class Value>
void Store(void* field, Value value) {
    *static_cast<T*>(field) = static_cast<T>(std::move(value));
}

void ReadCell(const SQLiteQuery& query, int index, ColumnType type, void* field) {
    switch (type) {
        case ColumnType::Byte:
            return Store<std::uint8_t>(field, query.Integer(index));
        case ColumnType::Short:
            return Store<short>(field, query.Integer(index));
        case ColumnType::Int:
            return Store<int>(field, query.Integer(index));
        case ColumnType::Bool:
            return Store<bool>(field, query.Boolean(index));
        case ColumnType::Float:
            return Store<float>(field, query.Real(index));
        case ColumnType::Text:
            // NULL and empty text become the same here; a NullableText column keeps them apart.
            return Store<std::string>(field, query.Text(index).value_or(""));
        case ColumnType::NullableText:
            return Store<NullableText>(field, query.Text(index));
        case ColumnType::Enum:
            // Every column enumeration is an int underneath.
            const int value = query.Integer(index);
            // Copies the bytes because the enumeration's type is not known here; the number is not
            // checked against its members.
            std::memcpy(field, &value, sizeof(value));
    }
}

}  // namespace

// Position i in the indexes belongs to column i of the description, so the select may give its
// columns in another order.
void ReadRow(const SQLiteQuery& query, const TableDescription& table, void* row) {
    const std::vector<int>& indexes = query.ColumnIndexes(table);
    for (size_t column = 0; column < table.columns.size(); ++column) {
        ReadCell(query, indexes[column], table.columns[column].type, table.columns[column].field(row));
    }
}

Database::Database(const std::string& path) : m_Connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    // The game only reads its data. Opened read-only, a missing file fails here instead of being created empty, and
    // the title then builds no table and reports the data as damaged.
    const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    // Taken over before the result is tested, because SQLite usually hands out a connection even
    // when opening fails, and it still has to be closed. The message then comes from the code
    // alone, as the connection may be null.
    m_Connection.reset(connection);
    if (result != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", path, sqlite3_errstr(result)));
}

void FailAtRow(const TableDescription& table, int rowNumber, const DatabaseError& error) {
    // Rows count from 1, so a bad ID in the third row of Building_Base reads \"Building_Base, row
    // 3: ID is not an integer\".
    throw DatabaseError(fmt::format("{}, row {}: {}", table.name, rowNumber, error.what()));
}

}  // namespace SQLite::Data
