/*
 * Prepares the model shared by pollutants and gift boxes, and builds their entities out of parts.
 * Each builder runs the standard ActorBuilder steps first and then BuildPart, the step in which
 * the kinds differ. The entities' own methods only switch states, and the behaviour itself sits in
 * the state parts.
 */
#include "features/environment/pollution/pollution_entity.h"

#include "features/environment/pollution/gift_box_states.h"
#include "features/environment/pollution/pollution_hud_part.h"
#include "features/environment/pollution/pollution_states.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/production/entities/structure_shader_part.h"
#include "field/map/tables/world_pollutant_tables.h"

namespace Game {

// Sets the kind to Pollution, so MakeGiftBox has to be called after this or its kind is
// overwritten.
void PollutionModel::Initialize() {
    ActorModel::Initialize();
    SetKind(eEntityType::Pollution);
}

void PollutionModel::_Startup(EntityUID uid, const Ref<World_PollutantData>& data, int node) {
    nodeID = node;
    pollutionData = data;
    Startup(uid, data);
}

Handle<PollutionHudPart> PollutionEntity::pollutionHudPart() const {
    return HudPart().As<PollutionHudPart>();
}

void PollutionEntity::EditorSetSpawn() {
    SetActiveBehaviourState(Actor::eState::Pollution_Spawn);
}

void GiftBoxEntity::_OnPostInitialize() {
    ActorEntity::_OnPostInitialize();
    pollutionSystem = PollutionSystem::Get();
}

// Changes no count itself: the new box must already be in the clean information, as the gift state
// reads it on entry.
void GiftBoxEntity::IncreaseGiftBox() {
    SetActiveBehaviourState(Actor::eState::GiftBox_Gift);
}

// Expects the count to be lowered already, because the disappear state plays one more than it
// reads.
void GiftBoxEntity::DecreaseGiftBox() {
    SetActiveBehaviourState(Actor::eState::GiftBox_Disappear);
}

void PollutionIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                             const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    BuildPart(entity);
}

void PollutionIngameBuilder::BuildPart(const Handle<ObjectEntity>& entity) {
    // The HUD part looks up ActorShaderPart while initializing, so the shader part goes in ahead
    // of it, registered under that type.
    AddPart<StructureShaderPart, ActorShaderPart>(entity);
    AddHudPart<PollutionHudPart>(entity);
    AddPart<PollutionBehaviourStatePart, EntityBehaviourStatePart>(entity);
}

// Repeats the list instead of calling the base, which would add the HUD of the player's own field
// as well.
void FriendPollutionIngameBuilder::BuildPart(const Handle<ObjectEntity>& entity) {
    AddPart<StructureShaderPart, ActorShaderPart>(entity);
    AddHudPart<FriendPollutionHudPart>(entity);
    AddPart<PollutionBehaviourStatePart, EntityBehaviourStatePart>(entity);
}

void GiftBoxIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                           const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    BuildPart(entity);
}

void GiftBoxIngameBuilder::BuildPart(const Handle<ObjectEntity>& entity) {
    AddPart<GiftBoxBehaviourStatePart, EntityBehaviourStatePart>(entity);
    // The selected-object window and the tutorial place their widgets over the box.
    AddHudPart<ActorHudPart>(entity);
}

// Puts the box's own timer in the place of the standard one, under the type by which the idle and
// lock states look it up.
void GiftBoxIngameBuilder::SetTimerPart(const Handle<ObjectEntity>& entity) {
    AddPart<GiftBoxTimerPart, ActorTimerPart>(entity);
}

}  // namespace Game
