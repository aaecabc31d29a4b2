// Lets a new fish materialise: during its birth the body wears the creation material, one of whose values follows a
// curve.
#pragma once

#include <string>

#include "field/entities/parts/body_parts.h"
#include "platform/animation/curve.h"

namespace Game {

class FishShaderPart : public ActorShaderPart {
public:
    // Stops a curve that runs, and starts this one from its beginning.
    void CreationMaterialCurveAnim(const Curve& curve, const std::string& propertyName);

private:
    Routine RunCurve(Curve curve, std::string propertyName);
};

}  // namespace Game
