#include "features/environment/pollution/pollution_entity.h"

#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/hud/actor_hud_part.h"

namespace Game {
namespace {

class PollutionBehaviourStatePart : public ActorBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        // TODO(environment): PollutionBehaviourState under Idle, and the disappear, gift and spawn states.
        AddState<ActorIdleState>(Actor::eState::Idle);
    }
};

class GiftBoxBehaviourStatePart : public ActorBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        // TODO(environment): the gift box's idle, gift, disappear and lock states.
        AddState<ActorIdleState>(Actor::eState::Idle);
    }
};

}  // namespace

void PollutionModel::Initialize() {
    ActorModel::Initialize();
    SetKind(eEntityType::Pollution);
}

void PollutionIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                             const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    AddPart<PollutionBehaviourStatePart, EntityBehaviourStatePart>(entity);
    // TODO(environment): PollutionHudPart in place of the base one.
    AddHudPart<ActorHudPart>(entity);
}

void GiftBoxIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                           const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    AddPart<GiftBoxBehaviourStatePart, EntityBehaviourStatePart>(entity);
    AddHudPart<ActorHudPart>(entity);
}

}  // namespace Game
