// Stands at a school zone's place on the field and owns one school for each group of fish that swims there.
#pragma once

#include "data/tables/keyed_table.h"
#include "features/fish/school/school_base.h"
#include "framework/entity/body_contracts.h"

namespace Game {

struct SchoolData;
struct SchoolZoneData;

class SchoolControllerBase : public MonoBase, public ISchoolArea, public ISchoolController {
public:
    static void Describe(Type<SchoolControllerBase>& type) {}

    void ChangeSchoolData(const Ref<SchoolZoneData>& data);
    void ChangeSchoolData(int zoneID);
    virtual void SetRandomWaypointPosition() {}
    const Ref<SchoolZoneData>& ZoneData() const { return _schoolZoneData; }

    int ZoneTableID = 0;

protected:
    Ref<SchoolZoneData> _schoolZoneData;
    RecordMap<SchoolData> _schoolDataTable;

private:
    void _OnAwake() override;
};

class NRVW_SchoolController : public SchoolControllerBase {
public:
    static void Describe(Type<NRVW_SchoolController>& type) {}

    virtual Handle<NRVW_SchoolZone> FindSchoolZone(int schoolGroupID) const;
    // The group's school, made under the controller when it has none.
    virtual Handle<NRVW_SchoolZone> AddSchoolZone(int schoolGroupID);

    MapContainer<int, Handle<NRVW_SchoolZone>> schoolZoneTable;

protected:
    // Runs when the controller starts. The engine's own start notice is called OnStart and the base keeps it, so the
    // controller's start goes by the framework's hook name. A field controller makes its schools on demand and has
    // nothing to do then.
    void _OnStart() override {}
};

class NRVW_SchoolControllerExploration : public SchoolControllerBase {
public:
    static void Describe(Type<NRVW_SchoolControllerExploration>& type) {}
};

}  // namespace Game
