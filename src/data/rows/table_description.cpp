/*
 * Turns the column lists of the row headers into run-time descriptions and builds the SQL texts
 * from them. Including all_rows.h at the end, with NEROVA_DESCRIBE_ROW defined, creates a static
 * RegisteredTable for each row type, whose constructor adds the columns in order and then enters
 * the table in the list behind Tables(). AllTables and FindTable read that list, so it is complete
 * only once this file's static objects are initialised.
 */
#include "data/rows/table_description.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace SQLite::Data {
namespace {

// The notes that a column of NEROVA_ROW can carry.
constexpr auto kIntText = TextFormat::IntText;
constexpr auto kIntList = TextFormat::IntList;
constexpr auto kFloatList = TextFormat::FloatList;
constexpr auto kTextList = TextFormat::TextList;
constexpr auto kVector2 = TextFormat::Vector2;
constexpr auto kVector3 = TextFormat::Vector3;
constexpr auto kDate = TextFormat::Date;

Reference RowOf(std::string_view table, std::string_view column = {}) {
    return {.kind = Reference::Kind::Row, .table = table, .column = column};
}

template <class... Folders>
Reference TemplateIn(Folders... folders) {
    return {.kind = Reference::Kind::Template, .folders = {folders...}};
}

// These must stay above the inclusion of all_rows.h: statics of one file are initialised in order,
// and the tables copy these references while being built.
const Reference kIcon = RowOf("UI_Icon_Resource_Info");
const Reference kTextKey{.kind = Reference::Kind::TextKey};
const Reference kSprite{.kind = Reference::Kind::Sprite};
const Reference kSound{.kind = Reference::Kind::Sound};

// Overloads take pointers because those do not convert between number types: a column of an
// unlisted type fails to compile instead of passing as an int.
constexpr ColumnType TypeOf(std::uint8_t*) {
    return ColumnType::Byte;
}
constexpr ColumnType TypeOf(short*) {
    return ColumnType::Short;
}
constexpr ColumnType TypeOf(int*) {
    return ColumnType::Int;
}
constexpr ColumnType TypeOf(bool*) {
    return ColumnType::Bool;
}
constexpr ColumnType TypeOf(float*) {
    return ColumnType::Float;
}
constexpr ColumnType TypeOf(std::string*) {
    return ColumnType::Text;
}
constexpr ColumnType TypeOf(std::optional<std::string>*) {
    return ColumnType::NullableText;
}

void AddNote(ColumnDescription& column, TextFormat format) {
    column.format = format;
}
void AddNote(ColumnDescription& column, const Reference& reference) {
    column.reference = reference;
}

// The member is a template argument, so each column gets a plain function of one common type. The
// pointer must come from a Row*, as the cast from void* adjusts nothing.
template <class Row, auto Member>
void* FieldOf(void* row) {
    return &(static_cast<Row*>(row)->*Member);
}

template <class T, class... Notes>
void AddColumn(TableDescription& table, const char* name, void* (*field)(void*), const Notes&... notes) {
    ColumnDescription column{.name = name, .field = field};
    // Enums have no TypeOf overload, so the other branch must be discarded at compile time.
    if constexpr (std::is_enum_v<T>) {
        column.type = ColumnType::Enum;
        column.enumeration = &EnumTableOf(T{});
    } else {
        column.type = TypeOf(static_cast<T*>(nullptr));
    }
    (AddNote(column, notes), ...);
    table.columns.push_back(std::move(column));
}

// A local static is built on first use, hence before the first table registers itself.
std::vector<const TableDescription*>& Tables() {
    static std::vector<const TableDescription*> tables;
    return tables;
}

struct RegisteredTable : TableDescription {
    RegisteredTable(const char* tableName, void (*addColumns)(TableDescription&)) : TableDescription{tableName} {
        addColumns(*this);
        Tables().push_back(this);
    }
};

// Text columns may hold NULL, whether or not the row type tells it from an empty text; numbers,
// bools and enums fall back to 0.
std::string_view Declaration(const ColumnDescription& column) {
    if (column.IsText()) return "TEXT";
    return column.type == ColumnType::Float ? "REAL NOT NULL DEFAULT 0" : "INTEGER NOT NULL DEFAULT 0";
}

}  // namespace

const ColumnDescription* TableDescription::FindColumn(std::string_view columnName) const {
    const auto found = std::ranges::find(columns, columnName, &ColumnDescription::name);
    return found == columns.end() ? nullptr : &*found;
}

std::string TableDescription::CreateText() const {
    std::vector<std::string> declarations;
    for (const ColumnDescription& column : columns) {
        declarations.push_back(fmt::format("\"{}\" {}", column.name, Declaration(column)));
    }
    return fmt::format("CREATE TABLE \"{}\" ({})", name, fmt::join(declarations, ", "));
}

std::string TableDescription::SelectText() const {
    // The names stay unquoted: SQLite would take a quoted name that the table lacks for a text.
    std::vector<std::string_view> names;
    for (const ColumnDescription& column : columns) names.push_back(column.name);
    return fmt::format("Select {} From {}", fmt::join(names, ","), name);
}

// For World_Node this gives "Select ID,Area_ID From World_Node Where ID = ?". A NULL parameter
// matches no row, even where the key column can hold NULL.
std::string TableDescription::SelectByKeyText() const {
    return fmt::format("{} Where {} = ?", SelectText(), Key().name);
}

const std::vector<const TableDescription*>& AllTables() {
    return Tables();
}

const TableDescription* FindTable(std::string_view name) {
    const auto found = std::ranges::find(Tables(), name, &TableDescription::name);
    return found == Tables().end() ? nullptr : *found;
}

}  // namespace SQLite::Data

// clang-format off
#define NEROVA_ADD_COLUMN(type, name, ...) \
    AddColumn<type>(table, #name, &FieldOf<Row, &Row::name> __VA_OPT__(,) __VA_ARGS__);
// (short, Area_ID, RowOf("World_Area")) becomes AddColumn<short>(table, "Area_ID", &FieldOf<Row,
// &Row::Area_ID>, RowOf("World_Area")); without notes, __VA_OPT__ drops the last comma.
#define NEROVA_ROW_COLUMN_A(...) NEROVA_ADD_COLUMN(__VA_ARGS__) NEROVA_ROW_COLUMN_B
#define NEROVA_ROW_COLUMN_B(...) NEROVA_ADD_COLUMN(__VA_ARGS__) NEROVA_ROW_COLUMN_A
#define NEROVA_ROW_COLUMN_A_END
#define NEROVA_ROW_COLUMN_B_END

// Has to be defined before row.h is first read, which otherwise supplies an empty default.
#define NEROVA_DESCRIBE_ROW(Name, columns)                                          \
    static const RegisteredTable kTableOf##Name(#Name, [](TableDescription& table) { \
        using Row = Name;                                                           \
        NEROVA_END_COLUMNS(NEROVA_ROW_COLUMN_A columns)                             \
    });                                                                             \
    const TableDescription& Name::Description() { return kTableOf##Name; }
// clang-format on

// With the macro above in force, the row headers also define their descriptions.
#include "data/rows/all_rows.h"
