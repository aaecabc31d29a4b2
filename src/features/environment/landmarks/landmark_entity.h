// A landmark: a structure that stands on its node of the field map and wakes on a cool time kept on the server's
// clock. It keeps its parts when it leaves the field and is never pooled.
#pragma once

#include "features/production/entities/structure_entity.h"
#include "features/production/entities/structure_ingame_builder.h"
#include "field/entities/actor/actor_builder.h"

namespace Game {

struct LandmarkData;

class LandMarkEntity : public StructureEntity {
public:
    void Clear(bool isRecycle) override {}
};

// The body, animator, effect, sound, timer and tile parts, then, with a building record, the landmark's states, its
// shader and HUD (not on a friend's field) and the structure's other parts.
class LandMarkInGameBuilder : public StructureBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

class LandmarkBehaviourStatePart : public StructureBehaviourStatePart {
public:
    void InitializeRecycle() override;

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

// The landmark record of a landmark's model, or none.
Ref<LandmarkData> LandmarkRecordOf(const Handle<ActorEntity>& landmark);

}  // namespace Game
