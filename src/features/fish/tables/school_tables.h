// The zones that schools roam in, and the ways in which they move.
#pragma once

#include <string>

#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Game {

// Box sizes are half-extents; times are in seconds.
struct SchoolData : ActorData {
    // A movement row keeps its id and name apart from the base's, which stay empty.
    int id = 0;
    std::string nameCode;
    Vector3 SchoolingBox_Size_Min;
    Vector3 SchoolingBox_Size_Max;
    Vector3 SchoolingBox_Offset;
    float Waypoint_Distance = 0;
    bool Random_Position_Use = false;
    bool Random_PositionTimer_Use = false;
    float Random_PositionTimer_Max = 0;
    float Random_PositionTimer_Min = 0;
    bool Arrived_Change_Schooling = false;
    bool Change_Schooling_Broadcast = false;
    float Child_Speed_Multipler = 0;
    float Min_Speed = 0;
    float Max_Speed = 0;
    float Random_Speed_Range = 0;
    float Boost_Speed = 0;
    float Acceleration = 0;
    float Brake = 0;
    float Min_Damping = 0;
    float Max_Damping = 0;
    float Min_Animation_Speed = 0;
    float Max_Animation_Speed = 0;
    // Slows the turning of a fish that has more than a right angle to turn.
    float Damping_Factor = 0.5f;
};

class SchoolDataTable : public KeyedTable<SchoolData> {
public:
    void Build() override;
};

struct SchoolZoneData : ActorData {
    std::string Name;
    Vector3 World_Pos;
    Vector3 RoamingBox_Size;
    Vector3 RoamingBox_Offset;
    int Condition_World_Area = 0;
};

class SchoolZoneTable : public KeyedTable<SchoolZoneData> {
public:
    void Build() override;
};

struct Fish_SchoolZone_Resource_Info_Data : ActorData {};

struct FishSchoolZone_Data : Fish_SchoolZone_Resource_Info_Data {};

// The zones of the older school model. The start-up list of tables does not name it, so the game neither registers
// nor fills it, and nothing looks it up: every search in it finds nothing.
class FishSchoolZoneTable : public KeyedTable<FishSchoolZone_Data> {
public:
    Ref<FishSchoolZone_Data> GetDataByResname(const std::string& name) const;
};

}  // namespace Game
