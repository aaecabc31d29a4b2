/*
 * Turns the authored text of a field into values, and looks up copies for the fields that refer to
 * objects. Each conversion either uses up the whole text or ends in Refuse, which throws an error
 * that quotes the text, so no caller sees a half-read value returned. Colour names go through one
 * resolver shared by all sources.
 */
#include "platform/scene/field_codec.h"

#include <fmt/format.h>

#include <charconv>

namespace Platform {
namespace {

std::optional<Color> (*g_ResolveColorName)(std::string_view) = nullptr;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over counts as failure: read as an integer, "1.5" stops at ".5" and yields
    // nothing, as do an empty text and a number out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void FieldSource::Refuse(const std::string& expected) const {
    throw Error(fmt::format("expected {}, not \"{}\"", expected, Text()));
}

bool FieldSource::ToBool() const {
    if (Text() != "true" && Text() != "false") Refuse("true or false");
    return Text() == "true";
}

int64_t FieldSource::ToInteger() const {
    if (const auto number = ParseWhole<int64_t>(Text())) return *number;
    Refuse("a whole number");
}

double FieldSource::ToNumber() const {
    if (const auto number = ParseWhole<double>(Text())) return *number;
    Refuse("a number");
}

void FieldSource::ToNumbers(std::span<float> numbers) const {
    const std::string_view text = Text();
    size_t count = 0;
    for (size_t start = text.find_first_not_of(' '); start != text.npos; ++count) {
        const size_t end = text.find(' ', start);
        // After the last number `end` is npos; substr then cuts the length to what is left, and
        // the search below returns npos, which ends the loop.
        const auto number = ParseWhole<float>(text.substr(start, end - start));
        if (!number || count == numbers.size()) Refuse(fmt::format("{} numbers", numbers.size()));
        numbers[count] = *number;
        start = text.find_first_not_of(' ', end);
    }
    // For a span of three, "2" gives 2 2 2, while "1 2" and an empty text are refused.
    if (count != 1 && count != numbers.size()) Refuse(fmt::format("{} numbers", numbers.size()));
    if (count == 1) std::fill(numbers.begin() + 1, numbers.end(), numbers[0]);
}

Color FieldSource::ToColor() const {
    std::optional<Color> color = Color::Parse(Text());
    // The resolver is asked only about text that Color::Parse does not accept, so a palette name
    // cannot replace a written colour.
    if (!color && g_ResolveColorName) color = g_ResolveColorName(Text());
    if (!color) Refuse("a colour");
    return *color;
}

int FieldSource::ToEnum(const Base::EnumTable& names) const {
    if (const auto named = names.ValueOf(Text())) return *named;
    if (const auto number = ParseWhole<int>(Text())) return *number;
    std::string choices;
    for (const auto& entry : names.Entries()) choices += fmt::format(" {}", entry.name);
    Refuse("one of" + choices);
}

void FieldSource::SetColorNames(std::optional<Color> (*resolve)(std::string_view)) {
    g_ResolveColorName = resolve;
}

Object* CopyMap::Find(const Lifetime& original) const {
    const auto found = m_Copies.find(original.Identity());
    return found == m_Copies.end() ? nullptr : found->second;
}

}  // namespace Platform
