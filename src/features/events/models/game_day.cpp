/*
 * Turns ticks into a game day's date: with refresh hour 5, 03:00 on the 2nd gives the 1st.
 */
#include "features/events/models/game_day.h"

#include "data/tables/game_rule_tables.h"

namespace Game {

DateTime GameDate(int64_t ticks, int refreshHour) {
    DateTime time(ticks);
    if (time.Hour() < refreshHour) time = time.AddHours(-refreshHour);
    return time.Date();
}

DateTime GameDate(int64_t ticks) {
    return GameDate(ticks, GameConstant(eConstantType::Contents_Refresh_Time));
}

}  // namespace Game
