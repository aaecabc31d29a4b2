// Describes a table of the game-data database. The one description gives the row type, its select texts and the
// schema that the packer writes and checks:
//
//     NEROVA_ROW(Tide,
//         (short, ID)
//         (std::string, Title, kTextKey)
//         (std::string, Reward_Item_IDs, kIntList, RowOf("Item")))
//
// A column is its type, its name, and any notes on its format and on what it refers to (table_description.h). The
// first column is the key, which the row gives as KeyColumn. Names are those of the database, misspellings included.
//
// A row is a record keyed by its first column. It is made empty or from every column in table order, and SetData
// fills it from the current row of a query, finding each column by its name. Its members are defined once, in
// row.cpp, so that a header of rows costs its includers no more than the fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

namespace SQLite {

class SQLiteQuery;

// The base of every record read from the game data.
class AData {
public:
    virtual ~AData();

    // Copies the columns of the query's current row into the record.
    void SetData(const SQLiteQuery& query) { OnSetData(query); }

protected:
    AData() = default;
    AData(const AData&) = default;
    AData& operator=(const AData&) = default;

    virtual void OnSetData(const SQLiteQuery& query);
};

// The base of the records keyed by one column.
class ASingleKeyData : public AData {
public:
    // The type of the key's value; nothing where a record names no key.
    virtual std::optional<std::type_index> GetKey1Type() const;

protected:
    ASingleKeyData() = default;
    ASingleKeyData(const ASingleKeyData&) = default;
    ASingleKeyData& operator=(const ASingleKeyData&) = default;
};

}  // namespace SQLite

namespace SQLite::Data {

struct TableDescription;

// A NULL cell reads as an empty std::string; the few columns where the difference matters have this type instead.
using NullableText = std::optional<std::string>;

}  // namespace SQLite::Data

#define NEROVA_ROW(Name, columns)                                                            \
    struct Name : SQLite::ASingleKeyData {                                                   \
        NEROVA_END_COLUMNS(NEROVA_ROW_FIELD_A columns)                                       \
        Name() = default;                                                                    \
        Name(NEROVA_END_COLUMNS(NEROVA_ROW_PARAMETER columns));                              \
        static constexpr auto KeyColumn = &Name::NEROVA_END_COLUMNS(NEROVA_ROW_KEY columns); \
        static const TableDescription& Description();                                        \
        static Name GetInstance() {                                                          \
            return Name();                                                                   \
        }                                                                                    \
        std::optional<std::type_index> GetKey1Type() const override;                         \
                                                                                             \
    protected:                                                                               \
        void OnSetData(const SQLite::SQLiteQuery& query) override;                           \
    };                                                                                       \
    NEROVA_DESCRIBE_ROW(Name, columns)                                                       \
    NEROVA_DEFINE_ROW(Name, columns)

// Only table_description.cpp pays for compiling the descriptions, and only row.cpp for the members.
#ifndef NEROVA_DESCRIBE_ROW
#define NEROVA_DESCRIBE_ROW(Name, columns)
#endif
#ifndef NEROVA_DEFINE_ROW
#define NEROVA_DEFINE_ROW(Name, columns)
#endif

// A pair of macros walks the columns by naming each other; the name left over at the end is pasted into nothing.
#define NEROVA_END_COLUMNS(...) NEROVA_PASTE_END(__VA_ARGS__)
#define NEROVA_PASTE_END(...) __VA_ARGS__##_END

#define NEROVA_ROW_FIELD_A(type, name, ...) \
    type name{};                            \
    NEROVA_ROW_FIELD_B
#define NEROVA_ROW_FIELD_B(type, name, ...) \
    type name{};                            \
    NEROVA_ROW_FIELD_A
#define NEROVA_ROW_FIELD_A_END
#define NEROVA_ROW_FIELD_B_END

// Every column as a parameter: the first one bare, each later one after a comma.
#define NEROVA_ROW_PARAMETER(type, name, ...) type name NEROVA_ROW_PARAMETER_A
#define NEROVA_ROW_PARAMETER_A(type, name, ...) , type name NEROVA_ROW_PARAMETER_B
#define NEROVA_ROW_PARAMETER_B(type, name, ...) , type name NEROVA_ROW_PARAMETER_A
#define NEROVA_ROW_PARAMETER_A_END
#define NEROVA_ROW_PARAMETER_B_END

// The name of the first column; the others are passed over.
#define NEROVA_ROW_KEY(type, name, ...) name NEROVA_ROW_SKIP_A
#define NEROVA_ROW_SKIP_A(...) NEROVA_ROW_SKIP_B
#define NEROVA_ROW_SKIP_B(...) NEROVA_ROW_SKIP_A
#define NEROVA_ROW_SKIP_A_END
#define NEROVA_ROW_SKIP_B_END
