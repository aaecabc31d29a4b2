// Makes and removes the entities of one field. A core, chosen by the game mode, knows the class and builder of each
// kind.
#pragma once

#include "field/entities/registry/game_entity_factory.h"
#include "field/entities/registry/game_entity_system.h"

namespace Game {

// Makes nothing and removes nothing by itself.
class FieldEntityFactoryCore : public Object, public IObject {
public:
    using Entity = Handle<ObjectEntity>;

    void Startup(const Handle<GameEntitySystem>& system) { fieldEntitySystem = system; }
    void Initialize() override;
    void Reset() override {}
    void Clear(bool isRecycle) override {}

    // Both log a kind that they do not serve.
    Entity CreateEntity(const Ref<EntityModel>& model);
    void RemoveEntity(const Entity& entity);
    virtual Entity _CreateLandmark(const Handle<Node>& node, const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity AttachLandMarkEntity(const Handle<Node>& node, const Ref<ActorModel>& model) { return nullptr; }

protected:
    virtual Entity _CreateFish(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreatePollution(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreateGiftBox(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreateFishSchoolZone(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreateStone(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreateStructure(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreateProduction(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreateArea(const Ref<ActorModel>& model) { return nullptr; }
    virtual Entity _CreateFishBot(const Ref<ActorModel>& model) { return nullptr; }

    virtual void _RemoveArea(const Entity& entity) {}
    virtual void _RemoveFish(const Entity& entity) {}
    virtual void _RemoveFishBot(const Entity& entity) {}
    virtual void _RemoveFishSchool(const Entity& entity) {}
    virtual void _RemoveStone(const Entity& entity) {}
    virtual void _RemoveStructure(const Entity& entity) {}
    virtual void _RemoveProduction(const Entity& entity) {}
    virtual void _RemoveCinematic(const Entity& entity) {}
    virtual void _RemovePollution(const Entity& entity) {}

    Handle<GameEntitySystem> fieldEntitySystem;
    Handle<GameEntityFactory> entityFactory;
};

// The core of the player's own field. It keeps its entities by id, and gives a model its living entity again.
class EntityFactoryNerovaCore : public FieldEntityFactoryCore {
public:
    void Reset() override { _RemovePoolEntitys(); }
    void Clear(bool isRecycle) override { _RemovePoolEntitys(); }

    Entity _CreateLandmark(const Handle<Node>& node, const Ref<ActorModel>& model) override;

protected:
    Entity _CreateFish(const Ref<ActorModel>& model) override;
    Entity _CreatePollution(const Ref<ActorModel>& model) override;
    Entity _CreateGiftBox(const Ref<ActorModel>& model) override;
    Entity _CreateFishSchoolZone(const Ref<ActorModel>& model) override;
    Entity _CreateStone(const Ref<ActorModel>& model) override;
    Entity _CreateStructure(const Ref<ActorModel>& model) override;
    Entity _CreateArea(const Ref<ActorModel>& model) override;
    Entity _CreateFishBot(const Ref<ActorModel>& model) override;

    void _RemoveArea(const Entity& entity) override { ClearAndDestroy(entity); }
    void _RemoveFish(const Entity& entity) override { ClearAndDestroy(entity); }
    void _RemoveFishBot(const Entity& entity) override;
    void _RemoveStone(const Entity& entity) override { ClearAndDestroy(entity); }
    void _RemoveStructure(const Entity& entity) override;
    void _RemoveProduction(const Entity& entity) override { ClearAndDestroy(entity); }
    void _RemovePollution(const Entity& entity) override { ClearAndDestroy(entity); }

    // A model of another class than its kind arrives empty and gets no entity, where following it would throw.
    template <class TEntity, class TBuilder>
    Entity _CreateActor(const Ref<ActorModel>& model) {
        if (!model) return nullptr;
        if (Entity reused = Reuse(model)) return reused;
        return Adopt(entityFactory->CreateActor<TEntity>(model, MakeRef<TBuilder>()));
    }

private:
    static void ClearAndDestroy(const Entity& entity);
    Entity Reuse(const Ref<ActorModel>& model);
    Entity Adopt(const Handle<ActorEntity>& actor);
    void _RemovePoolEntitys();

    MapContainer<EntityUID, Entity> entityPool;
};

class FieldEntityFactory : public Object, public IObject {
public:
    void Startup(const Handle<GameEntitySystem>& system) { entitySystem = system; }
    void Initialize() override { currentCore = nullptr; }
    void Reset() override;
    void Clear(bool isRecycle) override;

    // A rule without a core of its own keeps the present one.
    void SetupGameMode(const Ref<GameModeModel>& model);

    Handle<ObjectEntity> CreateEntity(const Ref<EntityModel>& model) { return currentCore->CreateEntity(model); }
    // A model that is no building arrives empty.
    Handle<ObjectEntity> CreateLandmark(const Handle<Node>& node, const Ref<EntityModel>& model);
    void RemoveEntity(const Handle<ObjectEntity>& entity) { currentCore->RemoveEntity(entity); }

    Ref<FieldEntityFactoryCore> currentCore;

private:
    Handle<GameEntitySystem> entitySystem;
};

}  // namespace Game
