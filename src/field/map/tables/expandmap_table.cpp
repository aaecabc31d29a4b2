/*
 * Copies the look shared by closed cells from its resource row into a given cell.
 */
#include "field/map/tables/expandmap_table.h"

#include "data/rows/world_rows.h"
#include "data/tables/data_manager.h"

namespace Game {
namespace {

constexpr int kClosedCellResourceID = 101;

}  // namespace

void ExpandmapTable::Build_Expand_ResourceInfo(ExpandMapAreaData& cell) {
    resDataContainer.Clear();
    for (const auto& row : DataManager::GetExpand_Resource_Infos()) {
        // If no row has this ID, the cell keeps its previous look.
        if (row.ID != kClosedCellResourceID) continue;
        cell.CopyResources(row);
        cell.Fx_IdleID = row.Fx_Idle;
    }
}

}  // namespace Game
