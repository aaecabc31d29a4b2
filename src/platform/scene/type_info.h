// What Type<T> has recorded about a class, in a form that does not depend on the class.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/node.h"

namespace Platform {

class CopyMap;
class FieldSource;

struct FieldInfo {
    explicit FieldInfo(const char* name) : name(name) {}
    virtual ~FieldInfo() = default;
    virtual void Read(void* object, const FieldSource& source) const = 0;
    virtual void Copy(void* from, void* to, const CopyMap& copies) const = 0;
    const char* name;
};

struct MethodInfo {
    explicit MethodInfo(const char* name) : name(name) {}
    virtual ~MethodInfo() = default;
    virtual void Call(void* object, const Values& arguments) const = 0;
    const char* name;
};

// A field or method together with the object that it applies to.
template <class Member>
struct BoundMember {
    const Member* member = nullptr;
    void* object = nullptr;

    explicit operator bool() const { return member != nullptr; }
};

class TypeInfo {
public:
    static TypeInfo& Register(const char* name, const std::type_info& type);
    static const TypeInfo* Find(std::string_view name);

    // The registered classes that the component is: its own first, if that is registered, then its bases.
    static const std::vector<TypeInfo*>& AllOf(Component& component);
    static BoundMember<FieldInfo> FindField(Component& component, std::string_view name);
    static BoundMember<MethodInfo> FindMethod(Component& component, std::string_view name);

    const FieldInfo* FindField(std::string_view name) const;

    std::string name;
    const std::type_info* type = nullptr;
    Node::Factory factory = nullptr;
    // The component as this class, or null.
    void* (*cast)(Component*) = nullptr;
    // Runs when the class is first used, so that start-up does not pay for every class.
    void (*describe)(TypeInfo&) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<MethodInfo>> methods;
};

}  // namespace Platform
