/*
 * Translates between layer names and layer numbers, where a name's place in one table is its
 * number.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

constexpr std::array<std::string_view, 32> kNames = {
    "Default",       "TransparentFX", "Ignore Raycast", "",         "Water",       "UI",       "",        "",
    "PickingObj",    "BuildingBio",   "FxTown",         "Building", "Deco",        "FieldObj", "Terrain", "Node",
    "CameraTerrain", "Plane",         "Fish",           "FreeGift", "LockTerrain", "Small",    "Medium",  "Big",
    "Field",
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    // Unnamed layers hold an empty string, so without the first test an empty name would find
    // layer 3.
    return name.empty() || found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

std::string_view Layers::LayerToName(int layer) {
    return kNames.at(layer);
}

int Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view name : names) {
        // Unknown names add no bit. "Water" and "UI" are layers 4 and 5, so together they give 16
        // + 32 = 48.
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace Platform
