// Gives a building of the player's field its parts: the standard ones, its behaviour, HUD, edit and upgrade parts.
#pragma once

#include "field/entities/actor/actor_builder.h"

namespace Game {

class StructureIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

}  // namespace Game
