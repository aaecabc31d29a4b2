/*
 * Fills two reward tables from their database rows, keyed by row id, and finds a reward by its
 * place in the calendar instead. Those lookups scan the records, since the key says nothing of
 * month or day.
 */
#include "features/events/tables/attendance_tables.h"

namespace Game {
namespace {

// The first row of an id stays.
template <class Record, class Row>
RecordMap<Record> RecordsOf(const std::vector<Row>& rows) {
    RecordMap<Record> records;
    for (const Row& row : rows) records.Add(row.ID, MakeRef<Record>(RecordOf<Record>(row)));
    return records;
}

}  // namespace

void AttendanceDay_Table::Build() {
    dataContainer = RecordsOf<AttendanceDay_Data>(DataManager::GetAttendance_Days());
}

void AttendanceContinuous_Table::Build() {
    dataContainer = RecordsOf<AttendanceContinuous_Data>(DataManager::GetAttendance_Continuouss());
}

Ref<AttendanceDay_Data> AttendanceDay_Table::GetData(int month, int day) const {
    return FirstRecord(dataContainer, [&](const auto& reward) { return reward.Month == month && reward.Day == day; });
}

// Both numbers must match, as the same order number can occur in several months.
Ref<AttendanceContinuous_Data> AttendanceContinuous_Table::GetData(int month, int order) const {
    return FirstRecord(dataContainer,
                       [&](const auto& goal) { return goal.Month == month && goal.Month_Order == order; });
}

}  // namespace Game
