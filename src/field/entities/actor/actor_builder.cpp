/*
 * Puts the standard parts on an actor, in a fixed order, from the data in its model. Parts with
 * two types are stored under the second, the base, and a lookup has to name that base.
 */
#include "field/entities/actor/actor_builder.h"

#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/animation_event_receiver.h"
#include "field/entities/parts/attach_position_part.h"
#include "field/entities/parts/drama_parts.h"
#include "field/entities/parts/effect_part.h"
#include "framework/entity/entity_animator.h"
#include "framework/entity/entity_command.h"

namespace Game {

void ActorBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    // The entity must already carry an ActorModel whose bodyMesh and actorData are set, as they
    // are read here without a test.
    const Ref<ActorModel> model = entity->entityModel.As<ActorModel>();
    AddPart<EntitySkinnedBodyMeshPart, EntityBodyMeshPart>(entity, model->bodyMesh, true);
    AddPart<EntityUnitedAnimatorPart, EntityAnimatorPart>(entity);
    AddPart<EntityAnimationEventReceiverPart>(entity,
                                              MakeRef<AnimationEventReceiverFactory<EntityAnimationEventReceiver>>());
    AddPart<EntityAttachPositionPart>(entity, model->actorData->positionDefineId);
    AddPart<EntityCmdDispatcherPart>(entity);
    AddPart<ActorEffectPart, EntityEffectPart>(entity);
    AddPart<ActorSoundPart, EntitySoundPart>(entity);
    // Goes through the virtual method, so a kind can put in another timer without repeating the
    // list above.
    SetTimerPart(entity);
}

void ActorBuilder::SetTimerPart(const Handle<ObjectEntity>& entity) {
    AddPart<ActorTimerPart>(entity);
}

}  // namespace Game
