#include "features/social/friend_field/friend_fish_entity.h"

#include "features/fish/entities/fish_school_child_part.h"
#include "features/fish/school/school_child.h"
#include "features/fish/school/school_zone.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_body_mesh.h"
#include "platform/animation/animator.h"
#include "platform/scene/layers.h"

namespace Game {

void FriendFishEntity::_OnDestroy() {
    ActorEntity::_OnDestroy();
    if (!schoolchild || !schoolchild->CurrentZone()) return;
    if (const auto zones = Framework::GetGameSystem<FriendSchoolZoneChangeSystem>()) zones->RemoveFish(schoolchild);
    schoolchild->CurrentZone()->RemoveFish(schoolchild);
}

void FishFriendBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    FishBuilder::BuildEntityPart(entity, partMgr);
    AddPart<FriendFishBehaviourStatePart, EntityBehaviourStatePart>(entity);
    AddPart<FriendFishSchoolChildPart>(entity)->Initialize();
}

void FriendFishSchoolChildPart::PostInitialize() {
    ActorPart::PostInitialize();
    InitializeSchoolChild();
}

void FriendFishSchoolChildPart::InitializeSchoolChild() {
    const Handle<FishEntity> fish = owner.As<FishEntity>();
    const Ref<FishModel> model = fish ? fish->GetModel<FishModel>() : nullptr;
    if (!model || !model->fishData()) return;
    const Ref<Fish_Data> row = model->fishData();

    const Handle<Node> node = fish->GetNode();
    const Handle<NRVW_SchoolChild> child = node->GetOrAddComponent<NRVW_SchoolChild>();
    if (!node->Find("Scanner")) Node::Create("Scanner", node);
    Handle<Node> modelNode;
    if (const Handle<EntitySkinnedBodyMeshPart> body = fish->BodyPart(); body && body->bodyGO) {
        if (const Handle<AnimationPlayer> player = body->bodyGO->GetComponentInChildren<AnimationPlayer>()) {
            modelNode = player->GetNode();
        } else if (const Handle<Animator> animator = body->bodyGO->GetComponentInChildren<Animator>()) {
            modelNode = animator->GetNode();
        }
    }
    child->_model = modelNode;
    child->_cacheTransform = child->GetNode();
    child->FishTableID = row->id;
    child->FishSchoolGroup_ID = row->FishSchoolGroup_ID;

    const std::string layerName = row->fishType == eFishType::Npc ? "FreeGift" : EnumName(row->fishSizeType);
    if (const int layer = Layers::NameToLayer(layerName); layer >= 0) {
        FishSchoolChildPart::SetLayerRecursively(node, layer);
    }
    fish->schoolchild = child;

    const auto zones = Framework::GetGameSystem<FriendSchoolZoneChangeSystem>();
    if (!zones) return;
    const Handle<NRVW_SchoolZone> zone = zones->GetSchoolZone(child);
    if (!zone) return;
    child->InitFish(zone, fish->AttachPoint(ePosition::Hit));
    zones->AddFish(child);
}

}  // namespace Game
