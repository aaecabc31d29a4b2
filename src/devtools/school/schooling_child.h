// A fish of the schooling test scene, without the game's entities. It swims towards a waypoint of its own inside the
// box around its zone's target, banks into its turns, blends its speed towards a cruising speed of the leg, and starts
// a new leg whenever it arrives or has been stuck long enough.
#pragma once

#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace Game {

using namespace Platform;

class SchoolZoneController;

class schooling_01_child : public Component {
public:
    static void Describe(Type<schooling_01_child>& type);

    // Starts a new leg now; its waypoint is drawn after `delay` seconds.
    void Wander(float delay);
    void SetRandomWaypoint();
    void ChangeSpawner(const Handle<SchoolZoneController>& zone);
    void SetSpawnerRandomStartPos();
    // The waypoint moves with the zone.
    Vector3 WayPoint() const;

    void CheckForDistanceToWaypoint();
    void RotationBasedOnWaypointOrAvoidance();
    void ForwardMovement();
    void CheckIfThisShouldTriggerNewFlockWaypoint();
    void findWaypoint();

    Handle<SchoolZoneController> _curSpawner;
    Handle<SchoolZoneController> _originSpawner;
    Vector3 _wayPointRandomValue{0};
    float _speedBooster = 1;
    float _speed = 10;
    float _stuckCounter = 0;
    float _damping = 0;
    float _targetSpeed = 0;
    float tParam = 0;
    int _updateSeed = -1;
    Handle<Node> _cacheTransform;
    bool needCurrentPosition = false;
    bool IsLocalTransform = false;
    Handle<Animator> animator;
    float cur_Angle = 0;
    float cur_Z_Angle = 0;
    float maxTurnAngle = 160;
    float turnMultiValue = 5;

private:
    void Update() override;
    bool HasAnimatorParameters() const;
    // The rotation blend factor of this frame.
    float Turn() const;
};

}  // namespace Game
