// A landmark's states: its cool time runs (4), it is ready (5), its window has opened it (6), and the window has
// closed (7). The ice crystal takes 4, 6 and 7 for its own three statuses.
#pragma once

#include "field/entities/actor/actor_behaviour.h"
#include "framework/entity/entity_animator.h"

namespace Game {

class ActorTimerPart;
class BuildingModel;
class EffectSystem;
class EntityEffectPart;
class LandmarkHudPart;
class ParticleController;

class LandMarkStateBase : public EntityBehaviourState {
protected:
    void _OnPostInitialize() override;
    Ref<BuildingModel> Model() const;
    bool IsIceCrystal() const;
    void Trigger(const std::string& name);
    void Free(Handle<ParticleController>& effect, float seconds = 0);
    // The effect of the change-effect event replaces the added one.
    void EffectChange(int effectID);

    Handle<ActorEntity> actor;
    Handle<EntityAnimatorPart> animPart;
    Handle<EntityEffectPart> effectPart;
    Handle<LandmarkHudPart> hudPart;
    Handle<ParticleController> particleController;
    Handle<ParticleController> addParticleController;
};

class LandMarkBehaviourState : public LandMarkStateBase {
public:
    // Steps the idle effect over the cool time; the timer part calls it.
    void ChangeAniState();

    int AnimationIndex = 0;

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnExit() override;
    void PlayStep();

    Handle<ActorTimerPart> timerPart;
};

class LandMarkTimeDoneBehaviourState : public LandMarkStateBase {
protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnExit() override;

    Handle<EffectSystem> effectSystem;
};

class LandMarkOpenBehaviourState : public LandMarkStateBase {
protected:
    void _OnEnter() override;
    void _OnExit() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void NextEffctPlay(Handle<ParticleController> ended);
    void OpenUI();
};

struct LandMarkFinishData : FSMState::StateData {
    int effecID = 0;
    bool isRewardGet = false;
    Action<> afterFinishAction;
};

class LandMarkFinishBehaviourState : public LandMarkStateBase {
public:
    static Ref<LandMarkFinishData> MakeStateData(int effectID, const Action<>& afterFinishAction, bool isRewardGet);

protected:
    void _OnEnter() override;
    void _OnExit() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnPostInitialize() override;
    void EndPaly(Handle<ParticleController> ended);
    void EndState();

    Ref<LandMarkFinishData> finishData;
    Handle<EffectSystem> effectSystem;
};

}  // namespace Game
