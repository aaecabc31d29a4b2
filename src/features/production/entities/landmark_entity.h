// A landmark: a structure that lives on its node of the field map, which it keeps when it leaves the field.
#pragma once

#include "features/production/entities/structure_entity.h"
#include "field/entities/actor/actor_builder.h"

namespace Game {

// TODO(environment): the landmark's behaviour states and its HUD part.
class LandMarkEntity : public StructureEntity {};

// The eight standard parts, then the landmark's behaviour, HUD, edit and upgrade parts.
class LandMarkInGameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

}  // namespace Game
