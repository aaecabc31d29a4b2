/*
 * Moves one fish toward a waypoint, step by step. Update checks the distance to the waypoint
 * first, which may lead to a new one, then turns the fish, pushes it along its forward axis and
 * sets its animation rate. The steps take their time step and tuning values from the zone and its
 * row, so Update does nothing until both are there. A wander redraws damping and target speed, and
 * the forward step eases the actual speed toward that target. Waypoints come from the zone's
 * schooling box, where a routine may search over several frames for one in plain sight, or from a
 * caller that sends the fish to a point of its own.
 */
#include "features/fish/school/school_child.h"

#include <bit>
#include <cstdint>

#include "features/fish/school/school_controller.h"
#include "features/fish/school/school_zone.h"
#include "features/fish/tables/school_tables.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/scene/world_place.h"

namespace Game {

namespace {

constexpr float kRightAngle = 90;
constexpr float kLeanLimit = 60;
constexpr float kSightMinAngle = 2;
constexpr float kSightMaxAngle = 15;
constexpr float kStuckGrowth = 0.25f;
constexpr float kRotateStep = 0.1f;
constexpr float kRotateLimit = 1.5f;
constexpr std::string_view kFindClearWaypoint = "FindClearWaypoint";

// Equal values need not be the same bits: zeros of either sign are equal.
bool HaveTheSameBits(const Quaternion& a, const Quaternion& b) {
    for (int part = 0; part < 4; ++part) {
        if (std::bit_cast<uint32_t>(a[part]) != std::bit_cast<uint32_t>(b[part])) return false;
    }
    return true;
}

// The extents are half sizes around zero: an x of 4 draws from -4 to 4, a span of 8.
Vector3 DrawInBox(const Vector3& halfExtents) {
    // The axes are drawn in the order x, z, y.
    const float x = Random::Range(-halfExtents.x, halfExtents.x);
    const float z = Random::Range(-halfExtents.z, halfExtents.z);
    const float y = Random::Range(-halfExtents.y, halfExtents.y);
    return {x, y, z};
}

}  // namespace

void SchoolBase::Update() {
    if (!CheckUpdate()) return;
    // The distance check goes first so that a waypoint it replaces at once is the one this frame's
    // turn aims at. The move comes after the turn because it follows the new forward axis.
    CheckForDistanceToWaypoint();
    RotationBasedOnWaypointOrAvoidance();
    ForwardMovement();
    SetAnimationSpeed();
}

NEROVA_DESCRIBE(NRVW_SchoolChild, FIELDS(avoidAngle, avoidDistance, avoidSpeed, stopDistance, stopSpeedMultiplier));
NEROVA_COMPONENT(NRVW_SchoolChild);

// At most one full turn is added or taken off before the clamp: 370 becomes 10, but 800 becomes
// 440 and then ends at max or wherever the limits put it.
float NRVW_SchoolChild::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

// Needs a zone that holds a row. CheckUpdate ensures this for the frame steps; InitFish,
// ChangeZone and Wander leave it to their callers.
const SchoolData& NRVW_SchoolChild::Row() const {
    return *_curZone->schoolData;
}

// The step is stored by the zone's own update, so it keeps its last value in frames when the zone
// skips that update.
float NRVW_SchoolChild::DeltaTime() const {
    return _curZone->_newDelta;
}

bool NRVW_SchoolChild::CheckUpdate() {
    // A zone that has no movement row yet has no values to swim by.
    return GetNode()->IsActiveInHierarchy() && _model && _curZone && _curZone->schoolData;
}

// The zone must already have its row, because damping and speed are drawn from it here. A clip
// player takes precedence: the Animator is looked up only when there is none.
void NRVW_SchoolChild::InitFish(const Handle<NRVW_SchoolZone>& zone, const Handle<Node>& avoidNode) {
    _animation = GetComponent<AnimationPlayer>();
    if (!_animation) {
        _animator = GetComponent<Animator>();
        // Without a parameter named Blend, the later writes of both Blend and Speed are skipped.
        if (_animator) IsAnimatorBlending = std::ranges::count(_animator->Parameters(), "Blend") > 0;
    }
    avoidTransform = avoidNode ? avoidNode : GetNode();
    isCustomWaypoint = false;
    customWaypointArrived = nullptr;
    _curZone = zone;
    zone->AddFish(Handle<SchoolBase>(this));
    DrawDampingAndSpeed();
    // Set without a sight test, so the fish has a goal even if the search below does not start or
    // takes several frames.
    _wayPoint = FindWayPoint();
    if (avoidance01 && GetNode()->IsActiveSelf()) StartRoutine(FindClearWaypoint(), kFindClearWaypoint);
    // Starting at the target spares the fish an easing from the field's default speed.
    _speed = _targetSpeed;
}

// The wander comes last because it draws damping, speed and waypoint from _curZone, which must be
// the new zone by then and must have a row.
void NRVW_SchoolChild::ChangeZone(const Handle<NRVW_SchoolZone>& zone) {
    if (_curZone) _curZone->RemoveFish(Handle<SchoolBase>(this));
    _curZone = zone;
    zone->AddFish(Handle<SchoolBase>(this));
    Wander();
}

void NRVW_SchoolChild::SetCustomWaypoint(float speed, const Vector3& destination, ArrivedCallback arrived) {
    // A search for a clear waypoint of the zone that is still going on would replace the destination once it finds one.
    StopRoutine(kFindClearWaypoint);
    isCustomWaypoint = true;
    if (_curZone) _curZone->RemoveFish(Handle<SchoolBase>(this));
    _wayPoint = destination;
    customWaypointArrived = std::move(arrived);
    _targetSpeed = speed;
}

// The result is in world space, built from three parts. With the controller at x 100, a buffer of
// 10 and a half extent of 3, x falls between 107 and 113.
Vector3 NRVW_SchoolChild::FindWayPoint() {
    const Vector3 offset = DrawInBox(_curZone->_schoolingBox);
    return offset + _curZone->_posBuffer + _curZone->owner()->GetNode()->Position();
}

void NRVW_SchoolChild::DrawDampingAndSpeed() {
    const SchoolData& row = Row();
    // Reopens the easing in ForwardMovement, which ignores a new target while the timer stands at
    // its maximum.
    _speedChangeTimer = 0;
    _damping = Random::Range(row.Min_Damping, row.Max_Damping) * row.Boost_Speed;
    const float spread = Random::Range(-row.Random_Speed_Range, row.Random_Speed_Range);
    // The limits apply before the factors, so the result may lie above Max_Speed. A zone speed of
    // 4 with a spread of 1.5 and a maximum of 5 is cut to 5, and a speed factor of 2 then makes it
    // 10.
    _targetSpeed =
        Clamp(_curZone->_targetSpeed + spread, row.Min_Speed, row.Max_Speed) * _curZone->_speedFactor * row.Boost_Speed;
}

void NRVW_SchoolChild::Wander() {
    DrawDampingAndSpeed();
    // An inactive fish gets its new damping and speed but keeps its old waypoint, and no routine
    // is started on it.
    if (!GetNode()->IsActiveInHierarchy()) return;
    if (avoidance01) {
        // One search at a time: an earlier one would go on drawing and could later overwrite the waypoint found here.
        StopRoutine(kFindClearWaypoint);
        StartRoutine(FindClearWaypoint(), kFindClearWaypoint);
    } else {
        _wayPoint = FindWayPoint();
    }
}

// Mostly cast right after the fish has turned and before it moves on, when its matrix would be made for nothing.
bool NRVW_SchoolChild::IsBlocked(const Vector3& target) const {
    const Vector3 from = PlaceInWorld(*avoidTransform);
    const float distance = Distance(from, target);
    // A target at the start point gives no direction and would divide by zero; it counts as clear.
    if (distance <= 0) return false;
    return Physics::AnyHit(Ray{from, (target - from) / distance}, distance, avoidanceMask01);
}

// Tries one candidate per frame, which spreads the casts out, and leaves the old waypoint in force
// until a clear one turns up. The number of tries has no limit; StopRoutine ends a search that
// finds nothing.
Routine NRVW_SchoolChild::FindClearWaypoint() {
    while (true) {
        const Vector3 candidate = FindWayPoint();
        if (!IsBlocked(candidate)) {
            _wayPoint = candidate;
            co_return;
        }
        co_await EndOfFrame();
    }
}

// Draws from the controller's roaming box, not from the schooling box, so it needs the zone's
// owner but no movement row.
void NRVW_SchoolChild::SetRandomPosition() {
    const Handle<SchoolControllerBase>& controller = _curZone->owner();
    GetNode()->SetPosition(controller->GetNode()->Position() + DrawInBox(controller->ZoneData()->RoamingBox_Size));
}

void NRVW_SchoolChild::CheckForDistanceToWaypoint() {
    const SchoolData& row = Row();
    const float distance = Distance(_cacheTransform->Position(), _wayPoint);
    // The arrival radius widens while the fish is under way, so one that circles a point it cannot
    // reach arrives in the end. With a Waypoint_Distance of 2 it grows by 0.5 per second and has
    // doubled to 4 after four seconds.
    if (distance >= row.Waypoint_Distance + _stuckCounter) {
        _stuckCounter += DeltaTime() * row.Waypoint_Distance * kStuckGrowth;
        return;
    }
    if (isCustomWaypoint) {
        // The fish circles the point from now on; the callback is for the first arrival only.
        const ArrivedCallback arrived = std::exchange(customWaypointArrived, nullptr);
        arrived(Handle<NRVW_SchoolChild>(this));
        return;
    }
    // The order matters: the zone's buffer moves first, then the callback may put the fish into
    // another zone, and the wander draws from whichever zone holds it after that.
    if (row.Arrived_Change_Schooling) _curZone->SetRandomWaypointPosition();
    waypointArrived(Handle<NRVW_SchoolChild>(this));
    Wander();
    _stuckCounter = 0;
}

void NRVW_SchoolChild::RotationBasedOnWaypointOrAvoidance() {
    const SchoolData& row = Row();
    const float dt = DeltaTime();
    // The two modes exclude each other: one steers by rays around the fish, the other tests the
    // line of sight to the waypoint.
    avoidance = UseAvoidance;
    avoidance01 = !UseAvoidance;

    const Vector3 toWaypoint = _wayPoint - _cacheTransform->Position();
    // A fish exactly on its waypoint has no direction to look along, so the identity rotation
    // stands in.
    Quaternion target = SqrMagnitude(toWaypoint) > 0 ? LookRotation(toWaypoint, kUp) : Quaternion(1, 0, 0, 0);
    if (avoidance) Avoidance(target);

    const Quaternion current = _cacheTransform->Rotation();
    angletarget = Angle(current, target);
    const float factor = angletarget > kRightAngle ? row.Damping_Factor : 1.0f;
    // Turns by a fraction of the remaining angle: a step of 0.02 with a damping of 2 and a boost
    // of 1 covers 4 percent of it. _damping already contains the boost, so a boost of 2 makes the
    // turn four times as fast.
    _cacheTransform->SetRotation(Slerp(current, target, Clamp01(dt * _damping * row.Boost_Speed * factor)));

    // The sight is tested only while the fish is nearly on course, between 2 and 15 degrees off
    // before this turn. The replacement is not tested here; a later frame within that band can
    // reject it in turn.
    if (avoidance01 && angletarget > kSightMinAngle && angletarget < kSightMaxAngle && IsBlocked(_wayPoint)) {
        _wayPoint = FindWayPoint();
    }

    // Under parents that do not turn, the local and the world rotation are the same bits, and one conversion serves
    // both; a zero of the other sign could convert to another angle.
    const Quaternion local = _cacheTransform->LocalRotation();
    const Quaternion world = _cacheTransform->Rotation();
    const Vector3 angles = ToEuler(world);
    float roll = HaveTheSameBits(local, world) ? angles.z : ToEuler(local).z;
    // Brings the roll to the short way round: 350 becomes -10 and 200 becomes -160.
    roll = Repeat(roll, 360);
    if (roll > 180) roll -= 360;
    _cacheTransform->SetEulerAngles({angles.x, angles.y, roll});

    if (!IsAnimatorBlending) return;
    const Vector3 forward = _cacheTransform->Forward();
    const float turn = SignedAngle(toWaypoint, forward, kUp);
    const float wide = Clamp(turn, -_maxTurnAngle, _maxTurnAngle);
    const float lean = Clamp(wide, -kLeanLimit, kLeanLimit);
    const float rate = dt * _damping * row.Boost_Speed;
    _cur_Angle = Lerp(_cur_Angle, lean, rate);
    // The sharper the turn, the faster the blend follows. With the defaults, 80 degrees gives 5 *
    // 0.5, or 2.5 times the plain rate, and 160 degrees gives 5 times.
    _cur_Z_Angle = Lerp(_cur_Z_Angle, wide, _turnMultiValue * (std::abs(wide) / _maxTurnAngle) * rate);
    _animator->SetFloat("Blend", _cur_Z_Angle);
}

// Replaces the rotation only when a ray hits; otherwise the heading to the waypoint stands. The
// corrections for below and above add up in euler and carry over into the front or side case, of
// which the first to hit ends the method.
void NRVW_SchoolChild::Avoidance(Quaternion& rotation) {
    const float dt = DeltaTime();
    Vector3 euler = avoidTransform->EulerAngles();
    const Vector3 forward = avoidTransform->Forward();
    const Vector3 right = avoidTransform->Right();
    const float boost = _speed + 1;
    const auto cast = [&](const Vector3& direction, float length) {
        return Physics::Raycast(Ray{avoidTransform->Position(), Normalized(direction)}, length, avoidanceMask);
    };
    // Grows from 0 at the ray's end to 1 at contact: a hit at 0.75 on a ray of 3 gives 0.75.
    const auto share = [&](const RaycastHit& hit, float length) { return (length - hit.distance) / length; };

    if (const auto hit = cast(-kUp + forward * 0.1f, avoidDistance)) {
        euler.x -= avoidSpeed * share(*hit, avoidDistance) * dt * boost;
        rotation = Euler(euler);
    }
    if (const auto hit = cast(kUp + forward * 0.1f, avoidDistance)) {
        euler.x += avoidSpeed * share(*hit, avoidDistance) * dt * boost;
        rotation = Euler(euler);
    }
    if (const auto hit = cast(forward + right * Random::Range(-0.2f, 0.2f), stopDistance)) {
        const float k = share(*hit, stopDistance);
        rotation = Euler(euler.x, euler.y - avoidSpeed * k * dt * (_targetSpeed + 3), euler.z);
        _speed -= k * dt * stopSpeedMultiplier * _speed;
        // In a long frame the braking could take off more than the whole speed; the floor keeps
        // the fish moving forward.
        _speed = std::max(_speed, 0.01f);
        return;
    }
    if (const auto hit = cast(forward + right * (avoidAngle + _rotateCounterL), avoidDistance)) {
        const float k = share(*hit, avoidDistance);
        // Each frame of contact swings the next ray wider and strengthens the turn, until the
        // counter is held at 1.5. Clearing the other side's counter makes that side start narrow
        // again.
        _rotateCounterL += kRotateStep;
        rotation = Euler(euler.x, euler.y - k * avoidSpeed * dt * _rotateCounterL * boost, euler.z);
        _rotateCounterL = std::min(_rotateCounterL, kRotateLimit);
        _rotateCounterR = 0;
        return;
    }
    if (const auto hit = cast(forward - right * (avoidAngle + _rotateCounterR), avoidDistance)) {
        const float k = share(*hit, avoidDistance);
        if (hit->point.y < avoidTransform->Position().y) {
            euler.y -= k * avoidSpeed * dt * boost;
        } else {
            euler.x += k * avoidSpeed * dt * boost;
        }
        _rotateCounterR += kRotateStep;
        rotation = Euler(euler.x, euler.y + k * avoidSpeed * dt * _rotateCounterR * boost, euler.z);
        _rotateCounterR = std::min(_rotateCounterR, kRotateLimit);
        _rotateCounterL = 0;
        return;
    }
    _rotateCounterL = 0;
    _rotateCounterR = 0;
}

void NRVW_SchoolChild::ForwardMovement() {
    const SchoolData& row = Row();
    const float dt = DeltaTime();
    // Turned a moment ago; its matrix is made once the fish has moved.
    _cacheTransform->SetPosition(PlaceInWorld(*_cacheTransform) +
                                 _cacheTransform->Forward() * (_speed * dt * row.Boost_Speed));
    if (_speedChangeTimer >= _speedChangeMaxTime) return;
    // Slowing down goes at the rate of Acceleration, speeding up at that of Brake.
    _speedChangeTimer += dt * (_speed > _targetSpeed ? row.Acceleration : row.Brake);
    // The timer is the blend fraction and works on the current speed, not on the one the easing
    // began with: at 0.25, a speed of 2 with a target of 6 becomes 3.
    _speed = Lerp(_speed, _targetSpeed, _speedChangeTimer);
    if (IsAnimatorBlending) {
        // Gives 0 at Min_Speed and 0.5 halfway to Max_Speed. Only the lower end is held, so a
        // boosted speed can pass 1.
        _animator->SetFloat("Speed", std::max((_speed - row.Min_Speed) / (row.Max_Speed - row.Min_Speed), 0.0f));
    }
}

// The rate is redrawn on each call and scales with the current speed; the added 0.1 keeps a very
// slow fish from freezing in its pose.
void NRVW_SchoolChild::SetAnimationSpeed() {
    const SchoolData& row = Row();
    const auto draw = [&] {
        return Random::Range(row.Min_Animation_Speed, row.Max_Animation_Speed) * _curZone->_speedFactor * _speed + 0.1f;
    };
    if (_animation) {
        // The clip player keeps one speed for all its clips: the draw is that of the clip that plays.
        _animation->speed = draw();
    } else if (_animator) {
        _animator->speed = draw();
    }
}

}  // namespace Game
