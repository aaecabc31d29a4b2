#include "platform/scene/type_info.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/component.h"

namespace Platform {
namespace {

std::map<std::string, TypeInfo, std::less<>>& Registry() {
    static std::map<std::string, TypeInfo, std::less<>> registry;
    return registry;
}

// Compares without measuring the member's name first: a markup attribute asks every described member of a class.
bool IsNamed(const char* member, std::string_view name) {
    for (const char letter : name) {
        if (letter == '\0' || *member != letter) return false;
        ++member;
    }
    return *member == '\0';
}

template <class Member>
const Member* FindNamed(const std::vector<std::unique_ptr<Member>>& members, std::string_view name) {
    const auto found = std::ranges::find_if(members, [&](const auto& member) { return IsNamed(member->name, name); });
    return found == members.end() ? nullptr : found->get();
}

template <class Member>
BoundMember<Member> Bind(Component& component, std::vector<std::unique_ptr<Member>> TypeInfo::* members,
                         std::string_view name) {
    for (const TypeInfo* type : TypeInfo::AllOf(component)) {
        if (const Member* member = FindNamed(type->*members, name)) return {member, type->cast(&component)};
    }
    return {};
}

}  // namespace

TypeInfo& TypeInfo::Register(const char* name, const std::type_info& type) {
    const auto [entry, isNew] = Registry().try_emplace(name);
    if (!isNew) throw Error(std::string("two components are registered as ") + name);
    entry->second.name = name;
    entry->second.type = &type;
    return entry->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

const std::vector<TypeInfo*>& TypeInfo::AllOf(Component& component) {
    // Every field that markup sets asks this, so the class's own record is looked up by its address, which needs
    // neither a hash nor a comparison of its name. Should one class have two records, the second finds its list by
    // name.
    static std::unordered_map<const std::type_info*, const std::vector<TypeInfo*>*> byRecord;
    const std::type_info& record = typeid(component);
    if (const auto found = byRecord.find(&record); found != byRecord.end()) return *found->second;

    static std::unordered_map<std::type_index, std::vector<TypeInfo*>> known;
    const auto [entry, isNew] = known.try_emplace(record);
    std::vector<TypeInfo*>& types = entry->second;
    if (isNew) {
        // Trying every cast once finds the bases without any class having to name its own.
        for (auto& [name, type] : Registry()) {
            if (!type.cast(&component)) continue;
            if (const auto describe = std::exchange(type.describe, nullptr)) describe(type);
            types.insert(*type.type == record ? types.begin() : types.end(), &type);
        }
    }
    byRecord.emplace(&record, &types);
    return types;
}

BoundMember<FieldInfo> TypeInfo::FindField(Component& component, std::string_view name) {
    return Bind(component, &TypeInfo::fields, name);
}

BoundMember<MethodInfo> TypeInfo::FindMethod(Component& component, std::string_view name) {
    return Bind(component, &TypeInfo::methods, name);
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    return FindNamed(fields, field);
}

}  // namespace Platform
