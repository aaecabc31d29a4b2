/*
 * Marks a map node as overlapped when a collider on a decoration or building layer enters its
 * trigger. Leaving the trigger does not clear the mark; that takes SetOverlapBuilding(false).
 */
#include "field/map/scene/node_object.h"

#include "framework/util/go.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

using namespace Platform;

namespace {

// The crop field of the first area stands on its node.
constexpr int kFirstCropFieldID = 1001;

}  // namespace

NEROVA_DESCRIBE(NodeObject, FIELDS(type, structID, rootObj, terrainID));
NEROVA_COMPONENT(NodeObject);

void NodeObject::EnableCollider(bool enable) {
    if (const Handle<Collider> collider = GetNode()->GetComponentInChildren<Collider>(true))
        collider->SetEnabled(enable);
}

void NodeObject::OnTriggerEnter(const Handle<Collider>& other) {
    const int layer = other->GetNode()->Layer();
    const bool isBuilding = layer == NN::GO::GetDecoLayer() || layer == NN::GO::GetBuildingLayer() ||
                            layer == NN::GO::GetBuildingBioLayer();
    // This field stands on its own node, so without the exemption it would itself mark the node as
    // overlapped.
    if (isBuilding && structID != kFirstCropFieldID) overlapBuilding = true;
}
