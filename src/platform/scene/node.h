// An object of the scene: a name, a place in space and in the tree, and an ordered list of components.
// The scene owns its nodes; everybody else holds a Handle.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/values.h"

namespace Platform {

class Component;
class Scene;

// Hears when its node moves in the world, or takes another layer. It must not change the tree while it hears.
class INodeWatcher {
public:
    virtual void OnNodeChanged() = 0;

protected:
    ~INodeWatcher() = default;
};

class Node final : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    // An active, empty node under the parent, or at the root of the active scene.
    static Handle<Node> Create(std::string name, const Handle<Node>& parent = nullptr);
    ~Node() override;

    // Destroys the node and all below it at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    bool IsStatic() const { return m_IsStatic; }
    void SetStatic(bool isStatic) { m_IsStatic = isStatic; }
    // "Root/Child/Node", for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActive; }
    void SetActive(bool active);

    // The tree.
    Handle<Scene> GetScene() const;
    Handle<Node> Parent() const { return m_Parent; }
    Handle<Node> Root();
    // The node becomes the last child. Without `keepWorld` its local position, rotation and scale stay as they are.
    void SetParent(const Handle<Node>& parent, bool keepWorld = true);
    // True for the node itself too.
    bool IsChildOf(const Handle<Node>& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Handle<Node> GetChild(int index) const;
    // A snapshot, safe to walk while the tree changes.
    std::vector<Handle<Node>> Children() const;
    // For the engine's own walks, during which nothing changes.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // A direct child by name, or a deeper one by "Child/Grandchild"; inactive ones too.
    Handle<Node> Find(std::string_view path);
    // The first node of that name anywhere below, depth first; inactive ones too.
    Handle<Node> FindDescendant(std::string_view name);
    // Among the active nodes of all scenes, depth first.
    static Handle<Node> FindInScenes(std::string_view path);
    static Handle<Node> FindWithTag(std::string_view tag);
    static std::vector<Handle<Node>> FindAllWithTag(std::string_view tag);

    // Space.
    const Vector3& LocalPosition() const { return m_Position; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(m_Rotation); }
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Euler(angles)); }
    const Vector3& LocalScale() const { return m_Scale; }
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Euler(angles)); }
    // The scale in the world, as far as three numbers can tell it.
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    void LookAt(const Vector3& target, const Vector3& up = kUp);
    // Along and about the node's own axes.
    void Translate(const Vector3& offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(const Vector3& angles) { SetLocalRotation(m_Rotation * Euler(angles)); }
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }
    // Differs from its last value whenever the node has moved in the world since, so that results can be cached.
    uint32_t TransformVersion() const;
    // A watcher hears when the node takes another layer, and when it or an ancestor moves for the first time since
    // the node's place in the world was last read; so whoever reads the place after each notice hears of every move.
    void AddWatcher(INodeWatcher& watcher) { m_Watchers.push_back(&watcher); }
    void RemoveWatcher(INodeWatcher& watcher) { std::erase(m_Watchers, &watcher); }

    // Components. T may be any base or interface of one.
    template <class T>
    Handle<T> AddComponent() {
        return Cast<T>(AddComponent([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
    }
    Component& AddComponent(Factory factory);
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(Reach::Self, true);
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return All<T>(Reach::Self, true);
    }
    // The node itself always counts; below or above it, nodes that are switched off only when asked.
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(Reach::Down, includeInactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Reach::Down, includeInactive);
    }
    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        return First<T>(Reach::Up, includeInactive);
    }
    // On the active nodes of all scenes.
    template <class T>
    static std::vector<Handle<T>> FindComponents() {
        std::vector<Handle<T>> found;
        for (const Handle<Node>& root : ActiveRoots()) {
            for (Handle<T>& component : root->GetComponentsInChildren<T>()) found.push_back(std::move(component));
        }
        return found;
    }
    template <class T>
    static Handle<T> FindComponent() {
        const auto found = FindComponents<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Calls the named method on each of the node's components that has it. False when none has.
    bool SendMessage(const std::string& method, const Values& arguments = {});

private:
    friend class Component;
    friend class NodeCopier;
    friend class Scenes;
    friend class World;

    enum class Reach { Self, Down, Up };
    static constexpr int kKnownPairBits = 6;
    static constexpr size_t kKnownPairs = size_t{1} << kKnownPairBits;
    using Test = bool (*)(Component*);
    struct Slot {
        std::unique_ptr<Component> component;
        Factory factory;
    };

    explicit Node(std::string name);
    static Node& CreateIn(Scene& scene, Node* parent, std::string name);
    static std::vector<Handle<Node>> ActiveRoots();

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void MoveTo(Scene& scene, Node* parent);
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Handle<Component>>& affected);
    void NotifyComponents(Reach reach, const char* name, void (Component::*hook)());
    void Finish();
    void MarkMoved();

    // Appends the components that pass the test, up to `most` of them.
    void Search(Reach reach, bool includeInactive, Test test, size_t most, std::vector<Component*>& found) const;
    Component* SearchFirst(Reach reach, bool includeInactive, Test test) const;
    static const Lifetime& LifetimeOf(const Component& component);

    // Component is incomplete here, so the casts must depend on a template parameter. Whether a class is a T never
    // changes, so each class is asked once and the answer is kept in a small table for T: a pair of entries chosen by
    // the address of the class's type record, each entry that address with the answer in its lowest bit. A class new
    // to its pair takes the first entry and moves the one there to the second. Entries are whole words, so any thread
    // may read and write them; one that another thread has just replaced is only asked again.
    template <class T, class Base = Component>
    static bool Is(Base* component) {
        if constexpr (std::is_base_of_v<T, Base>) {
            return true;
        } else {
            static std::array<std::atomic<uintptr_t>, 2 * kKnownPairs> known{};
            const auto type = reinterpret_cast<uintptr_t>(&typeid(*component));
            std::atomic<uintptr_t>* pair = &known[2 * PairOf(type)];
            for (int entry = 0; entry < 2; ++entry) {
                const uintptr_t answer = pair[entry].load(std::memory_order_relaxed);
                if ((answer & ~uintptr_t{1}) == type) return (answer & 1) != 0;
            }
            const bool isT = dynamic_cast<T*>(component) != nullptr;
            pair[1].store(pair[0].load(std::memory_order_relaxed), std::memory_order_relaxed);
            pair[0].store(type | uintptr_t{isT}, std::memory_order_relaxed);
            return isT;
        }
    }
    // Type records lie close together at regular steps, so their addresses are spread by Fibonacci hashing.
    static constexpr size_t PairOf(uintptr_t type) {
        return static_cast<size_t>((uint64_t{type} * 0x9E3779B97F4A7C15ULL) >> (64 - kKnownPairBits));
    }
    // Once Is has said yes, a class that derives from Base without a virtual base needs no search of its own.
    template <class T, class Base = Component>
    static Handle<T> Cast(Base& component) {
        if constexpr (std::is_base_of_v<Base, T> && requires { static_cast<T*>(&component); }) {
            return Handle<T>(static_cast<T*>(&component), LifetimeOf(component));
        } else {
            return Handle<T>(dynamic_cast<T*>(&component), LifetimeOf(component));
        }
    }
    template <class T>
    Handle<T> First(Reach reach, bool includeInactive) const {
        Component* component = SearchFirst(reach, includeInactive, Is<T>);
        return component ? Cast<T>(*component) : nullptr;
    }
    template <class T>
    std::vector<Handle<T>> All(Reach reach, bool includeInactive) const {
        std::vector<Component*> components;
        Search(reach, includeInactive, Is<T>, SIZE_MAX, components);
        std::vector<Handle<T>> handles;
        for (Component* component : components) handles.push_back(Cast<T>(*component));
        return handles;
    }

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsStatic = false;
    bool m_IsFinishing = false;

    Scene* m_Scene = nullptr;  // Set on roots only.
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<Slot> m_Components;
    std::vector<INodeWatcher*> m_Watchers;

    Vector3 m_Position{0};
    Quaternion m_Rotation;
    Vector3 m_Scale{1};
    // Made again with the matrix, from the parent's, so that they equal the products over all ancestors.
    mutable Matrix4 m_LocalToWorld;
    mutable Quaternion m_WorldRotation;
    mutable Vector3 m_LossyScale{1};
    mutable bool m_HasMoved = true;
    mutable uint32_t m_TransformVersion = 0;
};

// A copy of a template or a live node with everything below it, named after it with "(Clone)". Described fields are
// copied, and those that point into the original point into the copy. It keeps the original's local position, rotation
// and scale, or with `keepWorld` those in the world.
Handle<Node> Instantiate(const Handle<Node>& original, const Handle<Node>& parent = nullptr, bool keepWorld = false);

}  // namespace Platform
