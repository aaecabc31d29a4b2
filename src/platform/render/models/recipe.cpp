/*
 * Reads the attributes of one XML element as text, numbers, vectors and colours. The typed readers
 * go through Text, which replaces a `$name` by its parameter and notes the attribute in m_Read, so
 * that CheckAllRead can afterwards reject those nobody read. Malformed values end in Fail, which
 * throws. A Recipe holds only a handle to the node and a pointer to the parameters, so both the
 * document and the map must outlive it.
 */
#include "platform/render/models/recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace Platform {
namespace {

std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Dropping empty pieces lets repeated separators count as one.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

Recipe::Recipe(pugi::xml_node element, const Parameters& parameters, int copy)
    : m_Element(element), m_Parameters(&parameters), m_Copy(copy) {}

std::vector<Recipe> Recipe::Children(int copy) const {
    std::vector<Recipe> children;
    // Children share the parameters but start with an empty m_Read, so each element is checked for
    // itself.
    for (const pugi::xml_node child : m_Element.children()) children.emplace_back(child, *m_Parameters, copy);
    return children;
}

Recipe::Parameters Recipe::Attributes() const {
    Parameters attributes;
    for (const pugi::xml_attribute attribute : m_Element.attributes()) {
        // The name comes from the element itself, so Text has a value to give. Going through Text
        // also resolves parameters and marks every attribute as read.
        attributes[attribute.name()] = *Text(attribute.name());
    }
    return attributes;
}

std::optional<std::string> Recipe::Text(const char* name) const {
    const pugi::xml_attribute attribute = m_Element.attribute(name);
    if (!attribute) return std::nullopt;
    m_Read.insert(name);
    const std::string text = attribute.value();
    // Only a whole value can be a parameter: "$size" is replaced, but "1 $size" is not. The
    // replacement is not looked up again.
    if (!text.starts_with('$')) return text;
    const auto parameter = m_Parameters->find(text.substr(1));
    if (parameter == m_Parameters->end()) Fail("unknown parameter " + text);
    return parameter->second;
}

std::vector<float> Recipe::Numbers(const std::string& text) const {
    std::vector<float> numbers;
    for (const std::string& word : Pieces(text, ' ')) {
        const char* end = word.data() + word.size();
        // The whole word must be used up, so "2cm" fails at the c. from_chars takes no leading
        // plus sign either.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) Fail("not a number: " + word);
    }
    // Callers rely on this when they take front() and back() without a check.
    if (numbers.empty()) Fail("a number is missing");
    return numbers;
}

float Recipe::Number(const char* name, float fallback) const {
    const auto text = Text(name);
    return text ? Numbers(*text).front() : fallback;
}

int Recipe::Count(const char* name, int fallback) const {
    // The fraction is cut off, so 2.9 counts as 2.
    return static_cast<int>(Number(name, static_cast<float>(fallback)));
}

Vector2 Recipe::Pair(const char* name, Vector2 fallback) const {
    const auto text = Text(name);
    if (!text) return fallback;
    const std::vector<float> numbers = Numbers(*text);
    // "2" gives (2, 2) and "1 3" gives (1, 3).
    return {numbers.front(), numbers.back()};
}

Vector3 Recipe::Triple(const char* name, Vector3 fallback) const {
    const auto text = Text(name);
    if (!text) return fallback;
    const std::vector<float> numbers = Numbers(*text);
    if (numbers.size() == 1) return Vector3(numbers[0]);
    if (numbers.size() != 3) Fail(fmt::format("{} takes one number or three", name));
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<Vector4> Recipe::Points(const char* name) const {
    std::vector<Vector4> points;
    for (const std::string& point : Pieces(Text(name).value_or(""), ',')) {
        std::vector<float> numbers = Numbers(point);
        // Missing coordinates become 0, so "1 2" turns into (1, 2, 0, 0), and numbers after the
        // fourth are dropped.
        numbers.resize(4);
        points.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    if (points.size() < 2) Fail(fmt::format("{} needs two points or more", name));
    return points;
}

std::optional<Vector3> Recipe::Colour(const char* name) const {
    const std::vector<std::string> choices = Pieces(Text(name).value_or(""), ' ');
    if (choices.empty()) return std::nullopt;
    // The copies cycle through the list: of two colours, copies 0, 2 and 4 take the first.
    const std::string& text = choices[m_Copy % choices.size()];
    const std::optional<Color> color = Color::Parse(text);
    if (!color) Fail("not a colour: " + text);
    return Vector3{color->r, color->g, color->b};
}

void Recipe::CheckAllRead() const {
    for (const pugi::xml_attribute attribute : m_Element.attributes()) {
        if (!m_Read.contains(attribute.name())) Fail(fmt::format("unknown attribute {}", attribute.name()));
    }
}

void Recipe::Fail(const std::string& problem) const {
    // Inner elements often have no name, so the search climbs to the nearest one that has. If
    // there is none, pugixml gives an empty name for the null node.
    pugi::xml_node owner = m_Element;
    while (owner && !owner.attribute("name")) owner = owner.parent();
    throw std::runtime_error(fmt::format("model {}, <{}>: {}", owner.attribute("name").value(), Kind(), problem));
}

}  // namespace Platform
