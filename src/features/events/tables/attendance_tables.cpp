#include "features/events/tables/attendance_tables.h"

#include "data/tables/table_building.h"

namespace Game {

void AttendanceDay_Table::Build() {
    dataContainer = WrapRows<AttendanceDay_Data>(&SQLite::Data::Attendance_Day::ID);
}

Ref<AttendanceDay_Data> AttendanceDay_Table::GetData(int month, int day) const {
    return FirstRecord(dataContainer, [&](const auto& reward) { return reward.Month == month && reward.Day == day; });
}

void AttendanceContinuous_Table::Build() {
    dataContainer = WrapRows<AttendanceContinuous_Data>(&SQLite::Data::Attendance_Continuous::ID);
}

Ref<AttendanceContinuous_Data> AttendanceContinuous_Table::GetData(int month, int order) const {
    return FirstRecord(dataContainer,
                       [&](const auto& goal) { return goal.Month == month && goal.Month_Order == order; });
}

}  // namespace Game
