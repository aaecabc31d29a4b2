/*
 * PostInitialize subscribes to the owner's animator, and OnAnimationEvent then sends effect data
 * to the effect part and sound data to the sound part. The actor's version adds a camera shake
 * that runs as a routine over several frames.
 */
#include "field/entities/parts/drama_parts.h"

#include "data/tables/animation_data.h"
#include "features/quests/cinematics/cinematic_system.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/parts/effect_part.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Game {
namespace {

constexpr float kShakeStep = 0.01f;

}  // namespace

void EntitySignalDramaPart::PostInitialize() {
    EntityPart::PostInitialize();
    effectPart = owner->GetPart<EntityEffectPart>();
    soundPart = owner->GetPart<EntitySoundPart>();
    const auto animator = owner->GetPart<EntityUnitedAnimatorPart, EntityAnimatorPart>();
    // Without an animator nothing is subscribed, so this part plays nothing.
    if (!Checker::Assert(animator, "Can not find : EntityUnitedAnimatorPart")) return;
    animator->partEvent()->Event_AnimationEvent.Add(this, &EntitySignalDramaPart::OnAnimationEvent);
}

void EntitySignalDramaPart::OnAnimationEvent(const Ref<EventData>& event) {
    const auto animation = event.As<EntityAnimatorEvent::AnimationEvent>();
    if (!animation) return;
    // The type of the clip's data decides; data of other kinds, such as shaking, is passed over
    // here.
    if (const auto effect = animation->clipEventData.As<AniEventEffectData>()) {
        PlayEffect(*effect);
    } else if (const auto sound = animation->clipEventData.As<AniEventSoundData>()) {
        PlaySound(*sound);
    }
}

void EntitySignalDramaPart::PlayEffect(const AniEventEffectData& data) {
    // The controller is not kept, so it has to destroy itself.
    if (effectPart) effectPart->Play(data.tableID, true);
}

void EntitySignalDramaPart::PlaySound(const AniEventSoundData& data) {
    if (soundPart) soundPart->Play(data.tableId);
}

void ActorSoundPart::Initialize() {
    EntitySoundPart::Initialize();
    owner = EntityPart::owner.As<ActorEntity>();
}

void ActorSignalDramaPart::Initialize() {
    EntitySignalDramaPart::Initialize();
    owner = EntityPart::owner.As<ActorEntity>();
}

void ActorSignalDramaPart::PostInitialize() {
    EntitySignalDramaPart::PostInitialize();
    cinematicSystem = Framework::GetGameSystem<CinematicSystem>();
}

Routine ActorSignalDramaPart::ShakingPlay(float duration, float amount, bool useParent) {
    const Handle<Node> target = useParent && cameraObject ? cameraObject->Parent() : cameraObject;
    if (!target) co_return;
    while (duration > 0) {
        // Each offset starts from shakingOriginalPos, so the shakes do not add up. That field must
        // hold the target's local rest position beforehand, as the last line also returns the
        // target there. With frames of 0.02 s, a duration of 0.05 falls to 0.03, 0.01 and -0.01,
        // which makes three shakes.
        target->SetLocalPosition(shakingOriginalPos + Random::InsideUnitSphere() * amount);
        duration -= Time::DeltaTime();
        co_await Seconds(kShakeStep);
    }
    target->SetLocalPosition(shakingOriginalPos);
}

Routine ActorSignalDramaPart::VignettePlay(float duration, float amount) {
    while (duration > 0) {
        duration -= Time::DeltaTime();
        co_await Seconds(kShakeStep);
    }
}

}  // namespace Game
