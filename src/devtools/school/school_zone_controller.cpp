#include "devtools/school/school_zone_controller.h"

#include "platform/scene/type.h"

namespace Game {

void AnimationCurveEvent::Describe(Type<AnimationCurveEvent>& type) {
    type.Field("keyframe", &AnimationCurveEvent::keyframe).Field("methodName", &AnimationCurveEvent::methodName);
}

void AnimationCurveEventProfile::Describe(Type<AnimationCurveEventProfile>& type) {
    type.Field("curve", &AnimationCurveEventProfile::curve).Field("events", &AnimationCurveEventProfile::events);
}

void SchoolZoneController::Describe(Type<SchoolZoneController>& type) {
    type.Field("_animationCurveProfile", &SchoolZoneController::_animationCurveProfile);
}
NEROVA_COMPONENT(SchoolZoneController);

}  // namespace Game
