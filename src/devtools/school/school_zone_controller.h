// A school zone: a school controller with a start area for new fish, a position forced on it when it is made and an
// event that tells listeners of a forced waypoint change. The game reads only its animation-curve event profile: a
// curve whose keys, as they are passed, call named methods of whoever plays the profile.
#pragma once

#include <optional>

#include "devtools/school/school_controller.h"
#include "field/entities/parts/animation_event_receiver.h"
#include "platform/animation/curve.h"

namespace Game {

class SchoolZoneController : public SchoolController {
public:
    // A subscriber to a forced change, handed the delay in seconds.
    using ForceChangeWaypoint = Handlers<float>::Handler;

    static void Describe(Type<SchoolZoneController>& type);

    void SetRandomWaypointPosition() override;
    // A world position inside the start area.
    Vector3 GetRandomStartPos();
    Boxes GizmoBoxes() const override;

    // Handed the delay, in seconds, after which the fish should pick new waypoints.
    Handlers<float> OnForceChangeWaypoint;
    Vector3 _areaPos{0};
    Vector3 _startAreaPos{0};
    float _startAreaWidth = 25;
    float _startAreaDepth = 5;
    float _startAreaHeight = 5;
    Curve _createScaleCurve{std::vector<Curve::Key>{{0, 1}, {1, 1}}};
    std::optional<AnimationCurveEventProfile> _animationCurveProfile;
    bool IsAwakePos = true;

protected:
    void _OnAwake() override;
};

}  // namespace Game
