#include "platform/scene/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <span>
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

// The registered classes of each type record.
const std::unordered_map<std::type_index, std::vector<TypeInfo*>>& RegisteredAs() {
    static std::unordered_map<std::type_index, std::vector<TypeInfo*>> byType;
    static size_t indexed = 0;
    if (indexed != Registry().size()) {
        byType.clear();
        for (auto& [name, type] : Registry()) byType[*type.type].push_back(&type);
        indexed = Registry().size();
    }
    return byType;
}

// The class and all of its bases, as the compiler's type records describe them; a base reached twice comes twice.
void AddWithBases(const std::type_info& type, std::vector<const std::type_info*>& found) {
    found.push_back(&type);
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        AddWithBases(*single->__base_type, found);
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const std::span bases(several->__base_info, several->__base_count);
        for (const abi::__base_class_type_info& base : bases) AddWithBases(*base.__base_type, found);
    }
}

std::vector<const std::type_info*> WithBases(const std::type_info& type) {
    std::vector<const std::type_info*> found;
    AddWithBases(type, found);
    return found;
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
    // Markup asks for every component that it makes, of some hundreds of classes, so by a hash of the name.
    static std::unordered_map<std::string_view, const TypeInfo*> byName;
    static size_t indexed = 0;
    if (indexed != Registry().size()) {
        byName.clear();
        for (const auto& [registered, type] : Registry()) byName.emplace(registered, &type);
        indexed = Registry().size();
    }
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const std::vector<TypeInfo*>& TypeInfo::AllOf(Component& component) {
    // Every field that markup sets asks this, so the class is looked up by the address of its type record, which
    // needs neither a hash nor a comparison of its name. Should a class have two type records, the second finds its
    // list by name.
    static std::unordered_map<const std::type_info*, const std::vector<TypeInfo*>*> byRecord;
    const std::type_info& record = typeid(component);
    if (const auto found = byRecord.find(&record); found != byRecord.end()) return *found->second;

    static std::unordered_map<std::type_index, std::vector<TypeInfo*>> known;
    const auto [entry, isNew] = known.try_emplace(record);
    std::vector<TypeInfo*>& types = entry->second;
    if (isNew) {
        // No class has to name its bases: they are those registered classes that a cast reaches. Only the classes
        // that the type record names as its own and its bases' can be reached, so only those are tried, in the order
        // of their names.
        std::vector<TypeInfo*> candidates;
        for (const std::type_info* base : WithBases(record)) {
            const auto registered = RegisteredAs().find(*base);
            if (registered != RegisteredAs().end()) std::ranges::copy(registered->second, back_inserter(candidates));
        }
        std::ranges::sort(candidates, {}, &TypeInfo::name);
        const auto repeated = std::ranges::unique(candidates);
        candidates.erase(repeated.begin(), repeated.end());
        for (TypeInfo* type : candidates) {
            if (!type->cast(&component)) continue;
            if (const auto describe = std::exchange(type->describe, nullptr)) describe(*type);
            types.insert(*type->type == record ? types.begin() : types.end(), type);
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
