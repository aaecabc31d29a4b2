/*
 * Turns the feed and beacon rows into records, each table keyed by the row's own id. The copies
 * are plain, field by field, with no conversion or range check, so the records hold the values
 * just as the data gives them.
 */
#include "features/fish/tables/lure_tables.h"

#include "data/rows/fish_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

Feed_Data MakeFeedData(const Feed_Resource_Info& row) {
    Feed_Data data;
    data.id = row.ID;
    data.nameCode = row.Name_Code;
    data.resName = row.Res_Name;
    data.positionDefineId = row.Position_DefineID;
    data.feedDuration = row.Feed_Duration;
    data.pingDistance = row.Ping_Distance;
    data.pingGap = row.Ping_Gap;
    data.bornDistance = row.Born_Distance;
    data.affectCount = row.Affect_Count;
    return data;
}

// Unlike a feed, a beacon gets no positionDefineId from its row, so that field of the base keeps
// its default.
Beacon_Data MakeBeaconData(const Beacon_Resource_Info& row) {
    Beacon_Data data;
    data.id = row.ID;
    data.nameCode = row.Name_Code;
    data.resName = row.Res_Name;
    data.BeaconType = row.Beacon_Type;
    data.pingDistance = row.pingDistance;
    data.pingTime = row.pingTime;
    data.pingGap = row.pingGap;
    data.affectDistance = row.affectDistance;
    data.bornDistance = row.bornDistance;
    data.affectCount = row.affectCount;
    return data;
}

}  // namespace

void FeedTable::Build() {
    dataContainer = BuildRecords(DataManager::GetFeed_Resource_Infos(), &Feed_Resource_Info::ID, MakeFeedData);
}

void BeaconTable::Build() {
    dataContainer = BuildRecords(DataManager::GetBeacon_Resource_Infos(), &Beacon_Resource_Info::ID, MakeBeaconData);
}

}  // namespace Game
