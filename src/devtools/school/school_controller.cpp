/*
 * Steers a school of fish by moving one shared target, _posBuffer, and keeps the list of fish. The
 * target is either a random point in a box around the school, moved by a delayed call that renews
 * itself, or the next of a row of markers, which sets no timer here. Each move also draws a new
 * school speed and can make the fish wander at once. Update prepares the time step for fish that
 * do not move every frame.
 */
#include "devtools/school/school_controller.h"

#include <algorithm>

#include "devtools/school/schooling_child.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr const char* kAutoMove = "AutoRandomWaypointPosition";

// Takes half the width: Around(10) draws from -10 to 10.
float Around(float half) {
    return Random::Range(-half, half);
}

}  // namespace

// Every member, the running ones too, so that a scene can start a school part-way along its markers or with its fish.
NEROVA_DESCRIBE(SchoolController,
                FIELDS(_point_Start, _wayPoint_Trs, _point_End, _reverse, _customWaypoint, NextWayPointIdx, moveReverse,
                       ReversWaypointIdx, _childTemplate, _childAmount, _groupChildToNewTransform, _groupTransform,
                       _groupName, _groupChildToSchool, _spawnSphere, _spawnSphereDepth, _spawnSphereHeight,
                       _childSpeedMultipler, _minSpeed, _maxSpeed, _boostSpeed, _speedCurveMultiplier, _minScale,
                       _maxScale, _minDamping, _maxDamping, _waypointDistance, _minAnimationSpeed, _maxAnimationSpeed,
                       _randomPositionTimerMax, _randomPositionTimerMin, _acceleration, _brake, _positionSphere,
                       _positionSphereDepth, _positionSphereHeight, _childTriggerPos, _forceChildWaypoints,
                       _autoRandomPosition, _forcedRandomDelay, _schoolSpeed, _roamers, _posBuffer, _posOffset,
                       _posBufferRandomValue, fixWaypoint, _avoidance, _avoidAngle, _avoidDistance, _avoidSpeed,
                       _stopDistance, _stopSpeedMultiplier, _avoidanceMask, _push, _pushDistance, _pushForce, _bubbles,
                       _updateDivisor, _newDelta, _updateCounter, _activeChildren),
                METHODS(AutoRandomWaypointPosition, SetRandomWaypointPosition));
NEROVA_COMPONENT(SchoolController);

void SchoolController::OnEnter() {
    _posBuffer = GetNode()->Position() + _posOffset;
    _schoolSpeed = Random::Range(1.0f, _childSpeedMultipler);
    if (_customWaypoint) {
        // Custom waypoints need at least one marker. If _autoRandomPosition is on, the call that
        // follows moves the target straight on from this one.
        _posBuffer = _wayPoint_Trs.at(0)->Position();
        AutoRandomWaypointPosition();
    } else {
        CallLater(fixWaypoint ? 0 : Random::Range(_randomPositionTimerMin, _randomPositionTimerMax),
                  Action<>(this, &SchoolController::AutoRandomWaypointPosition), kAutoMove);
    }
}

void SchoolController::AutoRandomWaypointPosition() {
    if (_autoRandomPosition) SetRandomWaypointPosition();
    // With markers nothing is scheduled, so each further step needs another call from outside.
    if (_customWaypoint) return;
    // Drops the pending call before setting the next, so a call made by hand does not start a
    // second timer chain.
    CancelDelayedCall(kAutoMove);
    CallLater(RandomWaypointTime(), Action<>(this, &SchoolController::AutoRandomWaypointPosition), kAutoMove);
}

float SchoolController::RandomWaypointTime() const {
    return fixWaypoint ? 0 : Random::Range(_randomPositionTimerMin, _randomPositionTimerMax);
}

void SchoolController::SetRandomWaypointPosition() {
    _schoolSpeed = Random::Range(1.0f, _childSpeedMultipler);
    // Separate statements, so that the draws come in this order.
    const float x = Around(_positionSphere);
    const float z = Around(_positionSphereDepth);
    const float y = Around(_positionSphereHeight);
    _posBufferRandomValue = {x, y, z};
    if (_customWaypoint) {
        _posBuffer = _wayPoint_Trs.at(NextMarker())->Position();
    } else {
        _posBuffer = GetNode()->Position() + _posBufferRandomValue;
    }
    if (!_forceChildWaypoints) return;
    // Walks a copy, because a fish that leaves or joins the school during Wander would change
    // _roamers under the loop.
    for (const Handle<schooling_01_child>& fish : std::vector(_roamers)) {
        // Each fish draws its own share of the delay, so the school does not turn in a single
        // frame.
        if (fish) fish->Wander(Random::Value() * _forcedRandomDelay);
    }
}

