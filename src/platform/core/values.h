// Positional, dynamically typed arguments, as windows and calls by name take them. An entry may be absent.
//
//     manager->ShowPopup("UITideWindow", {tideId, eTide::High, nullptr, record});
//     const int tideId = values.Get<int>(0);
//
// Numbers, enumerations and flags convert into each other. A Handle, or a Ref to an Object, comes back as any class
// that its object is; another Ref as its own class or a base; anything else as exactly the type that went in.
#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/object.h"

namespace Platform {

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Handle<T>> = true;
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

class Values;

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <class T>
        requires(!std::same_as<T, Value> && !std::same_as<T, Values>)
    Value(T value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            m_Content = static_cast<int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            m_Content = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            m_Content = std::string(std::move(value));
        } else if constexpr (std::is_pointer_v<T>) {
            if (value) m_Content = Handle<Object>(value);
        } else if constexpr (kIsHandle<T>) {
            if (value) m_Content = value.template As<Object>();
        } else if constexpr (kIsRef<T>) {
            if (value) m_Content = Shared{value, ThrowerOf(value), std::const_pointer_cast<void>(Erased(value))};
        } else {
            m_Content = std::any(std::move(value));
        }
    }

    bool IsAbsent() const { return m_Content.index() == 0; }

    // Nothing when the value is of another type. An absent value makes an empty Handle or Ref.
    template <class T>
    std::optional<T> TryGet() const {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (const auto* whole = std::get_if<int64_t>(&m_Content)) return static_cast<T>(*whole);
            if (const auto* real = std::get_if<double>(&m_Content)) return static_cast<T>(*real);
        } else if constexpr (std::same_as<T, std::string>) {
            if (const auto* text = std::get_if<std::string>(&m_Content)) return *text;
        } else if constexpr (kIsHandle<T>) {
            if (IsAbsent()) return T();
            if (const auto* object = std::get_if<Handle<Object>>(&m_Content)) {
                const T handle = object->As<typename T::Target>();
                if (handle || !*object) return handle;
            }
        } else if constexpr (kIsRef<T>) {
            if (IsAbsent()) return T();
            if (const auto* shared = std::get_if<Shared>(&m_Content)) return shared->As<typename T::Target>();
        } else if (const auto* other = std::get_if<std::any>(&m_Content)) {
            if (const T* value = std::any_cast<T>(other)) return *value;
        }
        return std::nullopt;
    }

    template <class T>
    bool Is() const {
        return !IsAbsent() && TryGet<T>().has_value();
    }

    template <class T>
    T Get() const {
        if (auto value = TryGet<T>()) return *std::move(value);
        throw Error("a value is not of type " + TypeName(typeid(T)));
    }

private:
    using Thrower = void (*)(void*);

    // A Ref of any class. Throwing its pointer is the one way to reach a base that only the reader knows.
    struct Shared {
        std::any exact;
        Thrower throwPointer;
        std::shared_ptr<void> object;

        template <class T>
        std::optional<Ref<T>> As() const {
            if (const auto* ref = std::any_cast<Ref<T>>(&exact)) return *ref;
            try {
                throwPointer(object.get());
            } catch (T* base) {
                return std::shared_ptr<T>(object, base);
            } catch (const Object* polymorphic) {
                if (auto* derived = dynamic_cast<T*>(const_cast<Object*>(polymorphic))) {
                    return std::shared_ptr<T>(object, derived);
                }
            } catch (const void*) {
            }
            return std::nullopt;
        }
    };

    template <class T>
    static Thrower ThrowerOf(const Ref<T>&) {
        return [](void* object) { throw static_cast<T*>(object); };
    }
    template <class T>
    static std::shared_ptr<const void> Erased(const Ref<T>& ref) {
        return ref.Shared();
    }

    std::variant<std::monostate, int64_t, double, std::string, Handle<Object>, Shared, std::any> m_Content;
};

class Values {
public:
    Values() = default;
    Values(std::initializer_list<Value> values) : m_Values(values) {}

    size_t Count() const { return m_Values.size(); }
    bool IsEmpty() const { return m_Values.empty(); }
    // Whether the position exists and its entry is present.
    bool Has(size_t index) const { return index < m_Values.size() && !m_Values[index].IsAbsent(); }
    const Value& operator[](size_t index) const {
        if (index >= m_Values.size()) throw Error("there is no value at position " + std::to_string(index));
        return m_Values[index];
    }

    template <class T>
    T Get(size_t index) const {
        return (*this)[index].Get<T>();
    }
    template <class T>
    T GetOr(size_t index, T fallback) const {
        return Has(index) ? Get<T>(index) : fallback;
    }

    void Add(Value value) { m_Values.push_back(std::move(value)); }

private:
    std::vector<Value> m_Values;
};

}  // namespace Platform
