// The names of the 32 layers that nodes are on. Cameras and casts choose among them by a mask with a bit for each.
#pragma once

#include <initializer_list>
#include <string_view>

namespace Platform {

class Layers {
public:
    static constexpr int kAll = ~0;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static int Mask(std::initializer_list<std::string_view> names);
};

}  // namespace Platform
