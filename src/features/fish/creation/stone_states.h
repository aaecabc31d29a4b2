// The stone's behaviour: idle, while a delivery is on its way, and the moment the delivery is ready.
#pragma once

#include "field/entities/actor/actor_entity.h"
#include "ui/bus/ui_event.h"

namespace NN {
class EntityUnitedAnimatorPart;
}

namespace Game {

class ActorTimerPart;
class EntityEffectPart;
class ParticleController;
class StoneEntity;
class UIEventInteractiveSystem;
class UserAccountSystem;

// A tap on the stone opens its window.
void OpenStoneWindowOnPick(const Handle<ObjectEntity>& stone, const Ref<EventData>& event);

class StoneIdleState : public EntityBehaviourState {
public:
    static constexpr int kCleanEffect = 10010;
    static constexpr int kWarningEffect = 10047;
    static constexpr int kDangerEffect = 10048;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnReEnter() override;
    void _OnExit() override;

private:
    void Refresh();
    void CheckDelivery();
    void ApplyEnvironment(int state);
    void OnEnvironment(const Ref<UIEvent::Event_FishHudbyEnviromentData>& event);
    void OnPick(const Ref<EventData>& event) { OpenStoneWindowOnPick(owner, event); }

    int effect_ID = kCleanEffect;
    Handle<EntityEffectPart> effectPart;
    Handle<ParticleController> effect;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
};

class StoneCreationBehaviourState : public EntityBehaviourState {
public:
    static constexpr int kDeliveryEffect = 10043;

protected:
    void _OnAwake() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnReEnter() override;
    void _OnExit() override;
    // The stone plays no animation of its own while a delivery runs.
    void _PlayAnimation() {}

private:
    void StartWaiting();
    Routine WaitForDelivery(int64_t endTick);
    void OnPick(const Ref<EventData>& event) { OpenStoneWindowOnPick(owner, event); }

    Handle<ParticleController> effect;
    Handle<EntityUnitedAnimatorPart> animPart;
    Handle<EntityEffectPart> effectPart;
    Handle<ActorTimerPart> timerPart;
    Handle<StoneEntity> actor;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    RoutineHandle m_coOnEventComplete;
};

class StoneCreationFinishBehaviourState : public EntityBehaviourState {
public:
    static constexpr int kReadyEffect = 10061;
    static constexpr float kMarkerScale = 1.5f;

protected:
    void _OnAwake() override;
    void _OnPostInitialize() override;
    void _OnEnter() override;
    // Nor when it becomes ready.
    void _PlayAnimation() {}

private:
    Handle<Node> m_goRecipeCompleteEffect;
    Handle<ParticleController> effect;
    Handle<EntityEffectPart> effectPart;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
};

// Stone states that nothing registers; the touches they stand for are not counted in this game.
class StoneUnregisteredState : public EntityBehaviourState {
protected:
    void _OnPostInitialize() override;
    void _PlayAnimation() {}

    std::string currentAnimName;
    Handle<NN::EntityUnitedAnimatorPart> animPart;
    Handle<EntityEffectPart> effectPart;
};
class StoneTouchingBehaviourState : public StoneUnregisteredState {
protected:
    void _OnEnter() override;
};
class StoneTouchingMaxBehaviourState : public StoneTouchingBehaviourState {};
class StoneTouchingFInishBehaviourState : public StoneUnregisteredState {
protected:
    void _OnEnter() override;
};
class StoneHatchingBehaviourState : public StoneUnregisteredState {};
class StoneHatchingFinishBehaviourState : public StoneUnregisteredState {};

// The gauge of a running delivery, on the stone's second widget.
void SendDeliveryGauge(const Handle<UIEventInteractiveSystem>& bus);

}  // namespace Game