// Expects at least one marker. With four, the plain order after 0 is 1, 2, 3, 0; with _reverse it
// is 1, 2, 3, 2, 1, 0, 1.
int SchoolController::NextMarker() {
    const int count = static_cast<int>(_wayPoint_Trs.size());
    NextWayPointIdx += 1;
    if (!_reverse) {
        if (NextWayPointIdx >= count) NextWayPointIdx = 0;
        return NextWayPointIdx;
    }
    if (NextWayPointIdx >= count) moveReverse = true;
    if (!moveReverse) return NextWayPointIdx;
    // Mirrors the still growing index at the last marker. With four markers, 4 gives 2, 5 gives 1
    // and 6 gives 0; 7 gives -1, which ends the way back and restarts at 1.
    ReversWaypointIdx = 2 * count - 2 - NextWayPointIdx;
    if (ReversWaypointIdx >= 0) return ReversWaypointIdx;
    NextWayPointIdx = 1;
    moveReverse = false;
    ReversWaypointIdx = -1;
    // A single marker has no second one to turn back to.
    return std::min(1, count - 1);
}

void SchoolController::Update() {
    // Also keeps a divisor of 0 away from the remainder below.
    if (_updateDivisor < 2) {
        _newDelta = Time::DeltaTime();
        return;
    }
    _updateCounter = (_updateCounter + 1) % _updateDivisor;
    // Makes up for skipped frames: with a divisor of 3, a frame of 0.02 seconds gives 0.06, the
    // time that passes between two turns of a fish.
    _newDelta = Time::DeltaTime() * static_cast<float>(_updateDivisor);
}

void SchoolController::InstantiateGroup() {
    // A container that already exists, or was set in the scene, is kept, so repeated calls are
    // harmless.
    if (_groupTransform) return;
    const std::string name = _groupName.empty() ? Name() + " Fish Container" : _groupName;
    _groupTransform = Node::Create(name);
    _groupTransform->SetPosition(GetNode()->Position());
}

void SchoolController::AddFish(const Handle<schooling_01_child>& fish) {
    _roamers.push_back(fish);
}

void SchoolController::RemoveFish(const Handle<schooling_01_child>& fish) {
    // Removes the first match only and ignores a fish that is not listed. AddFish does not look
    // for duplicates, so a fish added twice needs two removals.
    const auto found = std::ranges::find(_roamers, fish);
    if (found != _roamers.end()) _roamers.erase(found);
}

void SchoolController::AddChildToParent(const Handle<Node>& child) {
    if (_groupChildToSchool) {
        child->SetParent(GetNode());
    } else if (_groupChildToNewTransform) {
        // _groupTransform has to exist by now, so InstantiateGroup comes first. If both grouping
        // flags are set, the school itself wins.
        child->SetParent(_groupTransform);
    }
}

SchoolController::Boxes SchoolController::GizmoBoxes() const {
    const Vector3 spawn{_spawnSphere, _spawnSphereHeight, _spawnSphereDepth};
    const Vector3 roaming{_positionSphere, _positionSphereHeight, _positionSphereDepth};
    // The fields are half extents, hence the doubling. The roaming box adds the spawn extent as
    // room around the target: a position half of 5 and a spawn half of 3 give a side of 16.
    return {_posBuffer, spawn * 2.0f, GetNode()->Position(), (roaming + spawn) * 2.0f};
}

void SchoolController::OnDrawGizmos() {
    const Boxes boxes = GizmoBoxes();
    Gizmos::SetColor({0, 0, 1, 1});
    Gizmos::DrawWireCube(boxes.waypointCentre, boxes.waypointSize);
    Gizmos::SetColor({0, 1, 1, 1});
    Gizmos::DrawWireCube(boxes.roamingCentre, boxes.roamingSize);
}

}  // namespace Game
