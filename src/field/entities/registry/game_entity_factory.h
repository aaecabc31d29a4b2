// Puts a new actor on a node and lets its builder give it its parts. It lives as long as the game.
#pragma once

#include "field/entities/actor/actor_entity.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class FishEntity;

class GameEntityFactory : public GameSystemMonoBase {
public:
    static constexpr const char* kEntityTag = "Entity";

    // On a new node without a parent, named like the model.
    template <class T>
    Handle<T> CreateActor(const Ref<ActorModel>& model, const Ref<EntityBuilder>& builder) {
        return _CreateActorGeneric<T>(model, builder);
    }

    Handle<FishEntity> CreateFish(const Ref<ActorModel>& model, const Ref<EntityBuilder>& builder);

    template <class T>
    Handle<T> CreateLandMarkActor(const Handle<Node>& node, const Ref<ActorModel>& model,
                                  const Ref<EntityBuilder>& builder) {
        node->SetTag(kEntityTag);
        const Handle<T> created = node->AddComponent<T>();
        ActorEntity& actor = *created;
        actor.Startup({model, builder});
        actor.Initialize();
        return created;
    }

private:
    template <class T>
    Handle<T> _CreateActorGeneric(const Ref<ActorModel>& model, const Ref<EntityBuilder>& builder) {
        const Handle<T> created = _CreateEntityGeneric<T>(model);
        ActorEntity& actor = *created;
        actor.Startup({model, builder});
        actor.Initialize();
        return created;
    }
    // The node belongs to the scene that is loaded now.
    template <class T>
    Handle<T> _CreateEntityGeneric(const Ref<EntityModel>& model) {
        const Handle<Node> node = GO::MakeSceneNode(model->name);
        node->SetTag(kEntityTag);
        return node->AddComponent<T>();
    }
};

}  // namespace Game
