/*
 * Queues loads and unloads as operations, which RunOperations carries out in order through Fill
 * and Remove. World holds the state they share: the queue, the list of scenes, the active scene
 * and the kept scene, which stands outside that list. A scene is listed as soon as its load is
 * asked for, but counts as loaded only once Fill has put its roots in place.
 */
#include "platform/scene/scene.h"

#include "platform/assets/markup.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace Platform {

std::vector<Handle<Node>> Scene::Roots() const {
    std::vector<Handle<Node>> roots;
    for (const auto& root : m_Roots) roots.emplace_back(root.get());
    return roots;
}

Ref<SceneOperation> Scenes::Load(const std::string& name, Mode mode) {
    const Handle<Scene> scene = World::Get().scenes.emplace_back(std::make_unique<Scene>(name)).get();
    return Queue({scene, [scene, mode] { Fill(scene, mode); }});
}

Ref<SceneOperation> Scenes::Unload(const Handle<Scene>& scene) {
    return Queue({kUnowned, [scene] { Remove(scene); }});
}

Ref<SceneOperation> Scenes::Queue(Action<> work) {
    const auto operation = MakeRef<SceneOperation>();
    operation->m_Work = std::move(work);
    World::Get().operations.push_back(operation);
    return operation;
}

void Scenes::RunOperations() {
    auto& operations = World::Get().operations;
    // What these operations ask for in turn waits for the next frame.
    for (size_t due = operations.size(); due > 0 && operations.front()->allowSceneActivation; --due) {
        // Taken off the queue before it runs, with this reference to keep it alive. If the second
        // of three operations holds back, just the first runs and the third waits too.
        const Ref<SceneOperation> operation = operations.front();
        operations.pop_front();
        Guarded("a scene change", [&] { operation->m_Work.RunOnce(); });
        operation->m_IsDone = true;
    }
}

void Scenes::Fill(const Handle<Scene>& scene, Mode mode) {
    // The new tree is built before any old scene goes, so an exception from either call leaves the
    // old scenes as they were.
    const Element element = Markup::Load("scenes/" + scene->Name() + ".xml");
    const Handle<Node> built = Markup::Build(element, scene->Name());
    if (mode == Mode::Single) {
        // The new scene is not marked loaded yet, so All leaves it out, and Remove ignores the
        // kept one.
        for (const Handle<Scene>& other : All()) Remove(other);
        SetActive(scene);
    }

    // Every root is in place before any is created, so that they can find each other.
    std::vector<Handle<Component>> components;
    for (const Handle<Node>& root : built->Children()) {
        root->MoveTo(*scene, nullptr);
        root->UpdateActiveFlags(components);
    }
    built->DestroyImmediate();
    scene->m_IsLoaded = true;
    for (const Handle<Component>& component : components) {
        // An earlier Refresh may have destroyed this component.
        if (component) component->Refresh();
    }
    OnLoaded()(scene);
}

// Roots are destroyed from the front, with the list read afresh each time, as destroying one may
// change it. The scene object goes last, since it owns them.
void Scenes::Remove(const Handle<Scene>& scene) {
    World& world = World::Get();
    if (!scene || scene == &world.kept) return;
    // What the dying objects make belongs to a scene that stays.
    scene->m_IsLoaded = false;
    if (world.activeScene == scene) world.activeScene = nullptr;
    while (!scene->m_Roots.empty()) scene->m_Roots.front()->DestroyImmediate();
    std::erase_if(world.scenes, [&](const auto& loaded) { return scene == loaded.get(); });
}

void Scenes::RemoveAll() {
    for (const Handle<Scene>& scene : All()) Remove(scene);
    // Remove passes over the kept scene, so its roots are destroyed here. One may take another
    // with it, hence the test of each handle.
    for (const Handle<Node>& root : World::Get().kept.Roots()) {
        if (root) root->DestroyImmediate();
    }
}

Handle<Scene> Scenes::Find(const std::string& name) {
    const auto& scenes = World::Get().scenes;
    const auto found = std::find_if(scenes.rbegin(), scenes.rend(), [&](auto& scene) { return scene->Name() == name; });
    return found == scenes.rend() ? nullptr : found->get();
}

std::vector<Handle<Scene>> Scenes::All() {
    std::vector<Handle<Scene>> scenes;
    for (const auto& scene : World::Get().scenes) {
        if (scene->m_IsLoaded) scenes.emplace_back(scene.get());
    }
    scenes.emplace_back(&World::Get().kept);
    return scenes;
}

Handle<Scene> Scenes::Active() {
    World& world = World::Get();
    if (!world.activeScene) {
        // Nodes need a home even before the first scene is loaded.
        if (All().size() == 1) world.scenes.emplace_back(std::make_unique<Scene>("Untitled"))->m_IsLoaded = true;
        // At least one loaded scene now stands before the kept one, which All puts last, so the
        // front is the oldest of them.
        world.activeScene = All().front();
    }
    return world.activeScene;
}

void Scenes::SetActive(const Handle<Scene>& scene) {
    World::Get().activeScene = scene;
}

void Scenes::MoveTo(const Handle<Node>& node, const Handle<Scene>& scene) {
    node->SetParent(nullptr);
    node->MoveTo(*scene, nullptr);
    // Activity is worked out last, once the node is in its new scene.
    node->RefreshActivity();
}

void Scenes::KeepAcrossScenes(const Handle<Node>& node) {
    if (!node->Parent()) MoveTo(node, &World::Get().kept);
}

Handle<Node> Scenes::CreateDormant(std::string name) {
    return &Node::CreateIn(World::Get().dormant, nullptr, std::move(name));
}

Handlers<Handle<Scene>>& Scenes::OnLoaded() {
    return World::Get().onSceneLoaded;
}

}  // namespace Platform
