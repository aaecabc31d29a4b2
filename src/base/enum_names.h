// Enumerations whose names are data. One list gives the values and the names:
//
//     NEROVA_ENUM(eTide, Low, High = 5, Spring);
//     EnumName(eTide::Spring) == "Spring";  ParseEnum<eTide>("High") == eTide::High
//
// A value is a decimal or hexadecimal number, `1 << n`, or an earlier name. Inside a class, use NEROVA_NESTED_ENUM.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define NEROVA_ENUM(Name, ...) NEROVA_DECLARE_ENUM(inline, Name, #__VA_ARGS__, __VA_ARGS__)
#define NEROVA_NESTED_ENUM(Name, ...) NEROVA_DECLARE_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define NEROVA_DECLARE_ENUM(linkage, Name, list, ...)                     \
    enum class Name : int { __VA_ARGS__ };                                \
    [[maybe_unused]] linkage const ::Base::EnumTable& EnumTableOf(Name) { \
        static const ::Base::EnumTable table(list);                       \
        return table;                                                     \
    }                                                                     \
    static_assert(true)

namespace Base {

// The names and values of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view list) {
        int next = 0;
        while (!Trim(list).empty()) {
            const std::string_view entry = list.substr(0, list.find(','));
            list.remove_prefix(std::min(list.size(), entry.size() + 1));
            const size_t equals = entry.find('=');
            if (equals != entry.npos) next = Evaluate(Trim(entry.substr(equals + 1)));
            m_Entries.push_back({Trim(entry.substr(0, equals)), next});
            next = static_cast<int>(int64_t{next} + 1);
        }
    }

    const std::vector<Entry>& Entries() const { return m_Entries; }

    // The first name of the value, or its digits when it has none.
    std::string NameOf(int value) const {
        for (const Entry& entry : m_Entries) {
            if (entry.value == value) return std::string(entry.name);
        }
        return std::to_string(value);
    }

    std::optional<int> ValueOf(std::string_view name) const {
        for (const Entry& entry : m_Entries) {
            if (entry.name == name) return entry.value;
        }
        return std::nullopt;
    }

private:
    static std::string_view Trim(std::string_view text) {
        while (text.starts_with(' ')) text.remove_prefix(1);
        while (text.ends_with(' ')) text.remove_suffix(1);
        return text;
    }

    int Evaluate(std::string_view expression) const {
        if (const size_t shift = expression.find("<<"); shift != expression.npos) {
            return Evaluate(Trim(expression.substr(0, shift))) << Evaluate(Trim(expression.substr(shift + 2)));
        }
        if (const auto earlier = ValueOf(expression)) return *earlier;
        return std::stoi(std::string(expression), nullptr, 0);
    }

    std::vector<Entry> m_Entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace Base

// Every layer uses these, so they are at home in every namespace.
using Base::EnumName;
using Base::EnumValues;
using Base::ParseEnum;
using Base::ToInt;
