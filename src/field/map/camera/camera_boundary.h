// The rectangle that the field camera's pivot stays in, sized from the open part of the map.
#pragma once

#include <vector>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Game {

class CameraBoundary : public Component {
public:
    static void Describe(Type<CameraBoundary>& type);

    void ChangeBoundaryPoint(const Vector2& size);
    // Takes the centre from where the component stands now.
    void Initialized();

    Vector3 Center{0};
    float SizeX = 40;
    float SizeZ = 40;
    // (+x, +z), (+x, -z), (-x, -z), (-x, +z).
    std::vector<Vector3> BoundaryPoint;

private:
    void OnStart() override { Initialized(); }
};

}  // namespace Game
