// The parts of buildings and crops, and the states that each kind of building has.
#pragma once

#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/actor/actor_builder.h"

namespace Game {

class BuildingModel;

// The standard actor parts and the placement check.
class StructureBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

// A building or crop of the player's own field; on a friend's field it goes without its HUD part.
class StructureIngameBuilder : public StructureBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;

private:
    static void AddStructureHudPart(const Handle<ObjectEntity>& entity, const Ref<BuildingModel>& model);
};

class StructureBehaviourStatePart : public ActorBehaviourStatePart {
public:
    Actor::eState currentActiveState() const { return CurrentActiveState(); }

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

class IngameStructureBehaviourStatePart : public StructureBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

}  // namespace Game
