/*
 * Builds the four corner points by adding half of each side to the node's position, so a moved
 * node or a changed SizeX or SizeZ counts only once Initialized runs again.
 */
#include "field/map/camera/camera_boundary.h"

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(CameraBoundary, FIELDS(SizeX, SizeZ));
NEROVA_COMPONENT(CameraBoundary);

void CameraBoundary::ChangeBoundaryPoint(const Vector2& size) {
    SizeX = size.x;
    SizeZ = size.y;
    Initialized();
}

void CameraBoundary::Initialized() {
    Center = GetNode()->Position();
    const float x = SizeX / 2;
    const float z = SizeZ / 2;
    BoundaryPoint = {Center + Vector3(x, 0, z), Center + Vector3(x, 0, -z), Center + Vector3(-x, 0, -z),
                     Center + Vector3(-x, 0, z)};
}

}  // namespace Game
