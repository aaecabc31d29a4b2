// Systems talk through event objects: a class with a handler list and a Send_ method for each event. Every handler has
// run by the time Send_ returns.
#pragma once

#include <string>

#include "framework/core/event_data.h"
#include "framework/core/object_pool.h"
#include "framework/core/type_key_map.h"

namespace NN {

class ICommand;
class ResponseResult;

// The argument of an event that has nothing to tell.
struct EventArgs {};

class EventElement : public Object {
public:
    using Handle_Default = Handlers<>;
    using Handle_Int = Handlers<int>;
    using Handle_UInt = Handlers<unsigned>;
    using Handle_Bool = Handlers<bool>;
    using Handle_Float = Handlers<float>;
    using Handle_String = Handlers<std::string>;
    using Handle_Response = Handlers<Ref<ResponseResult>>;
    using Handle_EventArgs = Handlers<EventArgs>;
    using Handle_EventData = Handlers<Ref<EventData>>;
    using Handle_CommandData = Handlers<Ref<ICommand>>;

    virtual void Initialize() {}
    virtual void Clear() {}

protected:
    // Takes a payload from the pools, lets `fill` set it, delivers it and gives it back. Without handlers none is
    // taken.
    template <class TPayload, class List, class Fill>
    static void SendPooled(const List& handlers, Fill fill) {
        if (!handlers) return;
        const Ref<TPayload> payload = GlobalObjectPools::instance->Get<TPayload>();
        fill(*payload);
        handlers(payload);
        GlobalObjectPools::instance->Free(payload, false);
    }
};

// Holds one event object of each class.
class EventManager {
public:
    template <class T>
    Ref<T> Get() const {
        return m_Container.Find<T>();
    }

    // Initialises a new one. The flag of the first call holds.
    template <class T>
    Ref<T> Make(bool isSceneDependency) {
        if (!Get<T>()) Register(MakeRef<T>(), isSceneDependency);
        return Get<T>();
    }

    template <class T>
    void Remove() {
        m_Container.Remove<T>();
    }

    // The event objects stay registered.
    void Clear();
    void RemoveSceneDependencySystemAll();

private:
    void Register(const Ref<EventElement>& element, bool isSceneDependency);

    TypeKeyBaseMapContainer<Ref<EventElement>> m_Container;
    TypeKeyBaseMapContainer<Ref<EventElement>> m_SceneDependencyContainer;
};

}  // namespace NN
