// Where the screen draws a field object's models in this frame: their triangles, turned as the models are, so that a
// test can tell how much of the object something drawn over it hides. The box around a thin or turned model is mostly
// water, so only the triangles count.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/scene/node.h"

namespace Testing {

class DrawnModel {
public:
    explicit DrawnModel(const Platform::Handle<Platform::Node>& root);

    // Whether the point of the screen lies on the object.
    bool Covers(Platform::Vector2 point) const;
    // The share of the object, as drawn, whose points lie where `hides` holds.
    float ShareWhere(const std::function<bool(Platform::Vector2)>& hides) const;
    float ShareInside(const Platform::Rect& rect) const;

    Platform::Rect box{0, 0, 0, 0};

private:
    struct Triangle {
        Platform::Vector2 a, b, c;
        Platform::Rect box;
    };
    std::vector<Triangle> m_Triangles;
};

}  // namespace Testing
