// A fish that swims with its school: it heads for a waypoint inside its zone's schooling box, turns smoothly, changes
// speed towards a target that each wander draws, and may steer around obstacles.
#pragma once

#include <functional>

#include "features/fish/school/school_base.h"

namespace Platform {
class Animator;
class AnimationPlayer;
}  // namespace Platform

namespace Game {

struct SchoolData;

class NRVW_SchoolChild : public SchoolBase {
public:
    // The layers BuildingBio, Plane and Small.
    static constexpr int kObstacleMask = (1 << 9) | (1 << 17) | (1 << 21);
    using ArrivedCallback = Action<Handle<NRVW_SchoolChild>>;

    static void Describe(Type<NRVW_SchoolChild>& type);

    // Nothing in the game turns avoidance on; the line-of-sight search for waypoints is used instead.
    static inline bool UseAvoidance = false;

    void InitFish(const Handle<NRVW_SchoolZone>& zone, const Handle<Node>& avoidNode);
    void ChangeZone(const Handle<NRVW_SchoolZone>& zone) override;
    // Keeps the zone only for its values; the fish no longer takes part in the zone's broadcasts.
    void SetCustomWaypoint(float speed, const Vector3& destination, ArrivedCallback arrived);
    void SetWaypointArrivedCallback(ArrivedCallback callback) { waypointArrived = std::move(callback); }

    void ChangeSpwaner(const Handle<SchoolControllerBase>& controller) override { Wander(); }
    Vector3 FindWayPoint() override;
    void Wander() override;
    void SetAnimationSpeed() override;
    void SetRandomPosition();

    static float ClampAngle(float angle, float min, float max);

    const Handle<NRVW_SchoolZone>& CurrentZone() const { return _curZone; }
    const Vector3& WayPoint() const { return _wayPoint; }
    float Speed() const { return _speed; }
    float TargetSpeed() const { return _targetSpeed; }
    float StuckCounter() const { return _stuckCounter; }

    int FishSchoolGroup_ID = 0;
    int FishTableID = 0;
    Handle<Node> _cacheTransform;
    Handle<Node> _model;
    bool IsAnimatorBlending = false;
    bool avoidance = false;
    Handle<Node> avoidTransform;
    float avoidAngle = 0.35f;
    float avoidDistance = 2;
    float avoidSpeed = 1000;
    float stopDistance = 3;
    float stopSpeedMultiplier = 10;
    int avoidanceMask = kObstacleMask;
    bool avoidance01 = true;
    int avoidanceMask01 = kObstacleMask;
    bool isCustomWaypoint = false;
    float angletarget = 0;
    // Called at every arrival at a waypoint of the zone.
    ArrivedCallback waypointArrived;

protected:
    bool CheckUpdate() override;
    void CheckForDistanceToWaypoint() override;
    void RotationBasedOnWaypointOrAvoidance() override;
    void ForwardMovement() override;

    Handle<NRVW_SchoolZone> _curZone;
    Vector3 _wayPoint{0};
    float _speed = 10;
    float _damping = 0;
    float _targetSpeed = 0;
    float _speedChangeTimer = 0;
    static constexpr float _speedChangeMaxTime = 1.0f;
    Handle<AnimationPlayer> _animation;
    Handle<Animator> _animator;
    float _cur_Angle = 0;
    float _cur_Z_Angle = 0;
    float _maxTurnAngle = 160;
    float _turnMultiValue = 5;
    float _stuckCounter = 0;
    float _rotateCounterR = 0;
    float _rotateCounterL = 0;
    ArrivedCallback customWaypointArrived;
    // The movement reads none of these.
    Vector3 _wayPointRandomValue{0};
    float clampAngleMin = 0;
    float clampAngleMax = 0;

private:
    const SchoolData& Row() const;
    float DeltaTime() const;
    void DrawDampingAndSpeed();
    bool IsBlocked(const Vector3& target) const;
    Routine FindClearWaypoint();
    void Avoidance(Quaternion& rotation);
};

}  // namespace Game
