// Scenes are the owners of root nodes. Several can be loaded at once, from content/scenes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/action.h"
#include "platform/scene/node.h"

namespace Platform {

class Scene final : public Object {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    bool IsLoaded() const { return m_IsLoaded; }
    std::vector<Handle<Node>> Roots() const;

private:
    friend class Node;
    friend class Scenes;
    friend class World;

    std::string m_Name;
    bool m_IsLoaded = false;
    std::vector<std::unique_ptr<Node>> m_Roots;
};

// A load or unload in progress, which a routine can await.
class SceneOperation {
public:
    bool IsDone() const { return m_IsDone; }
    float Progress() const { return m_IsDone ? 1.0f : 0.9f; }

    // While this is false, a load holds back, and so does everything asked for after it.
    bool allowSceneActivation = true;

private:
    friend class Scenes;

    Action<> m_Work;
    bool m_IsDone = false;
};

// Loading and unloading finish at the start of the next frame, in the order they were asked for.
class Scenes {
public:
    enum class Mode { Single, Additive };

    // The scene can be found by its name at once, and reports when it is loaded.
    static Ref<SceneOperation> Load(const std::string& name, Mode mode = Mode::Single);
    static Ref<SceneOperation> Unload(const Handle<Scene>& scene);
    static Ref<SceneOperation> Unload(const std::string& name) { return Unload(Find(name)); }

    // The newest scene of that name.
    static Handle<Scene> Find(const std::string& name);
    // The loaded ones, oldest first, and last the one that holds what is kept across scenes.
    static std::vector<Handle<Scene>> All();

    // The scene that new root nodes are put into.
    static Handle<Scene> Active();
    static void SetActive(const Handle<Scene>& scene);

    // Makes the node a root of the scene.
    static void MoveTo(const Handle<Node>& node, const Handle<Scene>& scene);
    // Takes a root node out of its scene so that no unloading destroys it. A child stays with its parent.
    static void KeepAcrossScenes(const Handle<Node>& node);

    // A root in no scene. Nothing below it is ever active, which is what makes it a template.
    static Handle<Node> CreateDormant(std::string name);

    static Handlers<Handle<Scene>>& OnLoaded();

private:
    friend class Engine;
    static Ref<SceneOperation> Queue(Action<> work);
    static void RunOperations();
    static void Fill(const Handle<Scene>& scene, Mode mode);
    static void Remove(const Handle<Scene>& scene);
    static void RemoveAll();
};

}  // namespace Platform
