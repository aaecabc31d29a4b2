// Casts against the enabled colliders on the layers of a mask. A cast that starts inside a collider misses that one.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace Platform {

struct RaycastHit {
    const Handle<Node>& GetNode() const { return collider->GetNode(); }

    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// A hit in the plane of the screen, as handlers of flat picking receive it. Nothing here casts in two dimensions.
struct RaycastHit2D {
    const Handle<Node>& GetNode() const { return collider->GetNode(); }

    Handle<Collider> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
};

class Physics {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kNoLimit, int mask = Layers::kAll);
    // One hit for each collider, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit, int mask = Layers::kAll);
    // Whether Raycast would hit anything, found without looking for the nearest.
    static bool AnyHit(const Ray& ray, float maxDistance = kNoLimit, int mask = Layers::kAll);
    // The hit's distance is how far the ball's centre has travelled.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kNoLimit,
                                                int mask = Layers::kAll);
};

// The walkable surface is the layer "Terrain".
class NavMesh {
public:
    // The point of that surface straight above or below the position, if it is within the distance.
    static std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance);
};

}  // namespace Platform
