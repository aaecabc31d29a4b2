// A piece of behaviour or data on a node. The engine calls its hooks in this order: OnCreate (inside the add, copy or
// first activation, after authored fields are set), OnEnable, OnStart (before its first update), then in every frame
// FixedUpdate, Update and LateUpdate, and at last OnDisable and OnDestroy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "platform/core/action.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/values.h"
#include "platform/scene/node.h"

namespace Platform {

template <class T>
class Type;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // Set right after construction, so not yet in a constructor.
    const Handle<Node>& GetNode() const { return m_Node; }
    const std::string& Name() const { return m_Node->Name(); }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    // Removes the component from its node at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    template <class T>
    Handle<T> GetComponent() const {
        return m_Node->GetComponent<T>();
    }
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return m_Node->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return m_Node->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        return m_Node->GetComponentInParent<T>(includeInactive);
    }

    // Nothing starts on an inactive node. The name is only for stopping by name.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Delayed calls run on the scaled clock, in the next frame at the earliest. Unlike routines they go on while the
    // node is inactive.
    RoutineHandle CallLater(float delay, Action<> call, std::string_view name = {});
    bool HasDelayedCall(std::string_view name) const;
    void CancelDelayedCall(std::string_view name);
    void CancelDelayedCalls();

    // Calls a method that Describe has named. False when there is none.
    bool CallByName(const std::string& method, const Values& arguments = {});

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool hasFocus) {}
    virtual void OnPause(bool isPaused) {}
    virtual void OnQuit() {}
    // The node, or one of its ancestors, has a new parent. Only created components get these two.
    virtual void OnParentChanged() {}
    // A child was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scenes;
    friend class World;
    using Runs = std::vector<std::shared_ptr<RoutineRun>>;

    enum Phase : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // A component that does not override one of these is dropped from that phase at its first call, and costs nothing
    // from then on. They are private so that no override can call them.
    virtual void FixedUpdate() { m_Wants[kFixedUpdate] = false; }
    virtual void Update() { m_Wants[kUpdate] = false; }
    virtual void LateUpdate() { m_Wants[kLateUpdate] = false; }

    // Delivers whatever OnCreate, OnEnable or OnDisable the state of the component and its node calls for.
    void Refresh();
    void Finish();
    template <class... Args>
    void Notify(const char* name, void (Component::*hook)(Args...), Args... args);
    void Report(const char* hook, const std::exception& exception) const;
    RoutineHandle Start(Runs& runs, Routine routine, std::string_view name);

    Handle<Node> m_Node;
    Runs m_Routines;
    Runs m_DelayedCalls;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsFinishing = false;
    bool m_Wants[kPhaseCount] = {true, true, true};
    bool m_IsListed[kPhaseCount] = {};
};

template <class... Args>
void Component::Notify(const char* name, void (Component::*hook)(Args...), Args... args) {
    try {
        (this->*hook)(args...);
    } catch (const std::exception& exception) {
        Report(name, exception);
    }
}

// A copy of the component's node and everything below it; see Instantiate for nodes.
template <std::derived_from<Component> T>
Handle<T> Instantiate(const Handle<T>& original, const Handle<Node>& parent = nullptr, bool keepWorld = false) {
    return Instantiate(original->GetNode(), parent, keepWorld)->template GetComponent<T>();
}

}  // namespace Platform
