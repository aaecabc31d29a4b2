// A pollutant on the field, and the gift box that the cleaning leaves. Both start on a pollutant's record.
#pragma once

#include "field/entities/actor/actor_builder.h"
#include "framework/fsm/fsm_state.h"

namespace Game {

struct World_PollutantData;

// TODO(environment): the rest of the pollutant's model (its cleaning and reward), and its _Startup.
class PollutionModel : public ActorModel {
public:
    int NodeID() const { return nodeID; }
    void Initialize() override;
    // The field's one gift box has a pollutant's model too, but its own kind.
    void MakeGiftBox() { SetKind(eEntityType::GiftBox); }

    std::string BundleName() const override { return "structure"; }

    int nodeID = 0;  // the structID of the pollution node it sits on
    Ref<World_PollutantData> pollutionData;

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Structure/"; }
};

// What a pollutant's disappearing runs on entry.
struct PollutionStateData : FSMState::StateData {
    Action<> callBack;
};

// TODO(environment): the pollutant's states, HUD and cleaning parts.
class PollutionEntity : public ActorEntity {
public:
    Ref<PollutionModel> pollutionModel() const { return GetModel<PollutionModel>(); }
};

// TODO(environment): the gift box's states and its GiftBoxTimerPart.
class GiftBoxEntity : public ActorEntity {};

class PollutionIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

class GiftBoxIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

}  // namespace Game
