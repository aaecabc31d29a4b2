// Makes a component's fields and methods known by name, to templates, copies, buttons and animation events.
//
//     void UITideWindow::Describe(Type<UITideWindow>& type) {
//         type.Field("remainText", &UITideWindow::remainText).Method("OnClickCollect", &UITideWindow::OnClickCollect);
//     }
//     NEROVA_COMPONENT(UITideWindow);
//
// A class describes only what it adds; what its registered bases describe is found by itself. Describe is optional.
// Only described fields survive a copy. field_codec.h lists the types that a field can have.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/type_info.h"

// Registers a component class under its name. It stands in the class's source file, inside its namespace.
#define NEROVA_COMPONENT(Class) NEROVA_COMPONENT_AS(Class, #Class)
#define NEROVA_COMPONENT_AS(Class, name) \
    static const bool NEROVA_JOIN(kIsRegistered, __COUNTER__) [[maybe_unused]] = ::Platform::Type<Class>::Register(name)
#define NEROVA_JOIN(a, b) NEROVA_JOIN_EXPANDED(a, b)
#define NEROVA_JOIN_EXPANDED(a, b) a##b

namespace Platform {

// T is a component, or a plain record that is itself the type of a field.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_Info(info) {}

    template <class V, class Owner>
    Type& Field(const char* name, V Owner::* member) {
        m_Info.fields.emplace_back(new MemberField<V>(name, member));
        return *this;
    }

    // A field that is reached through a getter and a setter.
    template <class Getter, class Setter>
    Type& Property(const char* name, Getter get, Setter set) {
        m_Info.fields.emplace_back(new PropertyField<Getter, Setter>(name, get, set));
        return *this;
    }

    // A value that templates write as text and that only changes other state, so a copy skips it.
    Type& Attribute(const char* name, std::function<void(T&, std::string_view)> set) {
        m_Info.fields.emplace_back(new AttributeField(name, std::move(set)));
        return *this;
    }

    // State that a copy takes over as it is, and that templates cannot name.
    template <class V>
    Type& Copied(V T::* member) {
        m_Info.fields.emplace_back(new CopiedField<V>(member));
        return *this;
    }

    // The method's parameters are filled from Values; surplus values are ignored. A returned Routine is started.
    template <class Result, class Owner, class... Params>
    Type& Method(const char* name, Result (Owner::*method)(Params...)) {
        m_Info.methods.emplace_back(new NamedMethod<Result, Params...>(name, method));
        return *this;
    }

    static bool Register(const char* name) {
        TypeInfo& info = TypeInfo::Register(name, typeid(T));
        info.cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
        if constexpr (std::is_default_constructible_v<T>) {
            info.factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (requires(Type& type) { T::Describe(type); }) {
            info.describe = [](TypeInfo& described) {
                Type type(described);
                T::Describe(type);
            };
        }
        return true;
    }

private:
    template <class V>
    struct MemberField final : FieldInfo {
        MemberField(const char* name, V T::* member) : FieldInfo(name), member(member) {}
        void Read(void* object, const FieldSource& source) const override {
            FieldCodec<V>::Read(static_cast<T*>(object)->*member, source);
        }
        void Copy(void* from, void* to, const CopyMap& copies) const override {
            FieldCodec<V>::Copy(static_cast<T*>(from)->*member, static_cast<T*>(to)->*member, copies);
        }
        V T::* member;
    };

    template <class Getter, class Setter>
    struct PropertyField final : FieldInfo {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

        PropertyField(const char* name, Getter get, Setter set) : FieldInfo(name), get(get), set(set) {}
        void Read(void* object, const FieldSource& source) const override {
            V value{};
            FieldCodec<V>::Read(value, source);
            std::invoke(set, *static_cast<T*>(object), std::move(value));
        }
        void Copy(void* from, void* to, const CopyMap& copies) const override {
            V value{};
            FieldCodec<V>::Copy(std::invoke(get, *static_cast<T*>(from)), value, copies);
            std::invoke(set, *static_cast<T*>(to), std::move(value));
        }
        Getter get;
        Setter set;
    };

    struct AttributeField final : FieldInfo {
        AttributeField(const char* name, std::function<void(T&, std::string_view)> set) : FieldInfo(name), set(set) {}
        void Read(void* object, const FieldSource& source) const override {
            set(*static_cast<T*>(object), source.Text());
        }
        void Copy(void* from, void* to, const CopyMap& copies) const override {}
        std::function<void(T&, std::string_view)> set;
    };

    template <class V>
    struct CopiedField final : FieldInfo {
        explicit CopiedField(V T::* member) : FieldInfo(""), member(member) {}
        void Read(void* object, const FieldSource& source) const override {}
        void Copy(void* from, void* to, const CopyMap& copies) const override {
            static_cast<T*>(to)->*member = static_cast<T*>(from)->*member;
        }
        V T::* member;
    };

    template <class Result, class... Params>
    struct NamedMethod final : MethodInfo {
        NamedMethod(const char* name, Result (T::*method)(Params...)) : MethodInfo(name), method(method) {}
        void Call(void* object, const Values& arguments) const override {
            Call(*static_cast<T*>(object), arguments, std::index_sequence_for<Params...>());
        }
        template <size_t... Index>
        void Call(T& object, const Values& arguments, std::index_sequence<Index...>) const {
            if constexpr (std::same_as<Result, Routine>) {
                object.StartRoutine((object.*method)(arguments.Get<std::remove_cvref_t<Params>>(Index)...), name);
            } else {
                (object.*method)(arguments.Get<std::remove_cvref_t<Params>>(Index)...);
            }
        }
        Result (T::*method)(Params...);
    };

    TypeInfo& m_Info;
};

}  // namespace Platform
