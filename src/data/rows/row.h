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
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace SQLite::Data {

struct TableDescription;

// A NULL cell reads as an empty std::string; the few columns where the difference matters have this type instead.
using NullableText = std::optional<std::string>;

}  // namespace SQLite::Data

#define NEROVA_ROW(Name, columns)                                                            \
    struct Name {                                                                            \
        NEROVA_END_COLUMNS(NEROVA_ROW_FIELD_A columns)                                       \
        static constexpr auto KeyColumn = &Name::NEROVA_END_COLUMNS(NEROVA_ROW_KEY columns); \
        static const TableDescription& Description();                                        \
    };                                                                                       \
    NEROVA_DESCRIBE_ROW(Name, columns)

// Only table_description.cpp pays for compiling the descriptions.
#ifndef NEROVA_DESCRIBE_ROW
#define NEROVA_DESCRIBE_ROW(Name, columns)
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

// The name of the first column; the others are passed over.
#define NEROVA_ROW_KEY(type, name, ...) name NEROVA_ROW_SKIP_A
#define NEROVA_ROW_SKIP_A(...) NEROVA_ROW_SKIP_B
#define NEROVA_ROW_SKIP_B(...) NEROVA_ROW_SKIP_A
#define NEROVA_ROW_SKIP_A_END
#define NEROVA_ROW_SKIP_B_END
