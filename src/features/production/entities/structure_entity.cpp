/*
 * Ties a placed structure to what lies around it on the field. When it is set down, OrganizeParent
 * casts rays downwards to find either a decoration to stand on or the terrain, and writes the area
 * found into the building model. The trigger callbacks keep overlapFieldObj up to date as the
 * structure touches and leaves map nodes. ShowLevelObject changes the body with the level and
 * tells its animator.
 */
#include "features/production/entities/structure_entity.h"

#include "features/environment/pollution/pollution_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/scene/node_object.h"

#include "features/production/entities/structure_object.h"
#include "field/entities/parts/attach_position_part.h"
#include "framework/entity/entity_animator.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// The first level that counts as high: 7 still sets the low trigger, 8 the high one.
constexpr int kHighStoneLevel = 8;
constexpr float kRayLength = 100;

}  // namespace

NEROVA_COMPONENT(StructureEntity);

void StructureEntity::ShowLevelObject(int level) {
    const Handle<StructureObject> levels = GetComponent<StructureObject>();
    if (!levels) return;
    levels->ShowObject(level);
    const auto animatorPart = GetPart<EntityAnimatorPart>();
    if (animatorPart && animatorPart->animator) {
        animatorPart->animator->SetTrigger(level < kHighStoneLevel ? "Building_Stone_Low" : "Building_Stone_High");
    }
}

bool StructureEntity::IsDeco() const {
    const Ref<BuildingModel> model = buildingModel();
    return model && model->buildingData && model->buildingData->buildingType == eBuildingType::Deco;
}

// The ray for a decoration goes first; the terrain is asked only when the structure does not end
// up on one.
bool StructureEntity::OrganizeParent() {
    const Handle<Node> node = GetNode();
    const auto attach = GetPart<EntityAttachPositionPart>();
    const Handle<Node> center = attach ? attach->Get(ePosition::Center) : nullptr;
    // Lifted a little so that the ray does not start exactly on the surface below.
    const Vector3 origin = (center ? center->Position() : node->Position()) + Vector3(0, 0.01f, 0);

    const int layer = node->Layer();
    // This layer is not in the ray's mask, so the ray does not hit the structure's own node. The
    // old layer must be put back before any return.
    node->SetLayer(Layers::NameToLayer("PickingObj"));
    const auto hit =
        Physics::Raycast(Ray{origin, Vector3(0, -1, 0)}, kRayLength, Layers::Mask({"Building", "BuildingBio", "Deco"}));
    node->SetLayer(layer);
    if (hit && IsDeco()) {
        const Handle<StructureEntity> under = hit->GetNode()->GetComponentInParent<StructureEntity>();
        if (under && under.Get() != this && under->IsDeco()) {
            // The parent is the node that was hit, which may lie below the other decoration's
            // entity node.
            node->SetParent(hit->GetNode());
            if (const Ref<BuildingModel> theirs = under->buildingModel())
                buildingModel()->terrainID = theirs->terrainID;
            return true;
        }
    }

    // Starting 10 above lets the ray meet ground that is level with the node or somewhat over it;
    // it reaches 90 below. With no hit, or no map manager, terrainID keeps its value.
    const Vector3 above = node->Position() + Vector3(0, 10, 0);
    if (const auto ground = Physics::Raycast(Ray{above, Vector3(0, -1, 0)}, kRayLength, Layers::Mask({"Terrain"}))) {
        if (const Handle<MapExpandManager> map = MapExpandManager::Get()) {
            buildingModel()->terrainID = map->GetTerrainIDByCollier(ground->collider);
        }
    }
    return false;
}

void StructureEntity::_OnPostInitialize() {
    ActorEntity::_OnPostInitialize();
    overlapFieldObj = false;
}

// Only nodes on the "Node" layer count, and touching one that matches neither check leaves the
// flag as it was.
void StructureEntity::OnTriggerEnter(const Handle<Collider>& other) {
    if (other->GetNode()->Layer() != Layers::NameToLayer("Node")) return;
    const Handle<NodeObject> node = other->GetNode()->GetComponent<NodeObject>();
    if (node && node->structID == 1001) overlapFieldObj = true;
    if (const auto pollution = PollutionSystem::Get(); node && pollution && pollution->HasPollution(node->structID)) {
        overlapFieldObj = true;
    }
}

void StructureEntity::OnTriggerExit(const Handle<Collider>& other) {
    if (other->GetNode()->Layer() == Layers::NameToLayer("Node")) overlapFieldObj = false;
}

}  // namespace Game
