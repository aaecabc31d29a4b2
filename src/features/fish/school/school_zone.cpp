/*
 * Keeps the values that a school's members share: the time step, the target speed, the box for
 * waypoints and the buffer that box is centred on. The owner has to be set before the buffer can
 * be drawn, and the update runs only with a row and at least one member. A timer or an arriving
 * fish moves the buffer, and a broadcast can then send the members to the new place.
 */
#include "features/fish/school/school_zone.h"

#include "features/fish/school/school_controller.h"
#include "features/fish/tables/school_tables.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_COMPONENT(NRVW_SchoolZone);

namespace {

Vector3 DrawInBox(const Vector3& min, const Vector3& max) {
    const float x = Random::Range(min.x, max.x);
    const float z = Random::Range(min.z, max.z);
    const float y = Random::Range(min.y, max.y);
    return {x, y, z};
}

}  // namespace

void NRVW_SchoolZone::AddFish(const Handle<SchoolBase>& fish) {
    // A fish is listed once at most, so a broadcast makes it wander once.
    if (std::ranges::find(childList, fish) == childList.end()) childList.push_back(fish);
}

void NRVW_SchoolZone::RemoveFish(const Handle<SchoolBase>& fish) {
    std::erase(childList, fish);
}

void NRVW_SchoolZone::SetOwner(const Handle<SchoolControllerBase>& controller) {
    _owner = controller;
    if (_owner) SetRandomWaypointPosition();
}

void NRVW_SchoolZone::SetSchoolData(const Ref<SchoolData>& data) {
    // A null row passes this test and clears the present one, which halts the zone's update.
    if (schoolData && data && schoolData->id == data->id) return;
    schoolData = data;
    if (schoolData) UpdateData();
}

void NRVW_SchoolZone::UpdateData() {
    _speedFactor = schoolData->Child_Speed_Multipler;
    _useRandomTimer = schoolData->Random_PositionTimer_Use;
    _useBroadcastChangeWaypoint = schoolData->Change_Schooling_Broadcast;
    if (_useRandomTimer) {
        // The deadline is an absolute time: at 100 seconds with limits of 5 and 10 it falls
        // between 105 and 110.
        _randomTimer =
            Time::Now() + Random::Range(schoolData->Random_PositionTimer_Min, schoolData->Random_PositionTimer_Max);
    }
}

void NRVW_SchoolZone::SetRandomWaypointPosition() {
    const Ref<SchoolZoneData>& zone = _owner->ZoneData();
    _posBufferRandomValue = DrawInBox(-zone->RoamingBox_Size, zone->RoamingBox_Size);
    _posBuffer = _posBufferRandomValue + zone->RoamingBox_Offset;
    // The owner may be set before the row. Then only the buffer moves, and box and speed keep
    // their values.
    if (schoolData) {
        _schoolingBox = DrawInBox(schoolData->SchoolingBox_Size_Min, schoolData->SchoolingBox_Size_Max);
        _targetSpeed = Random::Range(schoolData->Min_Speed, schoolData->Max_Speed);
    }
    // The members wander last, since they draw from the buffer, box and speed set above.
    if (!_useBroadcastChangeWaypoint) return;
    // A member's wander may not change the list, but a copy keeps the walk safe all the same.
    for (const Handle<SchoolBase>& child : std::vector(childList)) {
        if (child) child->Wander();
    }
}

Vector3 NRVW_SchoolZone::GetRandomStartPosition() const {
    const Vector3& size = _owner->ZoneData()->RoamingBox_Size;
    return _owner->GetNode()->Position() + DrawInBox(-size, size);
}

void NRVW_SchoolZone::Update() {
    if (!CheckUpdate()) return;
    _newDelta = Time::DeltaTime() * _newDeltaFactor;
    if (_useRandomTimer && Time::Now() >= _randomTimer) {
        SetRandomWaypointPosition();
        // Sets the next deadline; without it the old one would stay in the past and the buffer
        // would jump each frame.
        UpdateData();
    }
}

}  // namespace Game
