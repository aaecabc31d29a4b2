// A part adds one ability to an entity. Parts find each other through the entity, by the class they were made under.
#pragma once

#include <typeindex>
#include <vector>

#include "framework/core/event.h"
#include "framework/core/mono_base.h"

namespace NN {

class ObjectEntity;

// A part's own event object; the framework's registry does not know it.
class EntityEvent : public EventElement {
public:
    void Startup(const Handle<ObjectEntity>& entity) { owner = entity; }

    Handle<ObjectEntity> owner;
};

// Its listeners are registered from PostInitialize until Clear, and again from InitializeRecycle.
class EntityPart : public MonoBase, public IObject {
public:
    void Startup(const Handle<ObjectEntity>& entity) { owner = entity; }

    // May rely on the parts that were made before this one.
    void Initialize() override;
    // May rely on all parts.
    virtual void PostInitialize();
    // Brings the part up to date with the entity's new model.
    virtual void InitializeRecycle() { _AddEventListener(); }
    void Reset() override {}
    void Clear(bool isRecycle) override { _RemoveEventListener(); }

    void SetEnablePart(bool enable, const Handle<EntityPart>& accessor = nullptr);

    Handle<ObjectEntity> owner;
    Ref<EntityEvent> basePartEvent;
    bool isDoneInitialize = false;
    bool isDonePostInitialize = false;

protected:
    virtual Ref<EntityEvent> _CreateEvent() { return nullptr; }
    virtual void _OnPreEnable() {}
    virtual void _OnPreDisable() {}
};

// A part with an event object, which Initialize makes.
template <class TEvent>
class EntityPartT : public EntityPart {
public:
    Ref<TEvent> partEvent() const { return basePartEvent.template As<TEvent>(); }

protected:
    Ref<EntityEvent> _CreateEvent() override { return MakeRef<TEvent>(); }
};

// Holds an entity's parts, as components on its own node, and walks them in the order in which they were made.
class EntityPartManager : public MonoBase, public IObject {
public:
    void Startup(const Handle<ObjectEntity>& entity) { owner = entity; }

    // Of two parts under one class the first is found, but both run.
    template <class T>
    Handle<T> MakePart(std::type_index type = typeid(T)) {
        const Handle<T> part = GetNode()->AddComponent<T>();
        AddPart(part, type);
        return part;
    }
    void AddPart(const Handle<EntityPart>& part);

    template <class T>
    Handle<T> GetPart(std::type_index type = typeid(T)) const {
        return partContainer.Find(type).template As<T>();
    }
    template <class T>
    Handle<T> FindPart() const {
        return GetPart<T>();
    }
    // The first part that is a T, whatever it was made under. T may be an interface.
    template <class T>
    Handle<T> SearchPart() const {
        return GetComponent<T>();
    }

    void Initialize() override {}
    virtual void InitializePartAll();
    virtual void InitializeRecycle();
    void Reset() override;
    void Clear(bool isRecycle) override;

    Handle<ObjectEntity> owner;

private:
    void AddPart(const Handle<EntityPart>& part, std::type_index type);
    std::vector<Handle<EntityPart>> Parts() const { return oderPartContainer; }

    std::vector<Handle<EntityPart>> oderPartContainer;
    TypeKeyBaseMapContainer<Handle<EntityPart>> partContainer;
};

}  // namespace NN
