#include "features/events/tables/attendance_tables.h"

namespace Game {

Ref<AttendanceDay_Data> AttendanceDay_Table::GetData(int month, int day) const {
    return FirstRecord(dataContainer, [&](const auto& reward) { return reward.Month == month && reward.Day == day; });
}

Ref<AttendanceContinuous_Data> AttendanceContinuous_Table::GetData(int month, int order) const {
    return FirstRecord(dataContainer,
                       [&](const auto& goal) { return goal.Month == month && goal.Month_Order == order; });
}

}  // namespace Game
