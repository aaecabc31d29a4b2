// The gift box's states, each playing the animation of the number of boxes waiting: idle (35), a box more (36), a
// box opened (37), and locked until the decoration lesson is done (38). Its timer part adds the boxes.
#pragma once

#include <string>

#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/parts/actor_timer_part.h"
#include "framework/entity/entity_animator.h"

namespace Game {

class GiftBoxEntity;
class PollutionSystem;
class UserAccountSystem;

class GiftBoxTimerPart : public ActorTimerPart {
public:
    void PostInitialize() override;
    void StartTimer();
    void StopTimer();
    void runTimer(int64_t endTick) {}

    Handle<PollutionSystem> pollutionSystem;
    Handle<UserAccountSystem> userAccountSystem;
    RoutineHandle timerCheckCo;

private:
    // Adds one box to the client's copy once the interval since the last one has passed.
    Routine CheckTimer();
};

class GiftBoxBehaviourStatePart : public ActorBehaviourStatePart {
public:
    static constexpr const char* Idle = "Pollutant_Idle";
    static constexpr const char* Gift = "Pollutant_gift";
    static constexpr const char* Dissappear = "Pollutant_disappear";
    static constexpr const char* baseLayer = "Base Layer";

    // "Base Layer.2.Pollutant_gift" for count 2 and Gift.
    static std::string MakeAnimationName(int count, const std::string& animationName);
    static int GetAnimationHashName(int count, const std::string& animationName);
    static int HashOf(const std::string& fullName);

    void InitializeRecycle() override;

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

class GiftBoxStateBase : public EntityBehaviourState {
public:
    static constexpr int kWaitsForNothing = 2147483647;

protected:
    void _OnPostInitialize() override;
    int FixCount() const;
    void PlayCount(int count, const std::string& animationName);

    Handle<GiftBoxEntity> entity;
    Handle<EntityAnimatorPart> animPart;
    Handle<PollutionSystem> pollutionSystem;
};

class GiftBoxIdleBehaviourState : public GiftBoxStateBase {
protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnReEnter() override { _OnEnter(); }

    Handle<GiftBoxTimerPart> timerPart;
};

// Plays one animation to its end and finishes.
class GiftBoxPlayOnceState : public GiftBoxStateBase {
protected:
    void Begin(int count, const std::string& animationName);
    Routine WaitForEnd();

    int AnimToHash = kWaitsForNothing;
};

class GiftBoxGiftBehaviourState : public GiftBoxPlayOnceState {
protected:
    void _OnEnter() override;
    void _OnReEnter() override { _OnEnter(); }
};

class GiftBoxDisappearBehaviourState : public GiftBoxPlayOnceState {
protected:
    void _OnEnter() override;
    void _OnReEnter() override { _OnEnter(); }
};

class GiftBoxLockBehaviourState : public GiftBoxStateBase {
protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnReEnter() override { _OnEnter(); }

    Handle<GiftBoxTimerPart> timerPart;
};

}  // namespace Game
