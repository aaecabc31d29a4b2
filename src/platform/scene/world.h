// The state behind nodes, components and scenes: who owns them, who is updated, and who is about to be destroyed.
// Private to the scene module.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace Platform {

class World {
public:
    static World& Get();

    // Takes a component that has just been enabled into the frame.
    void Enlist(Component& component);
    void StartNewComponents();
    void FixedUpdate() { Run(Component::kFixedUpdate, "FixedUpdate", &Component::FixedUpdate); }
    void Update() { Run(Component::kUpdate, "Update", &Component::Update); }
    void LateUpdate() { Run(Component::kLateUpdate, "LateUpdate", &Component::LateUpdate); }
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    // A destroyed object's memory stays until the end of the frame, since one of its methods may still be running.
    void Bury(std::unique_ptr<Object> destroyed) { m_Graveyard.push_back(std::move(destroyed)); }
    void DestroyDoomed();

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene kept{"KeptAcrossScenes"};
    Scene dormant{""};
    Handle<Scene> activeScene;
    std::deque<Ref<SceneOperation>> operations;
    Handlers<Handle<Scene>> onSceneLoaded;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    bool wantsToQuit = false;

private:
    void List(Component& component);
    void Run(Component::Phase phase, const char* name, void (Component::*hook)());
    template <class... Args>
    void NotifyAll(const char* name, void (Component::*hook)(Args...), Args... args);

    std::vector<Handle<Component>> m_Unstarted;
    std::vector<Handle<Component>> m_Updated[Component::kPhaseCount];
    std::vector<std::unique_ptr<Object>> m_Graveyard;
};

}  // namespace Platform
