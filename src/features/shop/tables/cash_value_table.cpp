/*
 * Fills the table with one wrapped record per row, keyed by TotalTime.
 */
#include "features/shop/tables/cash_value_table.h"

#include "data/tables/table_building.h"

namespace Game {

void CashValue_Table::Build() {
    dataContainer = WrapRows<CashValue_Data>(&SQLite::Data::CashValue::TotalTime);
}

}  // namespace Game
