// What the tables build with: turning rows into keyed records, and reading the values that text columns hold.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "data/tables/data_manager.h"
#include "data/tables/keyed_table.h"
#include "framework/core/object.h"
#include "platform/core/math.h"
#include "platform/text/date_time.h"

namespace Game {

// An empty text is zero or an empty list; any other text that is not of the form throws FormatError.
int IntOf(const std::string& text);
std::vector<int> IntList(const std::string& text);
std::vector<float> FloatList(const std::string& text);
std::vector<std::string> TextList(const std::string& text);
Vector2 Vector2Of(const std::string& text);
Vector3 Vector3Of(const std::string& text);

// A text that is no date gives the moment of tick 0.
DateTime DateOf(const std::string& text);

// Short keys are widened, so that every numbered table is asked with an int.
template <class Column>
using KeyOfColumn = std::conditional_t<std::is_same_v<Column, short>, int, Column>;

// One record for each row of a database table, under the value of the key column. The first row of a key stays.
template <class Row, class Column, class Make>
auto BuildRecords(const std::vector<Row>& rows, Column Row::* key, Make make) {
    using Record = std::invoke_result_t<Make, const Row&>;
    RecordMap<Record, KeyOfColumn<Column>> records;
    for (const Row& row : rows) records.Add(row.*key, MakeRef<Record>(make(row)));
    return records;
}

// The same, reading every row of the table.
template <class Row, class Column, class Make>
auto BuildRecords(Column Row::* key, Make make) {
    return BuildRecords(DataManager::GetDatas<Row>(), key, make);
}

// A record that is its row, or only holds it. Rows are no aggregates, so a record that is one takes it by assignment.
template <class Record, class Row>
Record RecordOf(const Row& row) {
    if constexpr (std::is_base_of_v<Row, Record>) {
        Record record;
        static_cast<Row&>(record) = row;
        return record;
    } else {
        return Record{row};
    }
}

// The same for records that are their row, or only hold it.
template <class Record, class Row, class Column>
auto WrapRows(const std::vector<Row>& rows, Column Row::* key) {
    return BuildRecords(rows, key, [](const Row& row) { return RecordOf<Record>(row); });
}

template <class Record, class Row, class Column>
auto WrapRows(Column Row::* key) {
    return WrapRows<Record>(DataManager::GetDatas<Row>(), key);
}

}  // namespace Game
