// The common ground of everything that swims in a school: a fish asks its zone for waypoints and swims to them; it
// never looks at the other fish.
#pragma once

#include "framework/core/mono_base.h"
#include "platform/core/math.h"

namespace Game {

class NRVW_SchoolZone;
class SchoolControllerBase;

class INRVW_SchoolChild {
public:
    virtual ~INRVW_SchoolChild() = default;
    virtual void Wander() = 0;
    virtual void SetAnimationSpeed() = 0;
    virtual Vector3 FindWayPoint() = 0;
    virtual void ChangeSpwaner(const Handle<SchoolControllerBase>& controller) = 0;
};

// A controller that owns school zones.
class ISchoolArea {
public:
    virtual ~ISchoolArea() = default;
};

// Runs the steps of a swimmer once a frame, while it may.
class SchoolBase : public MonoBase, public INRVW_SchoolChild {
public:
    virtual void ChangeZone(const Handle<NRVW_SchoolZone>& zone) = 0;

protected:
    virtual bool CheckUpdate() { return true; }
    virtual void CheckForDistanceToWaypoint() {}
    virtual void RotationBasedOnWaypointOrAvoidance() {}
    virtual void ForwardMovement() {}

private:
    void Update() override;
};

}  // namespace Game
