// A field entity of its own for a production object, which the field never makes: factory and farm runs live on
// their building's product part. Also the switch between a crop field body's idle and working effects.
#pragma once

#include "features/production/entities/structure_ingame_builder.h"
#include "field/entities/hud/actor_hud_part.h"
#include "framework/entity/body_contracts.h"

namespace Platform {
class Animator;
}

namespace Game {

class BuildingModel;

class ProductionEntity : public ActorEntity {
public:
    Ref<BuildingModel> structureModel() const;
};

class ProductionBuilder : public ActorBuilder {};

class ProductionIngameBuilder : public StructureBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

class ProductioneBehaviourStatePart : public ActorBehaviourStatePart {
public:
    Actor::eState currentActiveState() const { return CurrentActiveState(); }

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

class IngameProductionBehaviourStatePart : public ProductioneBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

// Neither state has a look of its own.
class ProductionProducingState : public EntityBehaviourState {
public:
    void _PlayAnimation() {}
    void OnPageEvent() {}

    std::string currentAnimName;
    Handle<ActorEntity> actor;
    Handle<EntityUnitedAnimatorPart> animPart;
};

class ProductionFinishState : public ProductionProducingState {};

class ProductionHudPart : public ActorHudPart {};

class EntityCoralFactoryEffectController : public MonoBase, public ICoralFactoryEffectController {
public:
    static void Describe(Type<EntityCoralFactoryEffectController>& type);

    void SetWorkingEffcect(bool active) override;

    Handle<Node> idleEffcect;
    Handle<Animator> workingEffcect;
};

}  // namespace Game
