// Gives an actor its eight standard parts. The builder of a kind calls this one first and then adds its own:
//
//     ActorBuilder::BuildEntityPart(entity, partMgr);
//     AddPart<TideBehaviourPart, EntityBehaviourStatePart>(entity);
//     AddPart<ActorColliderPart, EntityColliderPart>(entity);
//     AddHudPart<TideHudPart>(entity);
#pragma once

#include "field/entities/actor/actor_entity.h"

namespace Game {

class ActorBuilder : public EntityBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;

protected:
    // An override adds its part under ActorTimerPart.
    virtual void SetTimerPart(const Handle<ObjectEntity>& entity);

    // Makes the part under TBase and starts it with the entity and whatever else its Startup takes.
    template <class T, class TBase = T, class... Args>
    static Handle<T> AddPart(const Handle<ObjectEntity>& entity, Args&&... args) {
        const Handle<T> part = MakeEntityPart<T, TBase>(entity);
        part->Startup(entity, std::forward<Args>(args)...);
        return part;
    }
    template <class T>
    static Handle<T> AddHudPart(const Handle<ObjectEntity>& entity) {
        return AddPart<T, ActorHudPart>(entity, entity->entityModel.As<ActorModel>());
    }
};

}  // namespace Game
