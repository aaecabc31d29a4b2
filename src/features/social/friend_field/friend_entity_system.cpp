/*
 * Keeps the entities of a visited friend's field apart from those of the home field. The factory
 * pairs fish and pollution with friend builders, the registry hands out its own ids and clears
 * itself on reset, and the school-zone system is pointed at this registry in place of the home
 * one.
 */
#include "features/social/friend_field/friend_entity_system.h"

#include "features/environment/pollution/pollution_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_fish_entity.h"
#include "field/entities/world/field_scene.h"
#include "framework/core/framework.h"

namespace Game {

// ---- The factory core ------------------------------------------------------------------------------------------

Handle<ObjectEntity> FriendFactoryCore::_CreateFish(const Ref<ActorModel>& model) {
    // The friend field has its own fish entity class, whereas pollution below keeps the common
    // class and differs only in its builder.
    return _CreateActor<FriendFishEntity, FishFriendBuilder>(model);
}

Handle<ObjectEntity> FriendFactoryCore::_CreatePollution(const Ref<ActorModel>& model) {
    return _CreateActor<PollutionEntity, FriendPollutionIngameBuilder>(model);
}

// ---- The registry ----------------------------------------------------------------------------------------------

PerRun<EntityUID> FriendEntitySystem::FriendEntityUUID;

Handle<FriendEntitySystem> FriendEntitySystem::Get() {
    return Framework::GetGameSystem<FriendEntitySystem>();
}

void FriendEntitySystem::Startup(const Handle<Node>& actorAttachNode, const Handle<Node>& fishActorAttachNode,
                                 const Handle<Node>& schoolZoneActorAttachNode, const Handle<Node>& mapActorAttachNode,
                                 const Handle<Node>& buildingAttachNode, const Handle<Node>& fishBotAttachNode) {
    StartupField(actorAttachNode, fishActorAttachNode, schoolZoneActorAttachNode, mapActorAttachNode,
                 buildingAttachNode, fishBotAttachNode);
}

// The home registry's own Reset and PreClear only remove its entities, which this one does in its own way.
void FriendEntitySystem::Reset() {
    GameSystemMonoBase::Reset();  // NOLINT(bugprone-parent-virtual-call)
    // Runs after the base step in both Reset and PreClear.
    RemoveEntityAll();
}

void FriendEntitySystem::PreClear() {
    GameSystemMonoBase::PreClear();  // NOLINT(bugprone-parent-virtual-call)
    RemoveEntityAll();
}

// The counter is raised first and then returned, so it always holds the last id given out: after
// 41 comes 42.
EntityUID FriendEntitySystem::MakeUID() {
    *FriendEntityUUID = EntityUID(static_cast<int64_t>(*FriendEntityUUID) + 1);
    return *FriendEntityUUID;
}

// Only ETC and Deco buildings are raised, by the height of the field's entity root; without a
// field the lift is 0.
float FriendEntitySystem::PlacementLift(eBuildingType type) const {
    if (type != eBuildingType::ETC && type != eBuildingType::Deco) return 0;
    const auto field = FieldScene::Get();
    return field && field->entityRoot ? field->entityRoot->Position().y : 0;
}

// ---- Schooling ------------------------------------------------------------------------------------------------

void FriendSchoolZoneChangeSystem::Initialize() {
    SchoolZoneChangeSystem::Initialize();
    // Set after the base Initialize, so the friend registry is the one that stays.
    currentEntitySystem = FriendEntitySystem::Get();
}

int FriendSchoolZoneChangeSystem::OpenAreaOfField() const {
    const auto community = CommunitySystem::Get();
    // The open area comes from the friend's account in the visit reply, and is 0 until there is
    // one.
    return community && community->netFriendVisitResponse ? community->netFriendVisitResponse->account().openarea() : 0;
}

}  // namespace Game
