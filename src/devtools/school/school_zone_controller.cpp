#include "devtools/school/school_zone_controller.h"

#include "platform/core/random.h"
#include "platform/scene/type.h"

namespace Game {

void SchoolZoneController::Describe(Type<SchoolZoneController>& type) {
    type.Field("_areaPos", &SchoolZoneController::_areaPos)
        .Field("_startAreaPos", &SchoolZoneController::_startAreaPos)
        .Field("_startAreaWidth", &SchoolZoneController::_startAreaWidth)
        .Field("_startAreaDepth", &SchoolZoneController::_startAreaDepth)
        .Field("_startAreaHeight", &SchoolZoneController::_startAreaHeight)
        .Field("_createScaleCurve", &SchoolZoneController::_createScaleCurve)
        .Field("_animationCurveProfile", &SchoolZoneController::_animationCurveProfile)
        .Field("IsAwakePos", &SchoolZoneController::IsAwakePos);
}
NEROVA_COMPONENT(SchoolZoneController);

void SchoolZoneController::_OnAwake() {
    if (IsAwakePos) GetNode()->SetPosition(_areaPos);
    _posBuffer =
        _customWaypoint && !_wayPoint_Trs.empty() ? _wayPoint_Trs[0]->Position() : GetNode()->Position() + _posOffset;
    _schoolSpeed = Random::Range(1.0f, _childSpeedMultipler);
}

void SchoolZoneController::SetRandomWaypointPosition() {
    SchoolController::SetRandomWaypointPosition();
    if (_forceChildWaypoints && OnForceChangeWaypoint) OnForceChangeWaypoint(Random::Value() * _forcedRandomDelay);
}

Vector3 SchoolZoneController::GetRandomStartPos() {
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
