/*
 * Builds the buff table by handing WrapRows the ID column as key.
 */
#include "data/tables/buff_table.h"

#include "data/tables/table_building.h"

namespace Game {

void BuffTable::Build() {
    dataContainer = WrapRows<BuffData>(&SQLite::Data::Buff::ID);
}

}  // namespace Game
