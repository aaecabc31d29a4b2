/*
 * Grows a screen rectangle round the projected corners of the meshes' local boxes.
 */
#include "platform/render/drawn_on_screen.h"

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"

namespace Platform {

std::optional<Rect> DrawnOnScreen(const Handle<Node>& root, const Handle<Camera>& camera, bool shownOnly) {
    std::optional<Rect> seen;
    if (!root || !camera) return seen;
    for (const auto& renderer : root->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh || (shownOnly && !renderer->IsActiveAndEnabled())) continue;
        const Bounds box = renderer->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the low or high side on x, y and z: corner 5,
            // binary 101, is high x, low y, high z.
            const Vector3 local = box.Min() + box.size * Vector3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
            const Vector3 point = camera->WorldToScreenPoint(renderer->GetNode()->TransformPoint(local));
            // Corners not in front of the camera are skipped, so a box partly behind it counts by
            // its other corners alone.
            if (point.z <= 0) continue;
            const Rect dot{point.x, point.y, 0, 0};
            seen = seen ? Rect::FromCorners(glm::min(seen->Min(), dot.Min()), glm::max(seen->Max(), dot.Max())) : dot;
        }
    }
    return seen;
}

}  // namespace Platform
