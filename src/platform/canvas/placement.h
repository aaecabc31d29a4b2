// How a rectangle wants to be sized and placed in its parent; docs/windows.md tells the rules.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/canvas/attribute_values.h"

namespace Platform {

inline constexpr int kX = 0;
inline constexpr int kY = 1;

enum class Sizing {
    Auto,   // fills a box, and takes what it needs along a row or column
    Fixed,  // `sizeDelta`
    Hug,    // the size of its content
    Fill,
};

// Start is left and top.
enum class Alignment { Stretch, Start, Center, End, Between };

Alignment ParseAlignment(std::string_view name);

struct Placement {
    // Takes an attribute as written in a template. The order of the attributes does not matter.
    void Set(std::string_view attribute, std::string_view value);

    void SetSizing(int axis, Sizing mode, float size = 0);
    // Floats at a point of the parent.
    void Anchor(Vector2 point);
    bool Stretches(int axis) const { return sizing[axis] == Sizing::Auto || sizing[axis] == Sizing::Fill; }
    // Its share of the room left along a row or column.
    float FlexAlong(int axis) const;
    float Limit(int axis, float size) const;

    std::array<Sizing, 2> sizing{Sizing::Auto, Sizing::Auto};
    Vector2 anchorMin{0};
    Vector2 anchorMax{1};
    Vector2 home{0.5f};            // where the anchors meet on an axis that does not stretch
    std::optional<Vector2> pivot;  // `home`, unless it is set
    Vector2 sizeDelta{0};          // the size beyond the span of the anchors
    Vector2 minSize{0};
    Vector2 maxSize{std::numeric_limits<float>::infinity()};
    Edges margin;
    Edges padding;
    float flex = 0;
    std::optional<Alignment> self;
    bool floats = false;
};

}  // namespace Platform
