// A set of layers written in a template by their names: "Terrain Plane".
#pragma once

#include <string_view>

#include "framework/core/object.h"
#include "platform/scene/layers.h"

namespace Game {

struct LayerMask {
    static LayerMask Parse(std::string_view names);

    int value = 0;
};

}  // namespace Game
