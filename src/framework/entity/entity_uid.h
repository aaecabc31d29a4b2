// The id of an entity. The game's entity system hands out the values.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "platform/core/values.h"

namespace NN {

class EntityUID {
public:
    constexpr EntityUID() = default;
    constexpr EntityUID(int64_t value) : m_Value(value) {}

    constexpr explicit operator int64_t() const { return m_Value; }
    // Keeps the low 32 bits.
    constexpr explicit operator int() const { return static_cast<int>(m_Value); }
    constexpr int GetHashCode() const { return static_cast<int>(m_Value ^ (m_Value >> 32)); }
    // True only for an id of the same value; a number that equals it is not an id.
    bool Equals(const Platform::Value& other) const {
        const auto id = other.TryGet<EntityUID>();
        return id && *id == *this;
    }

    constexpr auto operator<=>(const EntityUID&) const = default;

private:
    int64_t m_Value = 0;
};

}  // namespace NN

template <>
struct std::hash<NN::EntityUID> {
    size_t operator()(NN::EntityUID uid) const { return uid.GetHashCode(); }
};
