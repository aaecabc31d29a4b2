// The behaviour states of an owned fish: idle, which decides which countdown or icon comes next; the growth and
// level-up shows; and the two states of its birth at the stone.
#pragma once

#include "field/entities/actor/actor_entity.h"

namespace NN {
class EntityUnitedAnimatorPart;
}

namespace Game {

class EntityEffectPart;
class FXTable;
class FishEntity;
class GameRule_ConstantTable;
class FishHudPart;
class FishModel;
class Hud_PGUI;
class NRVW_SchoolChild;
class ParticleController;
struct FishGrowthTouchRecvPacket;

// "Blend Tree" for an animator with a swimming blend, "SWIM_1" for the rest.
void PlaySwimAnimation(const Handle<EntityUnitedAnimatorPart>& animPart);
// Whether layer 0 plays that state and has passed the given share of it.
bool IsPlayedPast(const Handle<EntityUnitedAnimatorPart>& animPart, const std::string& state, float normalizedTime);

class FishIdleState : public EntityBehaviourState {
public:
    // Nothing fills it; the state reads nothing from it.
    struct FishIdleStateData : StateData {
        Vector3 pos{0};
    };

protected:
    void _OnEnter() override;
    void _OnReEnter() override;

private:
    void Decide(bool isEntering);
    Routine WaitForTouchEnd();

    RoutineHandle waitForTouchEndCo;
};

class FishGrowthState : public EntityBehaviourState {
public:
    static constexpr const char* AnimationName = "TOUCH";

    struct fishGrowthStateData : StateData {
        void Clear(bool isRecycle) override;
        Ref<FishGrowthTouchRecvPacket> packet;
    };
    static Ref<fishGrowthStateData> MakeStateData(const Ref<FishGrowthTouchRecvPacket>& packet);

protected:
    void _OnEnter() override;

private:
    void Update() override;
    Routine PlayGrowthEffect();

    Handle<EntityEffectPart> effectPart;
    bool isPlayingFx = false;
    bool isPassAnimation = false;
    // Nothing sets it: the growth effects play and go by themselves.
    Handle<ParticleController> particleControl;
    Handle<FishEntity> actor;
    // The schooling of the fish, which the growth show leaves alone.
    Handle<NRVW_SchoolChild> schoolChild;
    Handle<EntityUnitedAnimatorPart> animPart;
    Handle<FishHudPart> hudPart;
    Handle<Hud_PGUI> hudPGUI;
    // Plays the growth effects; the effect table gives their lengths.
    Handle<EntityEffectPart> fxPart;
    Ref<FXTable> fxTable;
    Ref<GameRule_ConstantTable> constTable;
    Ref<FishModel> fishModel;
    float preExp = 0;
    float maxExp = 0;
};

class FishLevelUpState : public EntityBehaviourState {
public:
    static constexpr int DefaultLevelUpEffectID = 10039;
    static constexpr int CN_LevelUpEffectID = 10156;
    static constexpr int TW_LevelUpEffectID = 10155;
    static constexpr const char* AnimationName = "LEVEL_UP";

protected:
    void _OnEnter() override;

private:
    void Update() override;

    Handle<EntityEffectPart> effectPart;
    Handle<ParticleController> particleControl;
    Handle<FishEntity> actor;
    // The schooling of the fish, which the level-up show leaves alone.
    Handle<NRVW_SchoolChild> schoolChild;
    Handle<EntityUnitedAnimatorPart> animPart;
    Handle<FishHudPart> hudpart;
};

// The fish hangs still at the stone, swimming in place, until the cut-scene lets it go.
class FishCreationStartBehaviourState : public EntityBehaviourState {
protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnEnter() override;
    void _OnExit() override;
    // The fish swims in place; there is no idle animation to play.
    void _PlayAnimation() {}

private:
    void OnAnimationEvent(const Ref<EventData>& event) { OnEventReciver(event); }

    Handle<FishEntity> actor;
    Handle<NRVW_SchoolChild> schoolChild;
    Handle<EntityUnitedAnimatorPart> animPart;
};

// Hands the new fish to its home zone's school.
class FishCreationFinishBehaviourState : public EntityBehaviourState {
protected:
    void _OnEnter() override;
    void _OnExit() override;

private:
    Handle<FishEntity> actor;
    Handle<NRVW_SchoolChild> schoolChild;
    Vector3 temp_Vec3{0};
};

}  // namespace Game
