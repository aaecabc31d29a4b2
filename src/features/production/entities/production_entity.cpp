/*
 * Assembles the parts and behaviour states of a production entity and switches a crop body between
 * its idle and working effects. The builder adds its parts on top of those of a structure, and the
 * in-game state part extends the plain one, which knows only Idle, by producing and finished.
 */
#include "features/production/entities/production_entity.h"

#include "features/production/models/building_model.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/parts/actor_upgrade_part.h"
#include "field/entities/parts/body_parts.h"
#include "field/entities/parts/drama_parts.h"
#include "platform/animation/animator.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

Ref<BuildingModel> ProductionEntity::structureModel() const {
    return GetModel<BuildingModel>();
}

void ProductionIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                              const Handle<EntityPartManager>& partMgr) {
    StructureBuilder::BuildEntityPart(entity, partMgr);
    AddPart<IngameProductionBehaviourStatePart, EntityBehaviourStatePart>(entity);
    AddPart<ActorColliderPart, EntityColliderPart>(entity);
    AddPart<ActorShaderPart>(entity);
    AddPart<ActorUpgradePart>(entity);
    AddPart<ActorSignalDramaPart, EntitySignalDramaPart>(entity);
    AddHudPart<ProductionHudPart>(entity);
}

void ProductioneBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    AddState<ActorIdleState>(Actor::eState::Idle);
}

// The base call registers Idle; leaving it out would leave this part without that state.
void IngameProductionBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    ProductioneBehaviourStatePart::_BuildFSMState(root);
    AddState<ProductionProducingState>(Actor::eState::Production_Producing);
    AddState<ProductionFinishState>(Actor::eState::Production_Produce_Finish);
}

NEROVA_DESCRIBE(EntityCoralFactoryEffectController, FIELDS(idleEffcect, workingEffcect));
NEROVA_COMPONENT(EntityCoralFactoryEffectController);

// The two effects are opposites, and either may be missing: without a working effect the idle one
// is still switched.
void EntityCoralFactoryEffectController::SetWorkingEffcect(bool active) {
    if (idleEffcect) idleEffcect->SetActive(!active);
    if (!workingEffcect) return;
    workingEffcect->GetNode()->SetActive(active);
    if (!active) return;
    // The node is activated first, then the animator is rebound and the clip started from time 0,
    // so each activation begins afresh.
    workingEffcect->Rebind();
    if (workingEffcect->HasState("eff_FactoryCoral01_pink")) workingEffcect->Play("eff_FactoryCoral01_pink", 0.0f);
}

}  // namespace Game
