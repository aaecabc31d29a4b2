// The rewards for showing up: one for each day of the year, and those for several days in a row.
#pragma once

#include "data/rows/event_rows.h"
#include "data/tables/row_table.h"

namespace Game {

// The record is its row, so the designers' Memo comes along with it; nothing reads it.
struct AttendanceDay_Data : SQLite::Data::Attendance_Day {};

class AttendanceDay_Table : public RowTable<SQLite::Data::Attendance_Day, AttendanceDay_Data> {
public:
    void Build() override;
    using KeyedTable::GetData;
    Ref<AttendanceDay_Data> GetData(int month, int day) const;
};

struct AttendanceContinuous_Data : SQLite::Data::Attendance_Continuous {};

class AttendanceContinuous_Table : public RowTable<SQLite::Data::Attendance_Continuous, AttendanceContinuous_Data> {
public:
    void Build() override;
    using KeyedTable::GetData;
    // The goals of a month are numbered from 1.
    Ref<AttendanceContinuous_Data> GetData(int month, int order) const;
};

}  // namespace Game
