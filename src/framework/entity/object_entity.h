// An object of the field: a model, and the ordered parts that its builder gives it.
#pragma once

#include "framework/entity/entity_model.h"
#include "framework/entity/entity_part.h"
#include "framework/util/go.h"

namespace NN {

class EntityBuilder;
class EntityCmd;
class EntityCmdDispatcherPart;

class ObjectEntity : public MonoBase, public IObject {
public:
    struct StartupData {
        Ref<EntityModel> entityModel;
        Ref<EntityBuilder> builder;
    };

    template <class T>
    static Handle<T> CreateEntity(StartupData data, const Handle<Node>& parent) {
        const Handle<T> created = GO::MakeSceneNode<T>(parent);
        ObjectEntity& entity = *created;
        entity.Startup(std::move(data));
        entity.Initialize();
        return created;
    }

    void Startup(StartupData data) { startupData = std::move(data); }
    // Builds the parts, then initialises and post-initialises them.
    void Initialize() override;
    // Reuses the entity, parts and all, for another model.
    virtual void InitializeRecycle(const Ref<EntityModel>& model);
    void Reset() override { partMgr->Reset(); }
    void Clear(bool isRecycle) override { partMgr->Clear(isRecycle); }
    // Showing a hidden entity recycles its parts.
    virtual void SetActiveChange(bool state);

    // A part is found only under the class that it was made under.
    template <class T, class TBase = T>
    Handle<T> GetPart() const {
        return partMgr->GetPart<T>(typeid(TBase));
    }
    template <class T>
    Handle<T> GetPart(std::type_index type) const {
        return partMgr->GetPart<T>(type);
    }
    template <class T>
    Handle<T> FindPart() const {
        return partMgr->FindPart<T>();
    }

    void SetPositionForce(const Vector3& position) { _DoPositionForece(position); }
    void SetParentForce(const Handle<Node>& parent) { _SetParentForce(parent); }
    // Does nothing until cmdDispatcher has been set.
    void DispatchCommand(const Ref<EntityCmd>& cmd);

    EntityUID uid() const { return entityModel->uid; }
    void uid(EntityUID value) { entityModel->uid = value; }
    bool isAlive() const { return entityModel->isAlive; }
    int entityType() const { return entityModel->entityType; }
    const Ref<EntityBuilder>& entityBuilder() const { return startupData.builder; }

    StartupData startupData;
    Ref<EntityModel> entityModel;
    Handle<EntityPartManager> partMgr;
    Handle<EntityCmdDispatcherPart> cmdDispatcher;

protected:
    virtual Handle<EntityPartManager> _CreatePartManager();
    virtual void _BuildEntityPart(const Handle<EntityPartManager>& manager);
    // The place to fetch the parts that are used often; they are not initialised yet.
    virtual void _PreCachePart() {}
    virtual void _OnPostInitialize() {}
    virtual void _DoRecycle() {}
    virtual void _DoRecyclePart() { partMgr->InitializeRecycle(); }
    virtual void _SetParentForce(const Handle<Node>& parent) { GetNode()->SetParent(parent); }
    virtual void _DoPositionForece(const Vector3& position) { GetNode()->SetPosition(position); }
};

// Decides which parts an entity gets. The order of making is the order of initialisation.
class EntityBuilder {
public:
    virtual ~EntityBuilder() = default;
    virtual void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) = 0;

protected:
    // The builder then calls the new part's Startup.
    template <class T, class TBase = T>
    static Handle<T> MakeEntityPart(const Handle<ObjectEntity>& entity) {
        return MakeEntityPart<T>(entity, typeid(TBase));
    }
    template <class T>
    static Handle<T> MakeEntityPart(const Handle<ObjectEntity>& entity, std::type_index type) {
        return entity->partMgr->MakePart<T>(type);
    }
};

}  // namespace NN
