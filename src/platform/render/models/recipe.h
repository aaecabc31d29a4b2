// One element of a model file, read with the parameters of the model that it is part of. See docs/art.md.
#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class Recipe {
public:
    using Parameters = std::map<std::string, std::string>;

    // `copy` counts the copies that a ring or a scatter makes; it chooses from a list of colours.
    Recipe(pugi::xml_node element, const Parameters& parameters, int copy = 0);

    std::string Kind() const { return m_Element.name(); }
    std::vector<Recipe> Children(int copy) const;
    std::vector<Recipe> Children() const { return Children(m_Copy); }
    Parameters Attributes() const;

    std::optional<std::string> Text(const char* name) const;
    float Number(const char* name, float fallback) const;
    int Count(const char* name, int fallback) const;
    // A single number stands for all coordinates.
    Vector2 Pair(const char* name, Vector2 fallback) const;
    Vector3 Triple(const char* name, Vector3 fallback) const;
    // At least two points of up to four numbers, separated by commas.
    std::vector<Vector4> Points(const char* name) const;
    std::optional<Vector3> Colour(const char* name) const;

    // Fails on an attribute that nobody has asked for, which is most likely misspelt.
    void CheckAllRead() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::vector<float> Numbers(const std::string& text) const;

    pugi::xml_node m_Element;
    const Parameters* m_Parameters;
    int m_Copy;
    mutable std::set<std::string> m_Read;
};

}  // namespace Platform
