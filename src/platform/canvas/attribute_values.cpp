/*
 * Turns attribute text into numbers, flags, vectors and edges. The functions that take several
 * numbers split the text with Words and read each piece with Number, then check the count. Bad
 * text ends in Refuse, whose exception quotes it.
 */
#include "platform/canvas/attribute_values.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform {
namespace {

[[noreturn]] void Refuse(std::string_view value, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", value, expected));
}

std::vector<float> Numbers(std::string_view value) {
    std::vector<float> numbers;
    for (const std::string_view word : Attribute::Words(value)) numbers.push_back(Attribute::Number(word));
    return numbers;
}

}  // namespace

Rect Edges::Shrink(const Rect& rect) const {
    return {rect.x + low.x, rect.y + low.y, rect.width - Total().x, rect.height - Total().y};
}

// The words are views into the given text and must not outlive it. A run of separators counts as
// one: in "10, 20" the first word ends at 2, the next begins at 4, and there are two words.
std::vector<std::string_view> Attribute::Words(std::string_view value) {
    constexpr std::string_view kSeparators = " ,";
    std::vector<std::string_view> words;
    for (size_t first = value.find_first_not_of(kSeparators); first != value.npos;) {
        const size_t end = std::min(value.find_first_of(kSeparators, first), value.size());
        words.push_back(value.substr(first, end - first));
        first = value.find_first_not_of(kSeparators, end);
    }
    return words;
}

float Attribute::Number(std::string_view value) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Parsing must reach the end of the text, so "12px" is refused rather than read as 12.
    if (error != std::errc() || end != value.data() + value.size()) Refuse(value, "a number");
    return number;
}

bool Attribute::Flag(std::string_view value) {
    if (value != "true" && value != "false") Refuse(value, "true or false");
    return value == "true";
}

Vector2 Attribute::Pair(std::string_view value) {
    const std::vector<float> numbers = Numbers(value);
    if (numbers.empty() || numbers.size() > 2) Refuse(value, "one or two numbers");
    // With a single number, front and back are the same element, so "8" gives 8 for both axes.
    return {numbers.front(), numbers.back()};
}

Edges Attribute::Sides(std::string_view value) {
    const std::vector<float> numbers = Numbers(value);
    // "1 2 3 4" is left 1, top 2, right 3, bottom 4, which makes low {1, 4} and high {3, 2}.
    if (numbers.size() == 4) return {.low = {numbers[0], numbers[3]}, .high = {numbers[2], numbers[1]}};
    if (numbers.empty() || numbers.size() > 2) Refuse(value, "one, two or four numbers");
    return {.low = Pair(value), .high = Pair(value)};
}

Vector2 Attribute::Compass(std::string_view value) {
    static const std::map<std::string_view, Vector2> kPoints = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    const auto point = kPoints.find(value);
    if (point == kPoints.end()) Refuse(value, "center, a side such as top, or a corner such as top-left");
    return point->second;
}

}  // namespace Platform
