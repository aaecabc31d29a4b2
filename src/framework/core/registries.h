// The framework's four registries: framework-level systems, game systems, tables and databases. Each holds one object
// of a class. Make gives that object or makes it, and leaves Initialize to the caller.
#pragma once

#include <typeindex>

#include "framework/core/system_mono_base.h"
#include "framework/core/type_key_map.h"
#include "framework/util/go.h"

namespace NN {

// How a caller holds a system: a Handle to a component, a Ref to a plain object.
template <class T>
using SystemRef = std::conditional_t<std::derived_from<T, Component>, Handle<T>, Ref<T>>;

class ISystemManager {
public:
    virtual ~ISystemManager() = default;
    virtual void Initialize() {}
    virtual void Reset() {}
    virtual void Clear() = 0;
};

// A system is kept under TBase, so that the game's subclass can stand in for a class of the framework.
class SystemManagerBase : public MonoBase, public ISystemManager {
public:
    template <class T, class TBase = T>
    SystemRef<T> GetSystem() const {
        const Handle<T> system = Find(typeid(TBase)).template As<T>();
        if constexpr (std::derived_from<T, Component>) {
            return system;
        } else {
            return RefTo(system.Get());
        }
    }

    // Empty when the registry does not take systems of this kind.
    template <class T, class TBase = T>
    Ref<T> MakeSystem() {
        if (Ref<T> present = GetSystem<T, TBase>()) return present;
        const Ref<T> system = MakeRef<T>();
        return Register(typeid(TBase), system, system) ? system : nullptr;
    }

    template <class T, class TBase = T>
    Handle<T> MakeMonoSystem() {
        if (Find(typeid(TBase))) return GetSystem<T, TBase>();
        const Handle<T> system = GO::MakeSceneNode<T>(GetNode());
        return Register(typeid(TBase), system, nullptr) ? system : nullptr;
    }

    template <class T>
    void RemoveSystem(bool callClear) {
        RemoveSystem(typeid(T), callClear, true);
    }
    void RemoveSystem(std::type_index type, bool callClear, bool notifyChild);

    void Reset() override;
    // Every system gets PreClear before the first gets Clear, and all are cleared before the first is destroyed.
    void Clear() override;

protected:
    virtual bool _CheckTemplateType(const ISystemBase& system) const { return true; }
    virtual void _OnRemovedSystem(std::type_index type) {}

    Handle<ISystemBase> Find(std::type_index type) const;
    void Drop(std::type_index type);

private:
    bool Register(std::type_index type, const Handle<ISystemBase>& system, const Ref<Object>& ownership);

    TypeKeyBaseMapContainer<Handle<ISystemBase>> m_Container;
    // Keeps the plain systems alive, as the scene does the components.
    TypeKeyBaseMapContainer<Ref<Object>> m_PlainSystems;
};

class SystemManager : public SystemManagerBase {
protected:
    bool _CheckTemplateType(const ISystemBase& system) const override;
};

// A system that was once made as scene-dependent ends with the scene.
class GameSystemManager : public SystemManagerBase {
public:
    template <class T, class TBase = T>
    Ref<T> MakeSystem(bool isSceneDependency) {
        Ref<T> system = SystemManagerBase::MakeSystem<T, TBase>();
        if (isSceneDependency) BindToScene(typeid(TBase));
        return system;
    }

    template <class T, class TBase = T>
    Handle<T> MakeMonoSystem(bool isSceneDependency) {
        Handle<T> system = SystemManagerBase::MakeMonoSystem<T, TBase>();
        if (isSceneDependency) BindToScene(typeid(TBase));
        return system;
    }

    void Clear() override;
    void CallPreClearBySceneDefendencySystem();
    void RemoveSceneDependencySystemAll();

protected:
    void _OnRemovedSystem(std::type_index type) override;

private:
    void BindToScene(std::type_index type);

    TypeKeyBaseMapContainer<Handle<ISystemBase>> m_SceneDependencyContainer;
};

class TableDataManager : public ISystemManager {
public:
    template <class T>
    Ref<T> GetTable() const {
        return m_Container.Find<T>();
    }

    template <class T>
    Ref<T> MakeTable() {
        if (!GetTable<T>()) m_Container.Add<T>();
        return GetTable<T>();
    }

    // In the order in which the tables were made.
    void Build();
    // The tables get no call.
    void Clear() override;

private:
    TypeKeyBaseMapContainer<Ref<ITableData>> m_Container;
};

class GameDatabaseManager : public ISystemManager {
public:
    template <class T>
    Ref<T> GetGameDatabase() const {
        return m_Container.Find<T>();
    }

    template <class T>
    Ref<T> MakeGameDatabase() {
        if (!GetGameDatabase<T>()) m_Container.Add<T>();
        return GetGameDatabase<T>();
    }

    void Reset() override;
    void Clear() override;

private:
    TypeKeyBaseMapContainer<Ref<ISystemBase>> m_Container;
};

}  // namespace NN
