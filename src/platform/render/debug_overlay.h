// Outlines over the picture for developers. A component that is also a GizmoDrawer has OnDrawGizmos called once in
// every frame while it is active and enabled, and there adds wire boxes in world space; they are drawn over
// everything, as the main camera sees them, until the next frame.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Platform {

class DrawList;

class GizmoDrawer {
public:
    GizmoDrawer();
    GizmoDrawer(const GizmoDrawer&);
    GizmoDrawer& operator=(const GizmoDrawer&) = default;
    virtual ~GizmoDrawer();

    virtual void OnDrawGizmos() = 0;
};

class Gizmos {
public:
    // For what is added after it in the same call of OnDrawGizmos.
    static void SetColor(const Color& color);
    // The twelve edges of a box along the world's axes.
    static void DrawWireCube(const Vector3& centre, const Vector3& size);

    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    // What the drawers added in this frame.
    static const std::vector<Line>& Lines();

    // Asks every drawer for its lines. The engine calls it in each frame.
    static void Collect();
    // Draws the lines as the main camera sees them; those behind it are left out.
    static void Paint(DrawList& list);
};

}  // namespace Platform
