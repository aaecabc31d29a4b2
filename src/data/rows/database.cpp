#include "data/rows/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstring>

#include "data/rows/table_description.h"

namespace SQLite::Data {
namespace {

class Query {
public:
    Query(sqlite3* connection, const std::string& text) : m_Connection(connection) {
        if (sqlite3_prepare_v2(connection, text.c_str(), -1, &m_Statement, nullptr) != SQLITE_OK) Fail();
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() { sqlite3_finalize(m_Statement); }

    void Bind(int value) { sqlite3_bind_int(m_Statement, 1, value); }

    bool Step() {
        const int result = sqlite3_step(m_Statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }

    int Integer(int index) const {
        Require(index, SQLITE_INTEGER, "an integer");
        return sqlite3_column_int(m_Statement, index);
    }

    double Real(int index) const {
        Require(index, SQLITE_FLOAT, "a real");
        return sqlite3_column_double(m_Statement, index);
    }

    NullableText Text(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, index));
        if (!text) return std::nullopt;
        return std::string(text, sqlite3_column_bytes(m_Statement, index));
    }

private:
    [[noreturn]] void Fail() const { throw DatabaseError(sqlite3_errmsg(m_Connection)); }

    void Require(int index, int storageClass, const char* what) const {
        if (sqlite3_column_type(m_Statement, index) == storageClass) return;
        throw DatabaseError(fmt::format("{} is not {}", sqlite3_column_name(m_Statement, index), what));
    }

    sqlite3* m_Connection;
    sqlite3_stmt* m_Statement = nullptr;
};

template <class T, class Value>
void Store(void* field, Value value) {
    *static_cast<T*>(field) = static_cast<T>(std::move(value));
}

void ReadCell(const Query& query, int index, ColumnType type, void* field) {
    switch (type) {
        case ColumnType::Byte:
            return Store<std::uint8_t>(field, query.Integer(index));
        case ColumnType::Short:
            return Store<short>(field, query.Integer(index));
        case ColumnType::Int:
            return Store<int>(field, query.Integer(index));
        case ColumnType::Bool:
            return Store<bool>(field, query.Integer(index));
        case ColumnType::Float:
            return Store<float>(field, query.Real(index));
        case ColumnType::Text:
            return Store<std::string>(field, query.Text(index).value_or(""));
        case ColumnType::NullableText:
            return Store<NullableText>(field, query.Text(index));
        case ColumnType::Enum:
            // Every column enumeration is an int underneath.
            const int value = query.Integer(index);
            std::memcpy(field, &value, sizeof(value));
    }
}

}  // namespace

Database::Database(const std::string& path) : m_Connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    // The game only reads its data. Opened read-only, a missing file fails here instead of being created empty;
    // either way every table then builds empty.
    const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    m_Connection.reset(connection);
    if (result != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", path, sqlite3_errstr(result)));
}

void Database::Read(const TableDescription& table, std::optional<int> key, void* row,
                    const std::function<void()>& onRow) const {
    int rowNumber = 1;
    try {
        Query query(m_Connection.get(), key ? table.SelectByKeyText() : table.SelectText());
        if (key) query.Bind(*key);
        for (; query.Step(); ++rowNumber) {
            int index = 0;
            for (const ColumnDescription& column : table.columns) {
                ReadCell(query, index++, column.type, column.field(row));
            }
            onRow();
            if (key) break;
        }
    } catch (const DatabaseError& error) {
        throw DatabaseError(fmt::format("{}, row {}: {}", table.name, rowNumber, error.what()));
    }
}

}  // namespace SQLite::Data
