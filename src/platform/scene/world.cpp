/*
 * Keeps the lists of components that take part in a run's frames and calls their hooks. An enabled
 * component waits in m_Unstarted until StartNewComponents enters it in the list of each phase it
 * wants and calls OnStart. Run makes sure of that first, then walks one phase's list and sweeps
 * out what no longer belongs there. DestroyDoomed empties the two doomed lists and then the
 * graveyard.
 */
#include "platform/scene/world.h"

#include "platform/core/per_run.h"

namespace Platform {

World& World::Get() {
    static PerRun<World> world;
    return *world;
}

void World::Enlist(Component& component) {
    if (component.m_IsStarted) {
        List(component);
    } else {
        m_Unstarted.emplace_back(&component);
    }
}

void World::List(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (!component.m_Wants[phase] || component.m_IsListed[phase]) continue;
        component.m_IsListed[phase] = true;
        m_Updated[phase].emplace_back(&component);
    }
}

void World::StartNewComponents() {
    while (!m_Unstarted.empty()) {
        // The list is taken out first, because OnStart may enable more components and so append to
        // m_Unstarted; the outer loop picks those up.
        for (const Handle<Component>& component : std::exchange(m_Unstarted, {})) {
            if (!component || !component->m_IsRunning || component->m_IsStarted) continue;
            // Set before the hook, so that enlisting this component again from inside OnStart
            // leads straight to List.
            component->m_IsStarted = true;
            List(*component);
            component->Notify("OnStart", &Component::OnStart);
        }
    }
}

void World::Run(Component::Phase phase, const char* name, void (Component::*hook)()) {
    StartNewComponents();
    std::vector<Handle<Component>>& components = m_Updated[phase];
    // By index, and no further than now: a hook may enable more components.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // Looked up anew each round, since a hook may append to the list and move its storage.
        Component* component = components[i].Get();
        if (component && component->m_IsRunning) component->Notify(name, hook);
    }
    // The flag changes together with the entry: a component swept out here can be listed again
    // later, and one that stays is not listed twice.
    std::erase_if(components, [phase](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component) return true;
        component->m_IsListed[phase] = component->m_IsRunning && component->m_Wants[phase];
        return !component->m_IsListed[phase];
    });
}

template <class... Args>
void World::NotifyAll(const char* name, void (Component::*hook)(Args...), Args... args) {
    // Handles are gathered before the first hook runs, as a hook may change the node trees.
    std::vector<Handle<Component>> components;
    for (const Handle<Scene>& scene : Scenes::All()) {
        for (const Handle<Node>& root : scene->Roots()) {
            std::ranges::move(root->GetComponentsInChildren<Component>(true), std::back_inserter(components));
        }
    }
    for (const Handle<Component>& component : components) {
        if (component && component->m_IsCreated) component->Notify(name, hook, args...);
    }
}

void World::NotifyFocus(bool hasFocus) {
    NotifyAll("OnFocus", &Component::OnFocus, hasFocus);
}
void World::NotifyPause(bool isPaused) {
    NotifyAll("OnPause", &Component::OnPause, isPaused);
}
void World::NotifyQuit() {
    NotifyAll("OnQuit", &Component::OnQuit);
}

void World::DestroyDoomed() {
    // Destroying one object may doom others, so this repeats until both lists stay empty.
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyImmediate();
        }
        for (const Handle<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyImmediate();
        }
    }
    std::exchange(m_Graveyard, {}).clear();
}

}  // namespace Platform
