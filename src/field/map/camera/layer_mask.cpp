/*
 * Turns layer names split by spaces or commas into a mask with one bit per layer, and throws on an
 * unknown name.
 */
#include "field/map/camera/layer_mask.h"

#include <string>

#include "platform/core/error.h"

namespace Game {

LayerMask LayerMask::Parse(std::string_view names) {
    LayerMask mask;
    while (!names.empty()) {
        const size_t end = names.find_first_of(" ,");
        const std::string_view name = names.substr(0, end);
        // "Terrain, Plane" has two separators in a row, which yields an empty name to skip.
        if (!name.empty()) {
            const int layer = Layers::NameToLayer(name);
            if (layer < 0) throw Error("there is no layer \"" + std::string(name) + "\"");
            mask.value |= 1 << layer;
        }
        if (end == std::string_view::npos) break;
        names.remove_prefix(end + 1);
    }
    return mask;
}

}  // namespace Game
