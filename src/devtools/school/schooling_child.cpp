/*
 * Moves a fish through three steps in a fixed order: check for arrival, turn towards the waypoint,
 * then swim forward along the new heading. Arrival starts a leg in Wander, which draws damping and
 * target speed at once but leaves the waypoint to a delayed call. The zone supplies the ranges,
 * the target offset and the time step _newDelta, so _curSpawner must be set before a leg is
 * started.
 */
#include "devtools/school/schooling_child.h"

#include <cmath>

#include "devtools/school/school_zone_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// Limits the visible bank in degrees, while the angle sent to the animator may reach maxTurnAngle.
constexpr float kMostRoll = 60;
// The arrival radius grows by this share of the waypoint distance per second.
constexpr float kStuckGrowth = 0.25f;

}  // namespace

NEROVA_DESCRIBE(schooling_01_child,
                FIELDS(_curSpawner, _originSpawner, _speedBooster, _speed, _updateSeed, needCurrentPosition,
                       IsLocalTransform, animator, maxTurnAngle, turnMultiValue),
                METHODS(SetRandomWaypoint));
NEROVA_COMPONENT(schooling_01_child);

void schooling_01_child::Wander(float delay) {
    const SchoolZoneController& zone = *_curSpawner;
    _damping = Random::Range(zone._minDamping, zone._maxDamping) * _speedBooster;
    const float speed = Random::Range(zone._minSpeed, zone._maxSpeed);
    const float curvePoint = Random::Value();
    // A drawn speed of 8, a flat curve of 1, a school speed of 1.5 and a booster of 1 give a
    // target of 12.
    _targetSpeed = speed * zone._speedCurveMultiplier.Evaluate(curvePoint) * zone._schoolSpeed * _speedBooster;
    // Unnamed, so that several pending legs each run.
    CallLater(delay, Action<>(this, &schooling_01_child::SetRandomWaypoint));
}

void schooling_01_child::SetRandomWaypoint() {
    // Restarts the speed blend, which ForwardMovement ends once tParam reaches 1. With
    // needCurrentPosition set, the fish keeps its old waypoint but still changes speed.
    tParam = 0;
    if (!needCurrentPosition) findWaypoint();
}

void schooling_01_child::findWaypoint() {
    const SchoolZoneController& zone = *_curSpawner;
    const float x = Random::Range(-zone._spawnSphere, zone._spawnSphere);
    const float z = Random::Range(-zone._spawnSphereDepth, zone._spawnSphereDepth);
    const float y = Random::Range(-zone._spawnSphereHeight, zone._spawnSphereHeight);
    // Stored relative to the zone's node; WayPoint adds the node's position on each call.
    _wayPointRandomValue = Vector3(x, y, z) + zone._posBufferRandomValue;
}

void schooling_01_child::ChangeSpawner(const Handle<SchoolZoneController>& zone) {
    _curSpawner = zone;
    _originSpawner = zone;
    // Must come after the zone is set, as Wander reads its ranges from it.
    Wander(0);
}

void schooling_01_child::SetSpawnerRandomStartPos() {
    GetNode()->SetPosition(_curSpawner->GetRandomStartPos());
}

Vector3 schooling_01_child::WayPoint() const {
    return _wayPointRandomValue + _curSpawner->GetNode()->Position();
}

void schooling_01_child::Update() {
    if (!_curSpawner) return;
    if (!_cacheTransform) _cacheTransform = GetNode();
    // In a divided zone the fish moves only on frames whose counter equals its seed, so the seed
    // has to be a value the counter takes.
    if (_curSpawner->_updateDivisor >= 2 && _curSpawner->_updateCounter != _updateSeed) return;
    CheckForDistanceToWaypoint();
    RotationBasedOnWaypointOrAvoidance();
    ForwardMovement();
}

