/*
 * Drives what a pollutant plays and when it leaves the field. The shared base looks up the entity,
 * its animation and effect parts and the pollution system once, after initialisation, and the
 * states test those handles before using them. The disappearing, gift and spawn states each start
 * a routine on entry: the first removes the pollutant through PollutionSystem when its animation
 * is over, the other two go back to idle. The reward callback arrives with the state data and runs
 * on entry, ahead of that removal.
 */
#include "features/environment/pollution/pollution_states.h"

#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/effect_part.h"
#include "framework/entity/entity_animator.h"
#include "platform/animation/animator.h"
#include "ui/fx/particles/particle_controller.h"

namespace Game {
namespace {

constexpr const char* kIdle = "Pollutant_Idle";
constexpr const char* kDisappear = "Pollutant_disappear";
constexpr const char* kGift = "Pollutant_Gift";
constexpr float kIdleFade = 0.06f;
constexpr int kCleanedEffect = 10153;

}  // namespace

void PollutionStateBase::_OnPostInitialize() {
    EntityBehaviourState::_OnPostInitialize();
    entity = owner.As<PollutionEntity>();
    animPart = owner->GetPart<EntityAnimatorPart>();
    effectPart = owner->GetPart<EntityEffectPart>();
    pollutionSystem = PollutionSystem::Get();
}

Handle<Animator> PollutionStateBase::Animator_() const {
    return animPart ? animPart->animator : nullptr;
}

void PollutionBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    // The fade needs the state to exist in the animator; where it does not, the animation part is
    // asked to play it without a fade.
    if (const auto animator = Animator_(); animator && animator->HasState(kIdle)) {
        animator->CrossFade(kIdle, kIdleFade);
    } else if (animPart) {
        animPart->Play(kIdle);
    }
}

void PollutionBehaviourState::_OnAddEventListener() {
    if (animPart) animPart->partEvent()->Event_AnimationEvent.Add(this, &PollutionBehaviourState::_OnEvent);
}

void PollutionBehaviourState::_OnRemoveEventListener() {
    if (animPart) animPart->partEvent()->Event_AnimationEvent.Remove(this, &PollutionBehaviourState::_OnEvent);
}

void PollutionDisappearBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (animPart) animPart->Play(kDisappear);
    // An earlier wait is stopped first, so that two of them cannot both ask for the removal.
    completeCo.Stop();
    completeCo = StartRoutine(CheckAnimComplete());
    if (effectPart) effect = effectPart->Play(kCleanedEffect, true);
    // The widget goes now rather than with the entity, which stays on the field until the
    // animation has ended.
    if (entity && entity->HudPart()) entity->HudPart()->_FreeHud(0);
    // The reward result opens as the pollutant starts to go.
    if (const auto data = GetStateData<Entity::PollutionStateData>(); data && data->callBack) data->callBack();
}

void PollutionDisappearBehaviourState::_OnExit() {
    // The cleaning effect plays with automatic destruction and goes back to its pool by itself; only an effect that
    // does not would be handed back here, or it would be freed twice.
    if (effect && effectPart && !effect->isAutoDestroy) effectPart->FreeEffect(effect);
    effect = nullptr;
    EntityBehaviourState::_OnExit();
}

Routine PollutionDisappearBehaviourState::CheckAnimComplete() {
    const Handle<Animator> animator = Animator_();
    if (animator) {
        // The animator may not have switched yet. Without this wait the next one could read the
        // time of the animation before: an idle that has looped to 7.3 is past 1.0 and would
        // remove the pollutant at once. A vanished animator ends both waits, so the routine cannot
        // hang on it.
        co_await Until([animator] { return !animator || animator->CurrentState().IsName(kDisappear); });
        co_await Until([animator] { return !animator || animator->CurrentState().normalizedTime >= 1.0f; });
    }
    // With no animator there is nothing to wait for, and the removal follows directly.
    if (pollutionSystem && entity) pollutionSystem->RemovePollution(entity->uid());
}

void PollutionGiftBehaviortState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (animPart) animPart->Play(kGift);
    StartRoutine(WaitForEnd());
}

void PollutionGiftBehaviortState::_OnAddEventListener() {
    // EndAnimation does nothing with the event; the return to idle comes from WaitForEnd.
    if (animPart) animPart->partEvent()->Event_AnimationEvent.Add(this, &PollutionGiftBehaviortState::EndAnimation);
}

void PollutionGiftBehaviortState::_OnRemoveEventListener() {
    if (animPart) animPart->partEvent()->Event_AnimationEvent.Remove(this, &PollutionGiftBehaviortState::EndAnimation);
}

Routine PollutionGiftBehaviortState::WaitForEnd() {
    const Handle<Animator> animator = Animator_();
    if (animator) {
        // Name and time are tested together, so the time of another animation never counts as the
        // end of this one.
        co_await Until([animator] {
            return !animator ||
                   (animator->CurrentState().IsName(kGift) && animator->CurrentState().normalizedTime >= 1);
        });
    }
    if (owner) owner.As<ActorEntity>()->SetActiveBehaviourState(Actor::eState::Idle);
}

void PollutionSpawnBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    // From the end of the disappearing, so that the idle fade grows the pollutant in.
    if (const auto animator = Animator_(); animator && animator->HasState(kDisappear)) animator->Play(kDisappear, 1.0f);
    StartRoutine(EndWaitTime());
}

Routine PollutionSpawnBehaviourState::EndWaitTime() {
    co_await Seconds(Duration);
    // A pollutant taken away meanwhile stays as it is.
    const auto actor = owner.As<ActorEntity>();
    if (actor && actor->ActiveState() == Actor::eState::Pollution_Spawn) {
        actor->SetActiveBehaviourState(Actor::eState::Idle);
    }
}

// PollutionSystem starts the disappearing by its key, and the gift and spawn states return by the
// idle key, so these pairs must stay matched.
void PollutionBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    AddState<PollutionBehaviourState>(Actor::eState::Idle);
    AddState<PollutionDisappearBehaviourState>(Actor::eState::Pollution_Disappear);
    AddState<PollutionGiftBehaviortState>(Actor::eState::Pollution_Gift);
    AddState<PollutionSpawnBehaviourState>(Actor::eState::Pollution_Spawn);
}

}  // namespace Game
