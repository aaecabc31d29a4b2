// Calls kept for later. An Action is one call and Handlers is a list of them; neither reaches an object that has died.
//
//     Action<int> done{this, &Shop::OnBought};            // equal to any other action of that object and method
//     Action<int> done{this, [=, this](int id) { ... }};  // a lambda that captures names its owner
//     button->onClick.Add(this, &Shop::OnClickBuy);
//
// The method or lambda takes either all the arguments or none.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace Platform {

// The owner to name for a lambda that captures nothing that can die before it.
inline constexpr struct UnownedTag {
} kUnowned;

namespace Detail {

// What makes two actions equal, apart from being copies of one another.
struct ActionIdentity {
    Lifetime owner;
    std::array<char, 16> target{};
    bool hasTarget = false;

    template <class Target>
    void SetTarget(Target function) {
        std::memcpy(target.data(), &function, sizeof function);
        hasTarget = true;
    }
    bool Matches(const ActionIdentity& other) const {
        return hasTarget && other.hasTarget && owner.Identity() == other.owner.Identity() && target == other.target;
    }
};

template <class Owner>
auto* PointerOf(const Owner& owner) {
    if constexpr (std::is_pointer_v<Owner>) {
        return owner;
    } else {
        return owner.operator->();
    }
}

template <class Owner>
Lifetime LifetimeOf(const Owner& owner) {
    if constexpr (requires { owner.GetLifetime(); }) {
        return owner.GetLifetime();
    } else {
        return owner->GetLifetime();
    }
}

}  // namespace Detail

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    // A free function, a static method, or a lambda that captures nothing.
    template <class Function>
        requires(std::is_function_v<std::remove_pointer_t<Function>> || std::is_empty_v<Function>) &&
                (std::is_invocable_v<Function, Args...> || std::is_invocable_v<Function>)
    Action(Function function) : Action(kUnowned, function) {
        if constexpr (std::is_pointer_v<Function>) m_Call->identity.SetTarget(function);
    }

    template <class Function>
    Action(UnownedTag, Function function) : m_Call(new FunctionCall<Function>(std::move(function))) {}

    // The owner is an Object, given by pointer, Handle or Ref. It is watched, not kept alive.
    template <class Owner, class Function>
        requires requires(const Owner& owner) { *owner; }
    Action(const Owner& owner, Function function) {
        auto* object = Detail::PointerOf(owner);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Call.reset(new MethodCall<std::remove_pointer_t<decltype(object)>, Function>(object, function));
            m_Call->identity.SetTarget(function);
        } else {
            m_Call.reset(new FunctionCall<Function>(std::move(function)));
        }
        m_Call->identity.owner = Detail::LifetimeOf(owner);
    }

    explicit operator bool() const { return m_Call && !m_Call->identity.owner.HasEnded(); }

    // Does nothing when the action is empty or its owner has died. The action may replace itself while it runs.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto call = m_Call;
        call->Run(args...);
    }

    // Empties the action, then runs what it held.
    void RunOnce(Args... args) { std::exchange(*this, nullptr)(args...); }

    bool operator==(const Action& other) const {
        return m_Call == other.m_Call || (m_Call && other.m_Call && m_Call->identity.Matches(other.m_Call->identity));
    }
    bool BelongsTo(const Lifetime& owner) const {
        return m_Call && m_Call->identity.owner.Identity() == owner.Identity();
    }

private:
    struct Call {
        virtual ~Call() = default;
        virtual void Run(Args... args) = 0;
        Detail::ActionIdentity identity;
    };

    template <class Function>
    struct FunctionCall final : Call {
        explicit FunctionCall(Function function) : function(std::move(function)) {}
        void Run(Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                function(args...);
            } else {
                function();
            }
        }
        Function function;
    };

    template <class Owner, class Method>
    struct MethodCall final : Call {
        MethodCall(Owner* owner, Method method) : owner(owner), method(method) {}
        void Run(Args... args) override {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        }
        Owner* owner;
        Method method;
    };

    std::shared_ptr<Call> m_Call;
};

// Handlers are called in the order they were added, from a snapshot: one that is added during a delivery waits for the
// next, and one that is removed is still called, unless its owner has died. Duplicates are accepted.
template <class... Args>
class Handlers {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) {
        if (handler) Edit().push_back(std::move(handler));
    }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    // Removes the last equal handler.
    void Remove(const Handler& handler) {
        if (!Contains(handler)) return;
        auto& list = Edit();
        const auto last = std::find(list.rbegin(), list.rend(), handler);
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Handler(owner, method));
    }
    // Adds the method when `isAdded`, else removes it, so that one list of subscriptions can both make and undo them.
    template <class Owner, class Method>
    void Toggle(bool isAdded, const Owner& owner, Method method) {
        if (isAdded) {
            Add(owner, method);
        } else {
            Remove(owner, method);
        }
    }
    // Removes every method and lambda of the owner.
    template <class Owner>
    void RemoveAll(const Owner& owner) {
        const Lifetime lifetime = Detail::LifetimeOf(owner);
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.BelongsTo(lifetime); });
    }
    void Clear() { m_List.reset(); }

    bool Contains(const Handler& handler) const {
        return m_List && std::find(m_List->begin(), m_List->end(), handler) != m_List->end();
    }
    size_t Count() const {
        return m_List ? std::count_if(m_List->begin(), m_List->end(), [](const Handler& h) { return bool(h); }) : 0;
    }
    explicit operator bool() const { return Count() > 0; }

    void operator()(Args... args) const {
        const auto snapshot = m_List;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    // A list that a delivery or a copy shares is copied before it changes.
    std::vector<Handler>& Edit() {
        if (!m_List) m_List = std::make_shared<std::vector<Handler>>();
        if (m_List.use_count() > 1) m_List = std::make_shared<std::vector<Handler>>(*m_List);
        std::erase_if(*m_List, [](const Handler& handler) { return !handler; });
        return *m_List;
    }

    std::shared_ptr<std::vector<Handler>> m_List;
};

}  // namespace Platform
