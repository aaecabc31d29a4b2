// Chooses among the hits of one ray: a building, the terrain, or the plane that lies over it.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/object.h"
#include "platform/physics/physics.h"

namespace NN {

enum class ePickingType { Building, Terrain, Plane };

namespace GO {

// The first hit of that kind; of the terrain, the highest. Without one, `hit` is emptied.
bool HasRaycastHit(ePickingType pickingType, const std::vector<RaycastHit>& hits, RaycastHit& hit);

// The plane's hit when the terrain lies below the plane or was missed, else the terrain's. When neither was hit, the
// result has no collider.
RaycastHit CheckPlaneTarget(const std::vector<RaycastHit>& hits, ePickingType& pickingType);

}  // namespace GO
}  // namespace NN