void schooling_01_child::CheckForDistanceToWaypoint() {
    const SchoolZoneController& zone = *_curSpawner;
    if (glm::distance(_cacheTransform->Position(), WayPoint()) < zone._waypointDistance + _stuckCounter) {
        Wander(0);
        _stuckCounter = 0;
        CheckIfThisShouldTriggerNewFlockWaypoint();
    } else {
        // Widens the arrival radius until even a circling fish counts as arrived: with a waypoint
        // distance of 1, it grows from 1 to 2 in four seconds.
        _stuckCounter += zone._newDelta * zone._waypointDistance * kStuckGrowth;
    }
}

void schooling_01_child::CheckIfThisShouldTriggerNewFlockWaypoint() {
    // One fish's arrival moves the target of the whole school here, and through the zone's
    // override may also notify its listeners.
    if (_curSpawner->_childTriggerPos) _curSpawner->SetRandomWaypointPosition();
}

float schooling_01_child::Turn() const {
    return _curSpawner->_newDelta * _damping * _speedBooster;
}

bool schooling_01_child::HasAnimatorParameters() const {
    return animator && !animator->Parameters().empty();
}

void schooling_01_child::RotationBasedOnWaypointOrAvoidance() {
    const float t = Turn();
    const Vector3 direction = WayPoint() - _cacheTransform->Position();
    Quaternion target = LookRotation(direction, kUp);
    float angle = SignedAngle(direction, _cacheTransform->Forward(), kUp);
    angle = Clamp(angle, -maxTurnAngle, maxTurnAngle);
    const float roll = Clamp(angle, -kMostRoll, kMostRoll);
    cur_Angle = Lerp(cur_Angle, roll, t);
    // Sharper turns blend faster: an angle of 80 out of 160, a multiplier of 5 and t of 0.03 give
    // a factor of 0.075.
    cur_Z_Angle = Lerp(cur_Z_Angle, angle, turnMultiValue * (std::abs(angle) / maxTurnAngle) * t);
    const Vector3 targetAngles = ToEuler(target);
    // Keeps the pitch and yaw that face the waypoint and replaces the roll with the eased bank.
    target = Euler(targetAngles.x, targetAngles.y, cur_Angle);

    if (IsLocalTransform) {
        _cacheTransform->SetLocalRotation(Slerp(_cacheTransform->LocalRotation(), target, t));
    } else {
        _cacheTransform->SetRotation(Slerp(_cacheTransform->Rotation(), target, t));
    }
    // Keeps the roll within -180..180, as the bank is read from it.
    float z = _cacheTransform->LocalEulerAngles().z;
    // A roll read as 350 becomes -10.
    if (z > 180) z -= 360;
    const Vector3 world = _cacheTransform->EulerAngles();
    const Quaternion folded = Euler(world.x, world.y, z);
    if (IsLocalTransform) {
        _cacheTransform->SetLocalRotation(folded);
    } else {
        _cacheTransform->SetRotation(folded);
    }
    if (HasAnimatorParameters()) animator->SetFloat("Blend", cur_Z_Angle);
}

void schooling_01_child::ForwardMovement() {
    const SchoolZoneController& zone = *_curSpawner;
    const Vector3 step = _cacheTransform->Forward() * _speed * zone._newDelta * _speedBooster;
    if (IsLocalTransform) {
        _cacheTransform->SetLocalPosition(_cacheTransform->LocalPosition() + step);
    } else {
        _cacheTransform->SetPosition(_cacheTransform->Position() + step);
    }
    if (tParam >= 1) return;
    // Slowing down uses the acceleration rate, and speeding up the brake rate.
    tParam += zone._newDelta * (_speed > _targetSpeed ? zone._acceleration : zone._brake);
    // Each blend starts from the speed already reached while tParam keeps growing, so the gap
    // closes well before tParam gets to 1.
    _speed = Lerp(_speed, _targetSpeed, tParam);
    if (HasAnimatorParameters()) {
        // Speed 8 in a range of 6 to 10 gives 0.5. Slower than the minimum gives 0, but a boosted
        // 12 gives 1.5, as there is no upper limit.
        animator->SetFloat("Speed", std::max((_speed - zone._minSpeed) / (zone._maxSpeed - zone._minSpeed), 0.0f));
    }
}

}  // namespace Game
