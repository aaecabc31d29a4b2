// Describes a component's members under their own names, so that each is named once:
//
//     NEROVA_DESCRIBE(UITideWindow, FIELDS(remainText), METHODS(OnClickCollect));
//     NEROVA_COMPONENT(UITideWindow);
//
// A member that the markup names otherwise keeps the long form of type.h. Its Describe starts with the others:
//
//     void UITideWindow::Describe(Type<UITideWindow>& type) {
//         NEROVA_DESCRIBE_MEMBERS(type, FIELDS(remainText));
//         type.Method("OnClickCollect", &UITideWindow::Collect);
//     }
//
// Names and types cannot stand in parentheses here.
#pragma once

#include <type_traits>

#include "platform/scene/type.h"

namespace Platform {

// The class that a Type describes.
template <class>
struct DescribedBy;
template <class T>
struct DescribedBy<Type<T>> {
    using Class = T;
};

}  // namespace Platform

// NOLINTBEGIN(bugprone-macro-parentheses)
#define NEROVA_DESCRIBE(Class, ...)                       \
    void Class::Describe(::Platform::Type<Class>& type) { \
        NEROVA_DESCRIBE_MEMBERS(type, __VA_ARGS__);       \
    }                                                     \
    static_assert(true)
#define NEROVA_DESCRIBE_MEMBERS(type, ...)                                                    \
    do {                                                                                      \
        using Described [[maybe_unused]] =                                                    \
            typename ::Platform::DescribedBy<std::remove_reference_t<decltype(type)>>::Class; \
        type NEROVA_FOR_EACH(NEROVA_DESCRIBED_PART, __VA_ARGS__);                             \
    } while (false)
#define FIELDS(...) NEROVA_FOR_EACH(NEROVA_DESCRIBED_FIELD, __VA_ARGS__)
#define METHODS(...) NEROVA_FOR_EACH(NEROVA_DESCRIBED_METHOD, __VA_ARGS__)
#define NEROVA_DESCRIBED_PART(part) part
#define NEROVA_DESCRIBED_FIELD(member) .Field(#member, &Described::member)
#define NEROVA_DESCRIBED_METHOD(member) .Method(#member, &Described::member)

// NEROVA_FOR_EACH(macro, a, b, ...) is macro(a) macro(b) ..., for up to 256 arguments.
#define NEROVA_FOR_EACH(macro, ...) __VA_OPT__(NEROVA_EXPAND(NEROVA_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define NEROVA_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(NEROVA_FOR_EACH_AGAIN NEROVA_PARENTHESES(macro, __VA_ARGS__))
#define NEROVA_FOR_EACH_AGAIN() NEROVA_FOR_EACH_STEP
#define NEROVA_PARENTHESES ()
#define NEROVA_EXPAND(...) NEROVA_EXPAND3(NEROVA_EXPAND3(NEROVA_EXPAND3(NEROVA_EXPAND3(__VA_ARGS__))))
#define NEROVA_EXPAND3(...) NEROVA_EXPAND2(NEROVA_EXPAND2(NEROVA_EXPAND2(NEROVA_EXPAND2(__VA_ARGS__))))
#define NEROVA_EXPAND2(...) NEROVA_EXPAND1(NEROVA_EXPAND1(NEROVA_EXPAND1(NEROVA_EXPAND1(__VA_ARGS__))))
#define NEROVA_EXPAND1(...) NEROVA_EXPAND0(NEROVA_EXPAND0(NEROVA_EXPAND0(NEROVA_EXPAND0(__VA_ARGS__))))
#define NEROVA_EXPAND0(...) __VA_ARGS__
// NOLINTEND(bugprone-macro-parentheses)
