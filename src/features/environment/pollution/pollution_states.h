// The states of a pollutant: idle (1), cleaned and disappearing (32), the unused gift (33) and appearing (34).
#pragma once

#include "field/entities/actor/actor_behaviour.h"
#include "framework/entity/entity_animator.h"

namespace Game {

class EntityEffectPart;
class ParticleController;
class PollutionEntity;
class PollutionSystem;

class PollutionStateBase : public EntityBehaviourState {
protected:
    void _OnPostInitialize() override;
    Handle<Animator> Animator_() const;

    Handle<PollutionEntity> entity;
    Handle<EntityAnimatorPart> animPart;
    Handle<EntityEffectPart> effectPart;
    Handle<PollutionSystem> pollutionSystem;
};

class PollutionBehaviourState : public PollutionStateBase {
protected:
    void _OnEnter() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnEvent(const Ref<EventData>& event) override { PollutionStateBase::_OnEvent(event); }
};

class PollutionDisappearBehaviourState : public PollutionStateBase {
protected:
    void _OnEnter() override;
    void _OnExit() override;
    // Removes the pollutant once its disappearing has played to its end.
    Routine CheckAnimComplete();

    RoutineHandle completeCo;
    Handle<ParticleController> effect;
};

// Nothing enters it; it plays its animation and goes back to idle.
class PollutionGiftBehaviortState : public PollutionStateBase {
protected:
    void _OnEnter() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void EndAnimation(const Ref<EventData>& event) {}
    Routine WaitForEnd();
};

class PollutionSpawnBehaviourState : public PollutionStateBase {
public:
    float Duration = 1.5f;

protected:
    void _OnEnter() override;
    void _OnReEnter() override { _OnEnter(); }
    Routine EndWaitTime();
};

class PollutionBehaviourStatePart : public ActorBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

}  // namespace Game
