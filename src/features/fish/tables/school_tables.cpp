/*
 * Builds the movement rows and the zones that schools use, two independent tables each keyed by
 * row id. Vectors are converted from their row form while building, so that movement code can use
 * them directly. The third table only adds a search by resource name and has no Build of its own
 * here.
 */
#include "features/fish/tables/school_tables.h"

#include "data/rows/fish_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

SchoolData MakeSchoolData(const Schooling_Info& row) {
    SchoolData data;
    // SchoolData declares its own id and nameCode, which hide those of ActorData. These two lines
    // fill the hiding ones, so code that reads the record through an ActorData reference does not
    // see them.
    data.id = row.ID;
    data.nameCode = row.Name;
    data.SchoolingBox_Size_Min = Vector3Of(row.SchoolingBox_Size_Min);
    data.SchoolingBox_Size_Max = Vector3Of(row.SchoolingBox_Size_Max);
    data.SchoolingBox_Offset = Vector3Of(row.SchoolingBox_Offset);
    data.Waypoint_Distance = row.Waypoint_Distance;
    data.Random_Position_Use = row.Random_Position_Use;
    data.Random_PositionTimer_Use = row.Random_PositionTimer_Use;
    data.Random_PositionTimer_Max = row.Random_PositionTimer_Max;
    data.Random_PositionTimer_Min = row.Random_PositionTimer_Min;
    data.Arrived_Change_Schooling = row.Arrived_Change_Schooling;
    data.Change_Schooling_Broadcast = row.Change_Schooling_Broadcast;
    data.Child_Speed_Multipler = row.Child_Speed_Multipler;
    data.Min_Speed = row.Min_Speed;
    data.Max_Speed = row.Max_Speed;
    data.Random_Speed_Range = row.Random_Speed_Range;
    data.Boost_Speed = row.Boost_Speed;
    data.Acceleration = row.Acceleration;
    data.Brake = row.Brake;
    data.Min_Damping = row.Min_Damping;
    data.Max_Damping = row.Max_Damping;
    data.Min_Animation_Speed = row.Min_Animation_Speed;
    data.Max_Animation_Speed = row.Max_Animation_Speed;
    // Damping_Factor has no assignment above, so each movement row keeps the default of 0.5.
    return data;
}

SchoolZoneData MakeSchoolZoneData(const SchoolZone_Info& row) {
    SchoolZoneData data;
    // Here the id is the one in ActorData, as SchoolZoneData declares none. The name goes into the
    // zone's own Name instead, and the base's nameCode is left unset.
    data.id = row.ID;
    data.Name = row.Name;
    data.World_Pos = Vector3Of(row.World_Pos);
    data.RoamingBox_Size = Vector3Of(row.RoamingBox_Size);
    data.RoamingBox_Offset = Vector3Of(row.RoamingBox_Offset);
    data.Condition_World_Area = row.Condition_World_Area;
    return data;
}

}  // namespace

void SchoolDataTable::Build() {
    dataContainer = BuildRecords(DataManager::GetSchooling_Infos(), &Schooling_Info::ID, MakeSchoolData);
}

void SchoolZoneTable::Build() {
    dataContainer = BuildRecords(DataManager::GetSchoolZone_Infos(), &SchoolZone_Info::ID, MakeSchoolZoneData);
}

Ref<FishSchoolZone_Data> FishSchoolZoneTable::GetDataByResname(const std::string& name) const {
    return FirstRecord(dataContainer, [&](const auto& zone) { return zone.resName == name; });
}

}  // namespace Game
