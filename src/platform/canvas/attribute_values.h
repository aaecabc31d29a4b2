// Reads the values that window templates write in their attributes. Each function throws at a malformed one.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

// Distances from the four sides of a rectangle.
struct Edges {
    Vector2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const;

    Vector2 low{0};   // left and bottom
    Vector2 high{0};  // right and top
};

namespace Attribute {

std::vector<std::string_view> Words(std::string_view value);
float Number(std::string_view value);
bool Flag(std::string_view value);
// One number for both axes, or two.
Vector2 Pair(std::string_view value);
// "all", "horizontal vertical" or "left top right bottom".
Edges Sides(std::string_view value);
// "top-left", "right", "center" and so on, as a point of the unit square with y upwards.
Vector2 Compass(std::string_view value);

}  // namespace Attribute
}  // namespace Platform
