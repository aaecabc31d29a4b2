#include "data/rows/row.h"

#include <utility>

#include "data/rows/database.h"

namespace SQLite {

AData::~AData() = default;

void AData::OnSetData(const SQLiteQuery& query) {}

std::optional<std::type_index> ASingleKeyData::GetKey1Type() const {
    return std::nullopt;
}

}  // namespace SQLite

namespace SQLite::Data {
namespace {

template <class Row, class Key>
std::type_index TypeOfKey(Key Row::*) {
    return typeid(Key);
}

}  // namespace
}  // namespace SQLite::Data

// clang-format off
#define NEROVA_ROW_INITIALIZER(type, name, ...) name(std::move(name)) NEROVA_ROW_INITIALIZER_A
#define NEROVA_ROW_INITIALIZER_A(type, name, ...) , name(std::move(name)) NEROVA_ROW_INITIALIZER_B
#define NEROVA_ROW_INITIALIZER_B(type, name, ...) , name(std::move(name)) NEROVA_ROW_INITIALIZER_A
#define NEROVA_ROW_INITIALIZER_A_END
#define NEROVA_ROW_INITIALIZER_B_END

// The members of every row, in place of row.h's empty default; the reading itself is ReadRow's, alike for every table.
#undef NEROVA_DEFINE_ROW
#define NEROVA_DEFINE_ROW(Name, columns)                                                          \
    Name::Name(NEROVA_END_COLUMNS(NEROVA_ROW_PARAMETER columns))                                  \
        : NEROVA_END_COLUMNS(NEROVA_ROW_INITIALIZER columns) {}                                   \
    std::optional<std::type_index> Name::GetKey1Type() const { return TypeOfKey(KeyColumn); }    \
    void Name::OnSetData(const SQLite::SQLiteQuery& query) { ReadRow(query, Description(), this); }
// clang-format on

// With the macro above in force, the row headers also define the members of their rows.
#include "data/rows/all_rows.h"
