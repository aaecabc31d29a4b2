#include "devtools/school/school_controller.h"

#include <algorithm>

#include "devtools/school/schooling_child.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr const char* kAutoMove = "AutoRandomWaypointPosition";

float Around(float half) {
    return Random::Range(-half, half);
}

}  // namespace

void SchoolController::Describe(Type<SchoolController>& type) {
    type.Field("_point_Start", &SchoolController::_point_Start)
        .Field("_wayPoint_Trs", &SchoolController::_wayPoint_Trs)
        .Field("_point_End", &SchoolController::_point_End)
        .Field("_reverse", &SchoolController::_reverse)
        .Field("_customWaypoint", &SchoolController::_customWaypoint)
        .Field("_childTemplate", &SchoolController::_childTemplate)
        .Field("_childAmount", &SchoolController::_childAmount)
        .Field("_groupChildToNewTransform", &SchoolController::_groupChildToNewTransform)
        .Field("_groupTransform", &SchoolController::_groupTransform)
        .Field("_groupName", &SchoolController::_groupName)
        .Field("_groupChildToSchool", &SchoolController::_groupChildToSchool)
        .Field("_spawnSphere", &SchoolController::_spawnSphere)
        .Field("_spawnSphereDepth", &SchoolController::_spawnSphereDepth)
        .Field("_spawnSphereHeight", &SchoolController::_spawnSphereHeight)
        .Field("_childSpeedMultipler", &SchoolController::_childSpeedMultipler)
        .Field("_minSpeed", &SchoolController::_minSpeed)
        .Field("_maxSpeed", &SchoolController::_maxSpeed)
        .Field("_boostSpeed", &SchoolController::_boostSpeed)
        .Field("_speedCurveMultiplier", &SchoolController::_speedCurveMultiplier)
        .Field("_minScale", &SchoolController::_minScale)
        .Field("_maxScale", &SchoolController::_maxScale)
        .Field("_minDamping", &SchoolController::_minDamping)
        .Field("_maxDamping", &SchoolController::_maxDamping)
        .Field("_waypointDistance", &SchoolController::_waypointDistance)
        .Field("_minAnimationSpeed", &SchoolController::_minAnimationSpeed)
        .Field("_maxAnimationSpeed", &SchoolController::_maxAnimationSpeed)
        .Field("_randomPositionTimerMax", &SchoolController::_randomPositionTimerMax)
        .Field("_randomPositionTimerMin", &SchoolController::_randomPositionTimerMin)
        .Field("_acceleration", &SchoolController::_acceleration)
        .Field("_brake", &SchoolController::_brake)
        .Field("_positionSphere", &SchoolController::_positionSphere)
        .Field("_positionSphereDepth", &SchoolController::_positionSphereDepth)
        .Field("_positionSphereHeight", &SchoolController::_positionSphereHeight)
        .Field("_childTriggerPos", &SchoolController::_childTriggerPos)
        .Field("_forceChildWaypoints", &SchoolController::_forceChildWaypoints)
        .Field("_autoRandomPosition", &SchoolController::_autoRandomPosition)
        .Field("_forcedRandomDelay", &SchoolController::_forcedRandomDelay)
        .Field("_posOffset", &SchoolController::_posOffset)
        .Field("fixWaypoint", &SchoolController::fixWaypoint)
        .Field("_avoidance", &SchoolController::_avoidance)
        .Field("_avoidAngle", &SchoolController::_avoidAngle)
        .Field("_avoidDistance", &SchoolController::_avoidDistance)
        .Field("_avoidSpeed", &SchoolController::_avoidSpeed)
        .Field("_stopDistance", &SchoolController::_stopDistance)
        .Field("_stopSpeedMultiplier", &SchoolController::_stopSpeedMultiplier)
        .Field("_avoidanceMask", &SchoolController::_avoidanceMask)
        .Field("_push", &SchoolController::_push)
        .Field("_pushDistance", &SchoolController::_pushDistance)
        .Field("_pushForce", &SchoolController::_pushForce)
        .Field("_bubbles", &SchoolController::_bubbles)
        .Field("_updateDivisor", &SchoolController::_updateDivisor)
        .Method("AutoRandomWaypointPosition", &SchoolController::AutoRandomWaypointPosition)
        .Method("SetRandomWaypointPosition", &SchoolController::SetRandomWaypointPosition);
}
NEROVA_COMPONENT(SchoolController);

void SchoolController::OnEnter() {
    _posBuffer = GetNode()->Position() + _posOffset;
    _schoolSpeed = Random::Range(1.0f, _childSpeedMultipler);
    if (_customWaypoint) {
        _posBuffer = _wayPoint_Trs.at(0)->Position();
        AutoRandomWaypointPosition();
    } else {
        CallLater(fixWaypoint ? 0 : Random::Range(_randomPositionTimerMin, _randomPositionTimerMax),
                  Action<>(this, &SchoolController::AutoRandomWaypointPosition), kAutoMove);
    }
}

void SchoolController::AutoRandomWaypointPosition() {
    if (_autoRandomPosition) SetRandomWaypointPosition();
    if (_customWaypoint) return;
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
    for (const Handle<schooling_01_child>& fish : std::vector(_roamers)) {
        if (fish) fish->Wander(Random::Value() * _forcedRandomDelay);
    }
}

int SchoolController::NextMarker() {
    const int count = static_cast<int>(_wayPoint_Trs.size());
    NextWayPointIdx += 1;
    if (!_reverse) {
        if (NextWayPointIdx >= count) NextWayPointIdx = 0;
        return NextWayPointIdx;
    }
    if (NextWayPointIdx >= count) moveReverse = true;
    if (!moveReverse) return NextWayPointIdx;
    ReversWaypointIdx = 2 * count - 2 - NextWayPointIdx;
    if (ReversWaypointIdx >= 0) return ReversWaypointIdx;
    NextWayPointIdx = 1;
    moveReverse = false;
    ReversWaypointIdx = -1;
    // A single marker has no second one to turn back to.
    return std::min(1, count - 1);
}

void SchoolController::Update() {
    if (_updateDivisor < 2) {
        _newDelta = Time::DeltaTime();
        return;
    }
    _updateCounter = (_updateCounter + 1) % _updateDivisor;
    _newDelta = Time::DeltaTime() * static_cast<float>(_updateDivisor);
}

void SchoolController::InstantiateGroup() {
    if (_groupTransform) return;
    const std::string name = _groupName.empty() ? Name() + " Fish Container" : _groupName;
    _groupTransform = Node::Create(name);
    _groupTransform->SetPosition(GetNode()->Position());
}

void SchoolController::AddFish(const Handle<schooling_01_child>& fish) {
    _roamers.push_back(fish);
}

void SchoolController::RemoveFish(const Handle<schooling_01_child>& fish) {
    const auto found = std::ranges::find(_roamers, fish);
    if (found != _roamers.end()) _roamers.erase(found);
}

void SchoolController::AddChildToParent(const Handle<Node>& child) {
    if (_groupChildToSchool) {
        child->SetParent(GetNode());
    } else if (_groupChildToNewTransform) {
        child->SetParent(_groupTransform);
    }
}

SchoolController::Boxes SchoolController::GizmoBoxes() const {
    const Vector3 spawn{_spawnSphere, _spawnSphereHeight, _spawnSphereDepth};
    const Vector3 roaming{_positionSphere, _positionSphereHeight, _positionSphereDepth};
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
