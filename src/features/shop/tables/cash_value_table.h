// What finishing a timer costs and how much of it an advert skips, by the timer's length rounded up to half hours.
#pragma once

#include "data/rows/shop_rows.h"
#include "data/tables/row_table.h"

namespace Game {

// PearlWeight is the price of a minute; the times are in minutes.
struct CashValue_Data : SQLite::Data::CashValue {};

class CashValue_Table : public RowTable<SQLite::Data::CashValue, CashValue_Data, &DataManager::GetCashValues> {};

}  // namespace Game
