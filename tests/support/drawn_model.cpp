/*
 * Projects the triangles of a node's active meshes onto the screen once, in the constructor, and
 * then answers questions about that picture. Covers tests a point against the triangles,
 * ShareWhere samples a grid of points through Covers, and ShareInside is ShareWhere with a
 * rectangle. Later moves of the model or the camera do not reach an existing object, so build a
 * new one for each frame.
 */
#include "tests/support/drawn_model.h"

#include <limits>

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Testing {

using Platform::Rect;
using Platform::Vector2;

DrawnModel::DrawnModel(const Platform::Handle<Platform::Node>& root) {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const auto& renderer : root->GetComponentsInChildren<Platform::MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsActiveAndEnabled()) continue;
        const Platform::Geometry& geometry = renderer->mesh->GetGeometry();
        std::vector<Vector2> seen;
        seen.reserve(geometry.vertices.size());
        for (const Platform::MeshVertex& vertex : geometry.vertices) {
            const auto world = renderer->GetNode()->TransformPoint(vertex.position);
            seen.emplace_back(Platform::Camera::Main()->WorldToScreenPoint(world));
        }
        for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const Vector2 a = seen[geometry.indices[i]];
            const Vector2 b = seen[geometry.indices[i + 1]];
            const Vector2 c = seen[geometry.indices[i + 2]];
            const Vector2 min = glm::min(a, glm::min(b, c));
            const Vector2 max = glm::max(a, glm::max(b, c));
            m_Triangles.push_back({a, b, c, Rect::FromCorners(min, max)});
            low = glm::min(low, min);
            high = glm::max(high, max);
        }
    }
    // With no triangle, low and high still hold their inverted starting values, so the box keeps
    // its zero size.
    if (!m_Triangles.empty()) box = Rect::FromCorners(low, high);
}

bool DrawnModel::Covers(Vector2 point) const {
    const auto side = [](Vector2 a, Vector2 b, Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (const Triangle& t : m_Triangles) {
        if (point.x < t.box.x || point.y < t.box.y || point.x > t.box.Max().x || point.y > t.box.Max().y) continue;
        const float ab = side(t.a, t.b, point);
        const float bc = side(t.b, t.c, point);
        const float ca = side(t.c, t.a, point);
        // The signs agree when the point lies on the same side of all three edges; both signs
        // count, as a turned model may show either winding. For (0,0), (4,0), (0,4) and the point
        // (1,1) the values are 4, 8 and 4. A zero means on an edge, which counts as covered.
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

float DrawnModel::ShareWhere(const std::function<bool(Vector2)>& hides) const {
    constexpr int kAcross = 32;
    int onTheModel = 0;
    int hidden = 0;
    for (int row = 0; row < kAcross; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            // The half takes the middle of each grid cell: in a box 64 wide, the columns sample
            // from 1 to 63 in steps of 2.
            const Vector2 point = box.Min() + box.Size() * (Vector2(column, row) + 0.5f) / static_cast<float>(kAcross);
            if (!Covers(point)) continue;
            ++onTheModel;
            if (hides(point)) ++hidden;
        }
    }
    // Zero also comes back when no sample hits the model, so it does not prove that the model is
    // in plain view.
    return onTheModel ? static_cast<float>(hidden) / static_cast<float>(onTheModel) : 0;
}

float DrawnModel::ShareInside(const Rect& rect) const {
    return ShareWhere([&](Vector2 point) { return rect.Contains(point); });
}

}  // namespace Testing
