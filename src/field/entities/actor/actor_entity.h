// The base of every object on the field.
#pragma once

#include "data/rows/enums.h"
#include "field/entities/actor/actor_model.h"
#include "framework/entity/entity_behaviour.h"

namespace NN {
class EntityUnitedAnimatorPart;
}

namespace Game {

class ActorHudPart;
class ActorTimerPart;
class EntityEffectPart;

class ActorEntity : public ObjectEntity {
public:
    using ActorStartupData = StartupData;

    // Nothing when the model is of another class.
    template <class T = ActorModel>
    Ref<T> GetModel() const {
        return entityModel.As<T>();
    }
    Ref<ActorModel> actorModel() const { return GetModel(); }
    // The factory's startup data itself, so that a recycling's new model shows here too.
    ActorStartupData& actorStartupData() { return startupData; }
    const ActorStartupData& actorStartupData() const { return startupData; }
    eEntityType Kind() const { return static_cast<eEntityType>(entityType()); }
    virtual bool IsDeco() const { return false; }

    void SetActiveBehaviourState(Actor::eState state, const Ref<FSMState::StateData>& stateData = nullptr);
    // None before the first state, and for an actor without behaviour.
    Actor::eState ActiveState() const;
    // Nothing when the active state is of another class.
    template <class T>
    Handle<T> ActiveStateAs() const {
        return behaviourStatePart ? behaviourStatePart->rootFSMNode->curActiveState().As<T>() : nullptr;
    }

    // The parts that everybody needs. Each is empty when the builder left it out.
    Handle<EntitySkinnedBodyMeshPart> BodyPart() const;
    Handle<EntityUnitedAnimatorPart> AnimatorPart() const;
    Handle<EntityEffectPart> EffectPart() const;
    Handle<ActorTimerPart> TimerPart() const;
    Handle<ActorHudPart> HudPart() const;
    Handle<Node> AttachPoint(ePosition position) const;

    Handle<EntityBehaviourStatePart> behaviourStatePart;

protected:
    void _PreCachePart() override { behaviourStatePart = GetPart<EntityBehaviourStatePart>(); }
};

}  // namespace Game
