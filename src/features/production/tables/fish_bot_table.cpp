/*
 * Joins each bot row with the fish resource row of the same id into one record, and keys the
 * records by that id, which ETCData looks up as Fish_ID.
 */
#include "features/production/tables/fish_bot_table.h"

#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

FishBot_Data MakeFishBotData(const ETC_Bot& row) {
    FishBot_Data data;
    data.SetBotData(row);
    // A bot without a resource row still gets a record; its resourceData stays empty and its names
    // keep their defaults.
    if (const auto resource = DataManager::GetFish_Resource_Info(row.ID)) data.SetFishResourceInfo(*resource);
    return data;
}

}  // namespace

void FishBot_Data::SetBotData(const ETC_Bot& row) {
    botData = row;
    id = row.ID;
    TargetCheckDistance = row.Dummy_Check_Distance;
    // Position is level in these lists, so their order must be kept.
    TargetCheckInterval = FloatList(row.Target_Check_Interval);
    TargetChaseSpeedFactor = FloatList(row.Chase_Speeds);
    AO_Bonuses_Min = FloatList(row.AO_Bonuses_Min);
    AO_Bonuses_Max = FloatList(row.AO_Bonuses_Max);
    Logout_Havest_Times = FloatList(row.Logout_Havest_Times);
}

void FishBot_Data::SetFishResourceInfo(const Fish_Resource_Info& row) {
    resourceData = row;
    nameCode = row.Name_Code;
    resName = row.Res_Name;
    FishSchoolGroup_ID = row.FishSchoolGroup_ID;
    FishSchoolBox_ID = IntList(row.FishSchoolBox_ID);
}

void FishBotTable::Build() {
    dataContainer = BuildRecords(DataManager::GetETC_Bots(), &ETC_Bot::ID, MakeFishBotData);
}

}  // namespace Game
