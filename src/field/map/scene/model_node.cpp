/*
 * Shows where a held structure may stand by switching a node's renderers and swapping their
 * materials, and can merge several meshes into one. _OnStart fetches the node's table row and
 * hides the renderers. ShowObject later shows them, looks up the held entity and lets
 * IsEnableBuild decide between the normal and the red materials. That decision rests on
 * buildingDic, which callers keep up to date through AddBuilding and RemoveBuilding.
 */
#include "field/map/scene/model_node.h"

#include "data/player/account_model.h"
#include "features/production/models/building_model.h"
#include "field/entities/actor/actor_entity.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/tables/field_map_tables.h"
#include "framework/core/framework.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"

namespace Game {
namespace {

// Where a model lies under its parent: turned, then scaled along its own axes, then moved.
Matrix4 LocalPlacement(const Node& node) {
    Matrix4 placement = glm::mat4_cast(node.LocalRotation());
    // The matrix stores its axes as columns, so scaling each column stretches the model along its
    // own turned axis: a scale of (2, 1, 1) doubles only the first column.
    for (int axis = 0; axis < 3; ++axis) placement[axis] *= node.LocalScale()[axis];
    placement[3] = Vector4(node.LocalPosition(), 1);
    return placement;
}

}  // namespace

NEROVA_DESCRIBE(Model_Node,
                FIELDS(srcMeshObject, renderer1, renderer2, normalMat1, normalMat2, redMat1, redMat2, nodeID));
NEROVA_COMPONENT(Model_Node);

void Model_Node::_OnStart() {
    // Zero counts as unset and falls back to the default node, so the table lookup below has an ID
    // to work with.
    if (nodeID == 0) nodeID = defaultNodeID;
    nodeData = Framework::RequireTable<World_Node_Table>()->GetData(nodeID);
    for (const Handle<Renderer>& renderer : GetNode()->GetComponentsInChildren<Renderer>(true)) {
        shaderRendererList.push_back(renderer);
    }
    ShowRenderer(false);
}

void Model_Node::ShowRenderer(bool show) {
    for (const auto* list : {&renderer1, &renderer2}) {
        for (const Handle<Renderer>& renderer : *list) {
            if (renderer) renderer->SetEnabled(show);
        }
    }
}

int Model_Node::GetNatureCount() const {
    int count = 0;
    for (const auto& [uid, model] : buildingDic) {
        if (model && model->BuildingType() == eBuildingType::Nature) ++count;
    }
    return count;
}

bool Model_Node::IsEnableBuild(const Ref<BuildingModel>& model) const {
    if (!model) return false;
    // A building already registered here is accepted before any counting, so its own entry cannot
    // block it.
    if (ContainBuilding(model->net_Uid)) return true;
    const int natures = GetNatureCount();
    const int permitted = nodeData ? nodeData->node_permit_num : 0;
    // Nature has to fill the node before anything else may stand on it. With a permit of 3 and 2
    // nature objects present, a third is accepted and other types are refused; at 3 it is the
    // reverse. Without a table row the permit is 0, so nature is refused and other types pass.
    return model->BuildingType() == eBuildingType::Nature ? natures < permitted : natures >= permitted;
}

void Model_Node::ShowObject(bool show) {
    // Nodes of an area above the account's stone level ignore the call entirely, whether it shows
    // or hides.
    if (nodeData && UserAccount()->stoneLevel < nodeData->area_ID) return;
    ShowRenderer(show);
    if (!snappingTargetSystem) snappingTargetSystem = Snapping();
    const Handle<ActorEntity> held = snappingTargetSystem ? snappingTargetSystem->currentGrabEntity : nullptr;
    const Ref<BuildingModel> model = held ? held->GetModel<BuildingModel>() : nullptr;
    // With no building held, the materials keep the colour they had last.
    if (model) SetRed(!IsEnableBuild(model));
}

void Model_Node::SetRed(bool red) {
    ShowRenderer(true);
    for (const Handle<Renderer>& renderer : renderer1) {
        if (renderer) renderer->SetSharedMaterial(red ? redMat1 : normalMat1);
    }
    for (const Handle<Renderer>& renderer : renderer2) {
        if (renderer) renderer->SetSharedMaterial(red ? redMat2 : normalMat2);
    }
}

void Model_Node::Combine() {
    std::vector<Mesh::Piece> pieces;
    for (const Handle<MeshRenderer>& source : GetNode()->GetComponentsInChildren<MeshRenderer>(false)) {
        // The node's own renderer is skipped because it receives the result, and deactivating its
        // node would hide the merged mesh.
        if (!source->mesh || source->GetNode() == GetNode()) continue;
        pieces.push_back({source->mesh, source->GetNode()->LocalToWorld()});
        source->GetNode()->SetActive(false);
    }
    GetNode()->GetOrAddComponent<MeshRenderer>()->mesh = Mesh::Combine(std::move(pieces));
    GetNode()->SetActive(true);
}

void Model_Node::Combine2() {
    const Handle<MeshRenderer> own = GetNode()->GetOrAddComponent<MeshRenderer>();
    const Handle<MeshCollider> collider = GetNode()->GetOrAddComponent<MeshCollider>();
    own->mesh = nullptr;
    std::vector<Handle<MeshRenderer>> sources;
    if (srcMeshObject) sources = srcMeshObject->GetComponentsInChildren<MeshRenderer>(true);
    // The merged mesh is drawn with a single material, that of the first renderer found.
    if (!sources.empty()) own->SetSharedMaterial(sources.front()->SharedMaterial());
    std::vector<Mesh::Piece> pieces;
    for (const Handle<MeshRenderer>& source : sources) {
        if (source == own) continue;
        const Handle<Node> node = source->GetNode();
        if (source->mesh) {
            pieces.push_back({source->mesh, LocalPlacement(*node)});
        }
        node->SetActive(false);
    }
    own->mesh = Mesh::Combine(std::move(pieces));
    GetNode()->SetActive(true);
    // Assigned after merging, so that the collider has the same shape as the drawn mesh.
    collider->SetSharedMesh(own->mesh);
}

}  // namespace Game
