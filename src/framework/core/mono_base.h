// The base of nearly every component. It turns the engine's notices into the _On... hooks, and sees to it that event
// listeners are registered once and removed once.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace NN {

class MonoBase : public Component {
public:
    void _AddEventListener();
    void _RemoveEventListener();

    Handlers<Handle<MonoBase>, bool> Event_Enable;
    // Not raised when the application quits.
    Handlers<Handle<MonoBase>> Event_Destroy;
    // The component's node, taken at creation; a node carries its own transform here.
    Handle<Node> transform;
    bool isDoneAwake = false;
    bool isDoneStart = false;

protected:
    virtual void _OnAwake() {}
    virtual void _OnEnable() {}
    virtual void _OnStart() {}
    virtual void _OnDisable() {}
    // An override calls this one, so that its listeners are removed. Not called when the application quits.
    virtual void _OnDestroy() { _RemoveEventListener(); }
    virtual void _OnApplicationPause(bool pauseStatus) {}
    virtual void _OnApplicationQuit() {}
    virtual void _OnAddEventListener() {}
    virtual void _OnRemoveEventListener() {}

    bool IsApplicationQuit() const { return m_IsApplicationQuit; }

private:
    void OnCreate() final;
    void OnEnable() final;
    void OnStart() final;
    void OnDisable() final;
    void OnDestroy() final;
    void OnPause(bool isPaused) final;
    void OnQuit() final;

    bool m_IsApplicationQuit = false;
    bool m_IsAddEventListener = false;
};

}  // namespace NN
