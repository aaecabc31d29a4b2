/*
 * Assembles a landmark from its building record: first its parts, then the behaviour states it
 * moves between. Both the builder and the state part run their structure base first and extend the
 * result, and both stop there if the model has no building record. The landmark's HUD is one of
 * the added parts and chooses its display by the states registered here.
 */
#include "features/environment/landmarks/landmark_entity.h"

#include "features/environment/landmarks/landmark_hud_part.h"
#include "features/environment/landmarks/landmark_states.h"
#include "features/production/entities/production/actor_product_part.h"
#include "features/production/entities/structure_shader_part.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/actor_upgrade_part.h"
#include "field/entities/parts/body_parts.h"
#include "field/entities/parts/drama_parts.h"
#include "framework/core/logger.h"
#include "framework/entity/entity_command.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_COMPONENT(LandMarkEntity);

// Gives null for a missing landmark, a model of another kind or a record that is not a landmark's,
// so callers have to test the result.
Ref<LandmarkData> LandmarkRecordOf(const Handle<ActorEntity>& landmark) {
    const auto model = landmark ? landmark->GetModel<BuildingModel>() : nullptr;
    return model ? model->BuildingData().As<LandmarkData>() : nullptr;
}

void LandMarkInGameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                            const Handle<EntityPartManager>& partMgr) {
    StructureBuilder::BuildEntityPart(entity, partMgr);
    const auto model = entity->entityModel.As<BuildingModel>();
    if (!model || !model->BuildingData()) return;
    AddPart<LandmarkBehaviourStatePart, EntityBehaviourStatePart>(entity);
    AddPart<StructureShaderPart, ActorShaderPart>(entity);
    // Code that looks up the HUD part has to expect none on a friend's field.
    if (!model->isFriendField) AddHudPart<LandmarkHudPart>(entity);
    AddPart<ActorColliderPart, EntityColliderPart>(entity);
    AddPart<ActorUpgradePart>(entity);
    AddPart<ActorSignalDramaPart, EntitySignalDramaPart>(entity);
    AddPart<ActorProductPart>(entity);
    AddPart<ActorUIInteractivePart>(entity);
    AddPart<EntityCmdInvokePart>(entity);
    AddPart<EntityCmdExecutePart>(entity);
}

// Enters the active state a second time without leaving it first, and with a null argument. The
// OnEnter of a landmark state therefore has to accept null and repeated calls.
void LandmarkBehaviourStatePart::InitializeRecycle() {
    StructureBehaviourStatePart::InitializeRecycle();
    // A recycled landmark starts its timer, effects and HUD again.
    if (rootFSMNode && rootFSMNode->curActiveState()) rootFSMNode->curActiveState()->OnEnter(nullptr);
}

void LandmarkBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    StructureBehaviourStatePart::_BuildFSMState(root);
    const auto model = owner ? owner->GetModel<BuildingModel>() : nullptr;
    if (!model || !model->BuildingData()) {
        Logger::Error("asdsad");
        return;
    }
    // Other building types keep just the states of the structure base.
    if (model->BuildingType() != eBuildingType::Landmark) return;
    AddState<LandMarkBehaviourState>(Actor::eState::LandmarkIdle);
    AddState<LandMarkTimeDoneBehaviourState>(Actor::eState::LandmarkTimeDone);
    AddState<LandMarkOpenBehaviourState>(Actor::eState::LandmarkOpen);
    AddState<LandMarkFinishBehaviourState>(Actor::eState::LandmarkFinish);
}

}  // namespace Game
