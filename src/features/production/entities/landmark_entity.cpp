/*
 * Assembles a landmark's field entity on top of what ActorBuilder provides. The state part in the
 * anonymous namespace belongs to this builder alone, and it registers a single state, so a
 * landmark gets no working or finished state to switch to.
 */
#include "features/production/entities/landmark_entity.h"

#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/actor_upgrade_part.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

class LandmarkBehaviourStatePart : public ActorBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        AddState<ActorIdleState>(Actor::eState::Idle);
        // TODO(environment): LandmarkIdle, LandmarkTimeDone, LandmarkOpen and LandmarkFinish.
    }
};

}  // namespace

NEROVA_COMPONENT(LandMarkEntity);

void LandMarkInGameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                            const Handle<EntityPartManager>& partMgr) {
    // Runs first so that the parts added below join an entity that already has the base builder's
    // parts.
    ActorBuilder::BuildEntityPart(entity, partMgr);
    AddPart<LandmarkBehaviourStatePart, EntityBehaviourStatePart>(entity);
    // TODO(environment): LandmarkHudPart in place of the base one.
    AddHudPart<ActorHudPart>(entity);
    AddPart<ActorUIInteractivePart>(entity);
    AddPart<ActorUpgradePart>(entity);
}

}  // namespace Game
