// The two ways to refer to an object: Handle watches one that somebody else owns, Ref shares the ownership.
// Following an empty one throws. Both work with a class that is only forward-declared.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/error.h"

namespace Platform {

// Tells whether an object is still there, also after its memory has gone. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : m_State(other.m_State) {
        if (m_State) ++m_State->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : m_State(std::exchange(other.m_State, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(m_State, other.m_State);
        return *this;
    }
    ~Lifetime() {
        if (m_State && --m_State->watchers == 0) delete m_State;
    }

    bool IsAlive() const { return m_State && m_State->alive; }
    // False for a lifetime that watches nothing.
    bool HasEnded() const { return m_State && !m_State->alive; }
    // The same for all watchers of one object, and never shared with another while any of them remains.
    const void* Identity() const { return m_State; }

private:
    friend class Object;
    struct State {
        int watchers = 1;
        bool alive = true;
    };

    State* m_State = nullptr;
};

// The base of whatever can be watched by a Handle or own a handler: nodes, components, and plain classes that need it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() { m_Lifetime.m_State = new Lifetime::State; }
    // A copy is another object, with a life of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { EndLife(); }

    const Lifetime& GetLifetime() const { return m_Lifetime; }

protected:
    void EndLife() { m_Lifetime.m_State->alive = false; }

private:
    Lifetime m_Lifetime;
};

// Shared ownership of a plain object: a model, row, packet, payload or reply.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(std::shared_ptr<U> object) : m_Object(std::move(object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Object(other.Shared()) {}

    explicit operator bool() const { return m_Object != nullptr; }
    T* operator->() const {
        if (!m_Object) [[unlikely]]
            ThrowEmpty(__PRETTY_FUNCTION__);
        return m_Object.get();
    }
    T& operator*() const { return *operator->(); }
    // The pointer, or null; not to be kept beyond the call.
    T* Get() const { return m_Object.get(); }
    const std::shared_ptr<T>& Shared() const { return m_Object; }

    // The same object as another class, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return std::dynamic_pointer_cast<U>(m_Object);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_Object == other.Shared();
    }
    bool operator==(const T* object) const { return m_Object.get() == object; }

private:
    std::shared_ptr<T> m_Object;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A Ref to an Object that MakeRef has made, usually `RefTo(this)`.
template <class T>
Ref<T> RefTo(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

// A back pointer to a shared object that is not an Object; for those, a Handle is simpler.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& object) : m_Object(object.Shared()) {}

    Ref<T> Lock() const { return m_Object.lock(); }

private:
    std::weak_ptr<T> m_Object;
};

// Watches an Object, as its own class or as any base or interface of it. Tests false once the object is destroyed.
template <class T>
class Handle {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : m_Object(object), m_Lifetime(object ? object->GetLifetime() : Lifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : m_Object(other.Get()), m_Lifetime(other.GetLifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
    Handle(const Ref<U>& object) : Handle(object.Get()) {}
    Handle(T* object, Lifetime lifetime) : m_Object(object), m_Lifetime(object ? std::move(lifetime) : Lifetime()) {}

    explicit operator bool() const { return m_Lifetime.IsAlive(); }
    T* operator->() const {
        if (!m_Lifetime.IsAlive()) [[unlikely]]
            ThrowEmpty(__PRETTY_FUNCTION__);
        return m_Object;
    }
    T& operator*() const { return *operator->(); }
    // The pointer, or null; not to be kept beyond the call.
    T* Get() const { return m_Lifetime.IsAlive() ? m_Object : nullptr; }
    const Lifetime& GetLifetime() const { return m_Lifetime; }

    // The same object as another class, or empty when it is not one.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()), m_Lifetime);
    }

    // Handles are equal when they were made for the same object, whether or not it still lives.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return m_Lifetime.Identity() == other.GetLifetime().Identity();
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* m_Object = nullptr;
    Lifetime m_Lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace Platform

template <class T>
struct std::hash<Platform::Handle<T>> {
    size_t operator()(const Platform::Handle<T>& handle) const {
        return std::hash<const void*>()(handle.GetLifetime().Identity());
    }
};

template <class T>
struct std::hash<Platform::Ref<T>> {
    size_t operator()(const Platform::Ref<T>& ref) const { return std::hash<const void*>()(ref.Get()); }
};
