/*
 * Turns the cut-scene rows of the database into records keyed by ID, replacing what the table held
 * before.
 */
#include "data/tables/cinematic_table.h"

#include "data/rows/presentation_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// The id and resName are inherited from ActorData; the other three set here are CinematicData's
// own.
CinematicData MakeCinematicData(const Cinematic_Resource_Info& row) {
    CinematicData data;
    data.id = row.ID;
    data.resName = row.Res_Name;
    data.nextCinematicID = row.Next_CinematicID;
    data.reUsable = row.ReUsable;
    data.skipable = row.Skipable;
    return data;
}

}  // namespace

void CinematicTable::Build() {
    dataContainer =
        BuildRecords(DataManager::GetCinematic_Resource_Infos(), &Cinematic_Resource_Info::ID, MakeCinematicData);
}

}  // namespace Game
