// The school of one group of fish in one zone: it moves a common waypoint buffer about its controller's roaming box and
// hands out waypoints around it.
#pragma once

#include <vector>

#include "features/fish/school/school_base.h"

namespace Game {

struct SchoolData;

class NRVW_SchoolZone : public MonoBase {
public:
    static void Describe(Type<NRVW_SchoolZone>& type) {}

    void AddFish(const Handle<SchoolBase>& fish);
    void RemoveFish(const Handle<SchoolBase>& fish);
    void SetOwner(const Handle<SchoolControllerBase>& controller);
    const Handle<SchoolControllerBase>& owner() const { return _owner; }
    // A row with the id of the present one changes nothing.
    virtual void SetSchoolData(const Ref<SchoolData>& data);
    void UpdateData();
    virtual void SetRandomWaypointPosition();
    virtual Vector3 GetRandomStartPosition() const;
    bool CheckUpdate() const { return schoolData && !childList.empty(); }

    Ref<SchoolData> schoolData;
    std::vector<Handle<SchoolBase>> childList;
    float _newDelta = 0;
    float _newDeltaFactor = 1;
    float _speedFactor = 1;
    float _targetSpeed = 0.1f;
    bool _useRandomTimer = false;
    float _randomTimer = 0;
    Vector3 _posBufferRandomValue{0};
    // Relative to the owner's position.
    Vector3 _posBuffer{0};
    Vector3 _schoolingBox{0};
    bool _useBroadcastChangeWaypoint = false;

protected:
    Handle<SchoolControllerBase> _owner;

private:
    void Update() override;
};

}  // namespace Game
