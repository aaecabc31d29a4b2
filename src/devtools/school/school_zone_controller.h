// A development school-zone controller. Only its animation-curve event profile is used by the game: a curve whose
// keys, as they are passed, call named methods of whoever plays the profile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/mono_base.h"
#include "platform/animation/curve.h"

namespace Game {

struct AnimationCurveEvent {
    static void Describe(Type<AnimationCurveEvent>& type);

    // The index of a key of the profile's curve.
    int keyframe = 0;
    std::string methodName;
};

struct AnimationCurveEventProfile {
    static void Describe(Type<AnimationCurveEventProfile>& type);

    Curve curve;
    std::vector<AnimationCurveEvent> events;
};

class SchoolZoneController : public MonoBase {
public:
    static void Describe(Type<SchoolZoneController>& type);

    std::optional<AnimationCurveEventProfile> _animationCurveProfile;
};

}  // namespace Game
