/*
 * Holds the row that describes a school zone and makes one child zone for each fish group on
 * demand, so that repeated requests for a group share one school.
 */
#include "features/fish/school/school_controller.h"

#include "features/fish/school/school_zone.h"
#include "features/fish/tables/school_tables.h"
#include "framework/core/framework.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_COMPONENT(SchoolControllerBase);
NEROVA_COMPONENT(NRVW_SchoolController);
NEROVA_COMPONENT(NRVW_SchoolControllerExploration);

void SchoolControllerBase::_OnAwake() {
    // Zones read the roaming box straight from this data, so an empty row stands in until a real
    // one is set; one set earlier is kept.
    if (!_schoolZoneData) _schoolZoneData = MakeRef<SchoolZoneData>();
}

void SchoolControllerBase::ChangeSchoolData(const Ref<SchoolZoneData>& data) {
    ZoneTableID = data->id;
    _schoolZoneData = data;
}

void SchoolControllerBase::ChangeSchoolData(int zoneID) {
    ZoneTableID = zoneID;
    const Ref<SchoolZoneTable> table = Framework::RequireTable<SchoolZoneTable>();
    _schoolZoneData = table->GetData(zoneID);
}

Handle<NRVW_SchoolZone> NRVW_SchoolController::FindSchoolZone(int schoolGroupID) const {
    return schoolZoneTable.Get(schoolGroupID);
}

Handle<NRVW_SchoolZone> NRVW_SchoolController::AddSchoolZone(int schoolGroupID) {
    if (const Handle<NRVW_SchoolZone> zone = FindSchoolZone(schoolGroupID)) return zone;
    const Handle<Node> node = Node::Create("schoolzone_" + std::to_string(schoolGroupID), GetNode());
    // The identity transform puts the zone exactly at the controller's place.
    node->SetLocalPosition(Vector3(0));
    node->SetLocalScale(Vector3(1));
    node->SetLocalRotation(Quaternion(1, 0, 0, 0));
    const Handle<NRVW_SchoolZone> zone = node->AddComponent<NRVW_SchoolZone>();
    // Setting the owner draws the zone's first buffer at once, which reads ZoneData, so the
    // controller must hold its row by now.
    zone->SetOwner(Handle<SchoolControllerBase>(this));
    schoolZoneTable.Add(schoolGroupID, zone);
    return zone;
}

}  // namespace Game
