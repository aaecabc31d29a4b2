/*
 * Works out a node's world position from its parent's matrix; a node without a parent is already
 * in world coordinates.
 */
#include "platform/scene/world_place.h"

namespace Platform {

Vector3 PlaceInWorld(const Node& node) {
    const Handle<Node> parent = node.Parent();
    const Vector3& local = node.LocalPosition();
    if (!parent) return local;
    const Matrix4& matrix = parent->LocalToWorld();
    return matrix[0] * local.x + matrix[1] * local.y + matrix[2] * local.z + matrix[3] * 1.0f;
}

}  // namespace Platform
