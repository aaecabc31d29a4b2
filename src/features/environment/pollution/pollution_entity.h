// A pollutant on the field, and the gift box of the fixed pollution node. Both start on a pollutant's record and
// sit on their pollution node.
#pragma once

#include "field/entities/actor/actor_builder.h"
#include "framework/fsm/fsm_state.h"

namespace Platform {
class Animator;
}

namespace Game {

class ParticleController;
class PollutionSystem;
class PollutionHudPart;
struct World_PollutantData;

class PollutionModel : public ActorModel {
public:
    int NodeID() const { return nodeID; }
    void Initialize() override;
    // Keeps the node and the record, then starts as an actor of the record's body.
    void _Startup(EntityUID uid, const Ref<World_PollutantData>& data, int nodeID);
    // The field's one gift box has a pollutant's model too, but its own kind.
    void MakeGiftBox() { SetKind(eEntityType::GiftBox); }

    std::string bundleName() const override { return "structure"; }

    int nodeID = 0;  // the structID of the pollution node it sits on
    Ref<World_PollutantData> pollutionData;
    // The effect that plays on the pollutant and its animator, for whoever starts one there.
    Handle<ParticleController> currentParticleController;
    Handle<Animator> fx_Animator;

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Structure/"; }
};

namespace Entity {

// What a pollutant's disappearing runs on entry.
struct PollutionStateData : FSMState::StateData {
    Action<> callBack;
};

}  // namespace Entity

class PollutionEntity : public ActorEntity {
public:
    Ref<PollutionModel> pollutionModel() const { return GetModel<PollutionModel>(); }
    Handle<PollutionHudPart> pollutionHudPart() const;
    // For developers: shows the pollutant appearing again.
    void EditorSetSpawn();
};

// The pile of gift boxes. Its states play the animation of the count of boxes waiting.
class GiftBoxEntity : public ActorEntity {
public:
    Ref<PollutionModel> pollutionModel() const { return GetModel<PollutionModel>(); }
    void IncreaseGiftBox();
    void DecreaseGiftBox();
    void RefreshGiftBox() {}

    Handle<PollutionSystem> pollutionSystem;

protected:
    void _OnPostInitialize() override;
};

// Body, animator and the other standard parts, then the shader, the HUD and the states of a pollutant.
class PollutionIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;

protected:
    virtual void BuildPart(const Handle<ObjectEntity>& entity);
};

// The same, with the HUD of a friend's field.
class FriendPollutionIngameBuilder : public PollutionIngameBuilder {
protected:
    void BuildPart(const Handle<ObjectEntity>& entity) override;
};

class GiftBoxIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;

protected:
    virtual void BuildPart(const Handle<ObjectEntity>& entity);
    void SetTimerPart(const Handle<ObjectEntity>& entity) override;
};

}  // namespace Game
