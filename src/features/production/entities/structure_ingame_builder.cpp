#include "features/production/entities/structure_ingame_builder.h"

#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/actor_upgrade_part.h"

namespace Game {
namespace {

class IngameStructureBehaviourStatePart : public ActorBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override {
        AddState<ActorIdleState>(Actor::eState::Idle);
        // TODO(production): the crop field, crop, construction, decoration and factory states of the structure.
    }
};

}  // namespace

void StructureIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                             const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    AddPart<IngameStructureBehaviourStatePart, EntityBehaviourStatePart>(entity);
    // TODO(production): the structure's own HUD part (StructureHudPart and its kinds) in place of the base one.
    AddHudPart<ActorHudPart>(entity);
    AddPart<ActorUIInteractivePart>(entity);
    AddPart<ActorUpgradePart>(entity);
}

}  // namespace Game
