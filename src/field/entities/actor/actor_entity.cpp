/*
 * Gives typed access to an actor's parts and passes state changes on to its behaviour part. Code
 * outside can ask any actor, because a missing part gives an empty handle, or None for the state.
 */
#include "field/entities/actor/actor_entity.h"

#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/attach_position_part.h"
#include "field/entities/parts/effect_part.h"
#include "framework/entity/entity_animator.h"

namespace Game {

void ActorEntity::SetActiveBehaviourState(Actor::eState state, const Ref<FSMState::StateData>& stateData) {
    // An actor without behaviour ignores the request. The cached part is set in _PreCachePart, so
    // earlier calls do nothing either.
    if (behaviourStatePart) behaviourStatePart->SetActiveState(static_cast<int>(state), stateData);
}

Actor::eState ActorEntity::ActiveState() const {
    return behaviourStatePart ? static_cast<Actor::eState>(behaviourStatePart->GetActiveState()) : Actor::eState::None;
}

Handle<EntitySkinnedBodyMeshPart> ActorEntity::BodyPart() const {
    // The second type is the one that ActorBuilder stored the part under, so the two places must
    // change together.
    return GetPart<EntitySkinnedBodyMeshPart, EntityBodyMeshPart>();
}

Handle<EntityUnitedAnimatorPart> ActorEntity::AnimatorPart() const {
    return GetPart<EntityUnitedAnimatorPart, EntityAnimatorPart>();
}

Handle<EntityEffectPart> ActorEntity::EffectPart() const {
    return GetPart<EntityEffectPart>();
}

Handle<ActorTimerPart> ActorEntity::TimerPart() const {
    return GetPart<ActorTimerPart>();
}

Handle<ActorHudPart> ActorEntity::HudPart() const {
    return GetPart<ActorHudPart>();
}

Handle<Node> ActorEntity::AttachPoint(ePosition position) const {
    const auto attach = GetPart<EntityAttachPositionPart>();
    return attach ? attach->Get(position) : nullptr;
}

}  // namespace Game
