// The bases of the parts of actors and of their event objects. In them `owner` is the actor.
#pragma once

#include "field/entities/actor/actor_entity.h"

namespace Game {

class ActorPart : public EntityPart {
public:
    void Startup(const Handle<ObjectEntity>& entity) {
        EntityPart::Startup(entity);
        owner = entity.As<ActorEntity>();
    }

    Handle<ActorEntity> owner;
};

class ActorEvent : public EntityEvent {
public:
    Handle<ActorEntity> Owner() const { return owner.As<ActorEntity>(); }
};

// A part with an event object, which Initialize makes.
template <class TEvent>
class ActorPartT : public ActorPart {
public:
    Ref<TEvent> partEvent() const { return basePartEvent.template As<TEvent>(); }

protected:
    Ref<EntityEvent> _CreateEvent() override { return MakeRef<TEvent>(); }
};

}  // namespace Game
