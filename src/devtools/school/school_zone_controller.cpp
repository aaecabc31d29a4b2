/*
 * Sets a zone's position, first target and school speed as it wakes, and adds two things to the
 * base controller: a box in which new fish can be placed, and a notice to listeners after a target
 * change.
 */
#include "devtools/school/school_zone_controller.h"

#include "platform/core/random.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(SchoolZoneController, FIELDS(_areaPos, _startAreaPos, _startAreaWidth, _startAreaDepth,
                                             _startAreaHeight, _createScaleCurve, _animationCurveProfile, IsAwakePos));
NEROVA_COMPONENT(SchoolZoneController);

void SchoolZoneController::_OnAwake() {
    if (IsAwakePos) GetNode()->SetPosition(_areaPos);
    // Reads the node's position, so it has to follow the forced placement above.
    _posBuffer =
        _customWaypoint && !_wayPoint_Trs.empty() ? _wayPoint_Trs[0]->Position() : GetNode()->Position() + _posOffset;
    _schoolSpeed = Random::Range(1.0f, _childSpeedMultipler);
}

void SchoolZoneController::SetRandomWaypointPosition() {
    SchoolController::SetRandomWaypointPosition();
    // With _forcedRandomDelay at 1.5 and a random value of 0.4, listeners are handed 0.6 seconds.
    if (_forceChildWaypoints && OnForceChangeWaypoint) OnForceChangeWaypoint(Random::Value() * _forcedRandomDelay);
}

Vector3 SchoolZoneController::GetRandomStartPos() {
    // Zero means unset: the zone's position is then stored, and later moves of the zone leave the
    // start area behind.
    if (_startAreaPos == Vector3(0)) _startAreaPos = GetNode()->Position();
    const float width = Random::Range(-_startAreaWidth, _startAreaWidth);
    const float depth = Random::Range(-_startAreaDepth, _startAreaDepth);
    const float height = Random::Range(-_startAreaHeight, _startAreaHeight);
    return _startAreaPos + Vector3(width, height, depth);
}

SchoolController::Boxes SchoolZoneController::GizmoBoxes() const {
    Boxes boxes = SchoolController::GizmoBoxes();
    boxes.waypointCentre = GetNode()->Position() + _posBufferRandomValue;
    return boxes;
}

}  // namespace Game
