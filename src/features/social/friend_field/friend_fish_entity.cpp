/*
 * Gives a visited friend's fish its parts and ties its schooling to FriendSchoolZoneChangeSystem,
 * which it joins when its school part is post-initialized and leaves when it is destroyed.
 */
#include "features/social/friend_field/friend_fish_entity.h"

#include "features/fish/entities/fish_school_child_part.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "framework/core/framework.h"

namespace Game {

void FriendFishEntity::_OnDestroy() {
    // Not FishEntity's, which would take the fish out of the home field's schools.
    ActorEntity::_OnDestroy();  // NOLINT(bugprone-parent-virtual-call)
    LeaveSchool(Framework::GetGameSystem<FriendSchoolZoneChangeSystem>());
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
    // Must name the same zone system that _OnDestroy leaves, or that leave would not undo this
    // join.
    FishSchoolChildPart::JoinSchool(owner.As<FishEntity>(), Framework::GetGameSystem<FriendSchoolZoneChangeSystem>());
}

}  // namespace Game
