/*
 * Sorts the hits of a ray by the layer of the node they struck and picks the one that counts.
 * CheckPlaneTarget runs HasRaycastHit once for the terrain and once for the plane, then decides
 * between the two by height.
 */
#include "framework/util/go_picking.h"

#include "framework/util/go.h"

namespace NN::GO {
namespace {

// Starting height of the search; terrain at or below it is never picked.
constexpr float kLowestTerrain = -9999;

bool IsOfType(const RaycastHit& hit, ePickingType pickingType) {
    const int layer = hit.GetNode()->Layer();
    if (pickingType == ePickingType::Building) return layer == GetBuildingLayer() || layer == GetBuildingBioLayer();
    return layer == (pickingType == ePickingType::Terrain ? GetTerrainLayer() : GetPlaneLayer());
}

}  // namespace

bool HasRaycastHit(ePickingType pickingType, const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    hit = {};
    float highest = kLowestTerrain;
    for (const RaycastHit& candidate : hits) {
        if (!IsOfType(candidate, pickingType)) continue;
        if (pickingType != ePickingType::Terrain) {
            hit = candidate;
            break;
        }
        // Terrain hits at heights 2, 5 and 3 give the one at 5; of equal heights the earlier
        // stays.
        if (candidate.point.y > highest) {
            hit = candidate;
            highest = candidate.point.y;
        }
    }
    return static_cast<bool>(hit.collider);
}

RaycastHit CheckPlaneTarget(const std::vector<RaycastHit>& hits, ePickingType& pickingType) {
    RaycastHit terrain;
    RaycastHit plane;
    const bool hasTerrain = HasRaycastHit(ePickingType::Terrain, hits, terrain);
    const bool hasPlane = HasRaycastHit(ePickingType::Plane, hits, plane);
    // Compares with the height of the plane's node, not of its hit point. Terrain at 1 under a
    // plane at 1.5 gives the plane; at exactly 1.5 the terrain wins. With neither hit, the type is
    // still set to Terrain.
    const bool usePlane = hasPlane && (!hasTerrain || terrain.point.y < plane.GetNode()->Position().y);
    pickingType = usePlane ? ePickingType::Plane : ePickingType::Terrain;
    return usePlane ? plane : terrain;
}

}  // namespace NN::GO
