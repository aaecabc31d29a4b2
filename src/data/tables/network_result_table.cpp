/*
 * Fills the result table row by row instead of through BuildRecords, because the name of a code
 * can be absent and such a row has no key to be stored under.
 */
#include "data/tables/network_result_table.h"

#include "data/rows/rule_rows.h"
#include "data/tables/data_manager.h"

namespace Game {

void Net_NetworkResult_Table::Build() {
    makeNetResult();
}

void Net_NetworkResult_Table::makeNetResult() {
    // The map is filled in place, so the records of an earlier build have to go first.
    dataContainer.Clear();
    for (const auto& row : DataManager::GetNetworkResults()) {
        if (!row.eNetworkResult) continue;
        const Net_NetworkResult_Data data{*row.eNetworkResult, row.StringKey, row.Solution_Type};
        dataContainer.Add(data.nameCode, MakeRef<Net_NetworkResult_Data>(data));
    }
}

}  // namespace Game
