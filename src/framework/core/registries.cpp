/*
 * Systems are looked up by a type key in one container, while a second one owns the plain objects
 * among them. Registering, dropping and clearing keep the two in step. The game's registry adds a
 * list of keys bound to the scene, which lets it end those systems as a group and leave the others
 * running.
 */
#include "framework/core/registries.h"

namespace NN {
namespace {

template <class Systems>
void CallEach(const Systems& systems, void (ISystemBase::*step)()) {
    for (const auto& system : systems.Values()) {
        if (system) (*system.*step)();
    }
}

void DestroyNodeOf(const Handle<ISystemBase>& system) {
    // A plain system is no Component, so the cast comes back empty and nothing happens; such a
    // system ends when its ownership entry goes.
    if (const auto component = system.As<Component>()) component->GetNode()->Destroy();
}

}  // namespace

Handle<ISystemBase> SystemManagerBase::Find(std::type_index type) const {
    return m_Container.Find(type);
}

bool SystemManagerBase::Register(std::type_index type, const Handle<ISystemBase>& system,
                                 const Ref<Object>& ownership) {
    if (!_CheckTemplateType(*system)) {
        // MakeMonoSystem has already put the component into the scene, so a refused one must be
        // destroyed here or its node would stay behind.
        DestroyNodeOf(system);
        return false;
    }
    // A component that was destroyed behind the registry's back gives up its place.
    if (!Find(type)) m_Container.Set(type, system);
    // Ownership is stored only if this very system holds the key, not when a living one kept the
    // place.
    if (ownership && Find(type) == system) m_PlainSystems.Add(type, ownership);
    return true;
}

void SystemManagerBase::Drop(std::type_index type) {
    // The node goes first, since it is found through the entry that the next line removes.
    DestroyNodeOf(Find(type));
    m_Container.Remove(type);
    m_PlainSystems.Remove(type);
}

void SystemManagerBase::RemoveSystem(std::type_index type, bool callClear, bool notifyChild) {
    const Handle<ISystemBase> system = Find(type);
    if (!system) return;
    if (callClear) {
        system->PreClear();
        system->Clear();
    }
    // The entry goes by the key it was found under: a system kept under its base class has no entry of its own class,
    // and removing that one would leave the base entry pointing at a destroyed node.
    Drop(type);
    if (notifyChild) _OnRemovedSystem(type);
}

void SystemManagerBase::Reset() {
    CallEach(m_Container, &ISystemBase::Reset);
}

void SystemManagerBase::Clear() {
    CallEach(m_Container, &ISystemBase::PreClear);
    CallEach(m_Container, &ISystemBase::Clear);
    m_Container.DoSomething(DestroyNodeOf);
    m_Container.Clear();
    m_PlainSystems.Clear();
}

bool SystemManager::_CheckTemplateType(const ISystemBase& system) const {
    return dynamic_cast<const ISystem*>(&system) != nullptr;
}

void GameSystemManager::BindToScene(std::type_index type) {
    m_SceneDependencyContainer.Set(type, Find(type));
}

void GameSystemManager::Clear() {
    SystemManagerBase::Clear();
    // The base Clear does not call _OnRemovedSystem, so the bindings are dropped here.
    m_SceneDependencyContainer.Clear();
}

void GameSystemManager::CallPreClearBySceneDefendencySystem() {
    CallEach(m_SceneDependencyContainer, &ISystemBase::PreClear);
}

void GameSystemManager::RemoveSceneDependencySystemAll() {
    CallEach(m_SceneDependencyContainer, &ISystemBase::Clear);
    // Drop does not notify, so the bindings stay unchanged until they are cleared together below.
    for (const std::type_index type : m_SceneDependencyContainer.Keys()) Drop(type);
    m_SceneDependencyContainer.Clear();
}

void GameSystemManager::_OnRemovedSystem(std::type_index type) {
    // If the key stayed bound, a system made later under it without scene dependency would still
    // be dropped at the end of the scene.
    m_SceneDependencyContainer.Remove(type);
}

void TableDataManager::Build() {
    for (const Ref<ITableData>& table : m_Container.Values()) table->Build();
}

void TableDataManager::Clear() {
    m_Container.Clear();
}

void GameDatabaseManager::Reset() {
    CallEach(m_Container, &ISystemBase::Reset);
}

void GameDatabaseManager::Clear() {
    CallEach(m_Container, &ISystemBase::Clear);
    m_Container.Clear();
}

}  // namespace NN
