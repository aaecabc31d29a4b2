// What the tables of the game-data database look like, at run time: the reader fills rows by it, and the packer
// creates and checks the database by it. The descriptions themselves are written with NEROVA_ROW.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"

namespace SQLite::Data {

enum class ColumnType { Byte, Short, Int, Bool, Enum, Float, Text, NullableText };

// What a text column holds. Lists and vectors are separated by commas; an empty text is an empty list or zero.
enum class TextFormat { Plain, IntText, IntList, FloatList, TextList, Vector2, Vector3, Date };

// What a cell names; in a list, what each entry names. Zero and the empty text name nothing.
struct Reference {
    enum class Kind {
        None,
        Row,       // a row of `table`, by its `column` or, when that is empty, by its key
        TextKey,   // a localised text
        Template,  // a template in one of `folders`
        Sprite,    // a picture in the folder of the row's Path column
        Sound,     // a clip in the folder of the row's Res_Path column
    };

    Kind kind = Kind::None;
    std::string_view table;
    std::string_view column;
    std::vector<std::string_view> folders;
};

struct ColumnDescription {
    std::string_view name;
    ColumnType type = ColumnType::Int;
    TextFormat format = TextFormat::Plain;
    Reference reference;
    // The members of an Enum column.
    const Base::EnumTable* enumeration = nullptr;
    // The address of this column's field in a row of its table.
    void* (*field)(void* row) = nullptr;

    bool IsText() const { return type == ColumnType::Text || type == ColumnType::NullableText; }
};

struct TableDescription {
    std::string_view name;
    std::vector<ColumnDescription> columns;

    const ColumnDescription& Key() const { return columns.front(); }
    const ColumnDescription* FindColumn(std::string_view columnName) const;

    // Declares no primary key, so that rows are read back in the order in which they were written.
    std::string CreateText() const;
    std::string SelectText() const;
    // Takes the key as its one parameter.
    std::string SelectByKeyText() const;
};

const std::vector<const TableDescription*>& AllTables();
const TableDescription* FindTable(std::string_view name);

}  // namespace SQLite::Data
