#include "features/fish/entities/fish_entity.h"

#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/actor_talk_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/actor_upgrade_part.h"

namespace Game {
namespace {

class IngameFishBehaviourStatePart : public ActorBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        // TODO(fish): FishIdleState in place of the shared idle state, and the creation, level-up and growth states.
        AddState<ActorIdleState>(Actor::eState::Idle);
    }
};

class IngameStoneBehavioutStatepart : public ActorBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        // TODO(fish): StoneIdleState in place of the shared idle state, and the two creation states.
        AddState<ActorIdleState>(Actor::eState::Idle);
    }
};

}  // namespace

void FishIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    AddPart<IngameFishBehaviourStatePart, EntityBehaviourStatePart>(entity);
    // TODO(fish): FishHudPart in place of the base one, and the school child part.
    AddHudPart<ActorHudPart>(entity);
    AddPart<ActorUpgradePart>(entity);
}

void StoneIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    AddPart<IngameStoneBehavioutStatepart, EntityBehaviourStatePart>(entity);
    // TODO(fish): StoneHudPart in place of the base one, and the stone's touch part.
    AddHudPart<ActorHudPart>(entity);
    AddPart<ActorUIInteractivePart>(entity);
    AddPart<ActorUpgradePart>(entity);
    AddPart<ActorTalkPart>(entity);
}

}  // namespace Game
