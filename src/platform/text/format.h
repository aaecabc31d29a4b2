// Fills texts that have numbered places, as the string tables have: Format("{0:N0} of {1}", 1200, name).
//
// A place is "{index[,width][:pattern]}"; "{{" and "}}" are braces. Numbers take the patterns N, F, D and X with an
// optional digit count, or a picture such as "0.#", "00" or "#,###"; dates take those of DateTime::ToString. Without a
// pattern a float shows 7 significant digits and a double 15. The machine's locale plays no part.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/enum_names.h"
#include "platform/text/date_time.h"
#include "platform/text/parse.h"

namespace Platform {

// One value to be written into a text.
class FormatArg {
public:
    FormatArg(std::string text) : m_Value(std::move(text)) {}
    FormatArg(std::string_view text) : m_Value(std::string(text)) {}
    FormatArg(const char* text) : m_Value(std::string(text)) {}
    FormatArg(char letter) : m_Value(std::string(1, letter)) {}
    FormatArg(float number) : m_Value(number) {}
    FormatArg(double number) : m_Value(number) {}
    FormatArg(DateTime moment) : m_Value(moment) {}

    template <std::integral T>
    FormatArg(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            m_Value = std::string(number ? "True" : "False");
        } else if constexpr (std::is_signed_v<T>) {
            m_Value = static_cast<int64_t>(number);
        } else {
            m_Value = static_cast<uint64_t>(number);
        }
    }

    // An enumerator is written as its name where it has one, else as its number.
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : m_Value(static_cast<int64_t>(value)) {
        if constexpr (Base::NamedEnum<T>) m_Value = EnumName(value);
    }

    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, int64_t, uint64_t, float, double, DateTime> m_Value;
};

// Throws FormatError for a malformed place, or one without an argument.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

inline std::string ToString(const FormatArg& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

}  // namespace Platform
