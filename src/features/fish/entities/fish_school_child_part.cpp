/*
 * Turns a fish entity into a school member: its node gets a school child with the species' ids and
 * the animated model, the whole node tree moves to one layer, and the zone system takes the fish
 * in. Initialize does this for the part's own owner, and the static JoinSchool does it for a given
 * fish and zone system. The ids are filled in before the zone is looked up, because the lookup is
 * given the child itself.
 */
#include "features/fish/entities/fish_school_child_part.h"

#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "features/fish/school/school_zone_change_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_body_mesh.h"
#include "platform/animation/animator.h"
#include "platform/scene/layers.h"

namespace Game {

void FishSchoolChildPart::SetLayerRecursively(const Handle<Node>& node, int layer) {
    node->SetLayer(layer);
    for (const Handle<Node>& child : node->Children()) SetLayerRecursively(child, layer);
}

void FishSchoolChildPart::Initialize() {
    ActorPart::Initialize();
    JoinSchool(owner.As<FishEntity>(), Framework::GetGameSystem<SchoolZoneChangeSystem>());
}

void FishSchoolChildPart::JoinSchool(const Handle<FishEntity>& fish, const Handle<SchoolZoneChangeSystem>& zones) {
    const Ref<FishModel> model = fish ? fish->GetModel<FishModel>() : nullptr;
    if (!model || !model->fishData()) return;
    const Ref<Fish_Data> row = model->fishData();

    const Handle<Node> node = fish->GetNode();
    // The component and the Scanner node are created only when absent, so joining a second time
    // reuses them.
    const Handle<NRVW_SchoolChild> child = node->GetOrAddComponent<NRVW_SchoolChild>();
    if (!node->Find("Scanner")) Node::Create("Scanner", node);

    // The model is the node that carries the animation: an AnimationPlayer is preferred, then an
    // Animator. Without a body object or either component it stays null.
    Handle<Node> modelNode;
    if (const Handle<EntitySkinnedBodyMeshPart> body = fish->BodyPart(); body && body->bodyGO) {
        if (const Handle<AnimationPlayer> player = body->bodyGO->GetComponentInChildren<AnimationPlayer>()) {
            modelNode = player->GetNode();
        } else if (const Handle<Animator> animator = body->bodyGO->GetComponentInChildren<Animator>()) {
            modelNode = animator->GetNode();
        }
    }
    child->FishTableID = row->id;
    child->FishSchoolGroup_ID = row->FishSchoolGroup_ID;
    child->_model = modelNode;
    child->_cacheTransform = child->GetNode();

    // Npc fish share one layer whatever their size; the others use the name of their size value as
    // the layer name.
    const std::string layerName = row->fishType == eFishType::Npc ? "FreeGift" : EnumName(row->fishSizeType);
    // There is no layer named "None", so a fish without a size class keeps the layer it was made on.
    if (const int layer = Layers::NameToLayer(layerName); layer >= 0) SetLayerRecursively(node, layer);
    // Set ahead of the zone checks, so the fish knows its school child even when it ends up
    // without a zone.
    fish->schoolchild = child;

    if (!zones) return;
    const Handle<NRVW_SchoolZone> zone = zones->GetSchoolZone(child);
    // A species whose zone has no entity on this field stays where it was made.
    if (!zone) return;
    child->InitFish(zone, fish->AttachPoint(ePosition::Hit));
    zones->AddFish(child);
}

}  // namespace Game
