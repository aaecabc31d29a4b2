/*
 * Turns rays into sweeps with normalized directions and passes them to the current PhysicsWorld; a
 * raycast is a sphere cast of radius 0.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace Platform {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int mask) {
    return SphereCast(ray, 0, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int mask) {
    return PhysicsWorld::Current().CastAll({ray.origin, Normalized(ray.direction), 0, maxDistance}, mask);
}

bool Physics::AnyHit(const Ray& ray, float maxDistance, int mask) {
    return PhysicsWorld::Current().HitsAny({ray.origin, Normalized(ray.direction), 0, maxDistance}, mask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int mask) {
    const auto hits =
        PhysicsWorld::Current().CastAll({ray.origin, Normalized(ray.direction), radius, maxDistance}, mask);
    if (hits.empty()) return std::nullopt;
    // CastAll sorts by distance, so the first hit is the nearest.
    return hits.front();
}

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& position, float maxDistance) {
    // Starts above and looks down through both halves: height 10 and distance 3 search from 13 to
    // 7. The highest surface wins, even if a lower one is closer.
    const auto hit = Physics::Raycast({position + kUp * maxDistance, -kUp}, maxDistance * 2, Layers::Mask({"Terrain"}));
    if (!hit) return std::nullopt;
    return hit->point;
}

}  // namespace Platform
