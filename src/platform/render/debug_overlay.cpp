/*
 * Collects wire lines in world space from the registered drawers, then paints them as thin quads
 * over the main camera's picture. Drawers register themselves for as long as they live. Collect
 * rebuilds the lines by calling the drawers, whose shapes are appended in the current colour;
 * Paint only reads what the last Collect left.
 */
#include "platform/render/debug_overlay.h"

#include <algorithm>
#include <array>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

constexpr float kLineWidth = 2;

struct GizmoState {
    std::vector<GizmoDrawer*> drawers;
    std::vector<Gizmos::Line> lines;
    Color color{1, 1, 1, 1};
};

// Made on first use, so a drawer that is itself a static object can register whatever the order of
// initialisation, and the state outlives it.
GizmoState& State() {
    static GizmoState state;
    return state;
}

const Engine::Hook kCollect(Engine::Phase::Layout, Gizmos::Collect, 200);

}  // namespace

GizmoDrawer::GizmoDrawer() {
    State().drawers.push_back(this);
}

// A copy has its own address and must register it; a defaulted copy would never be called.
GizmoDrawer::GizmoDrawer(const GizmoDrawer&) : GizmoDrawer() {}

GizmoDrawer::~GizmoDrawer() {
    std::erase(State().drawers, this);
}

void Gizmos::SetColor(const Color& color) {
    State().color = color;
}

void Gizmos::DrawWireCube(const Vector3& centre, const Vector3& size) {
    const Vector3 half = size * 0.5f;
    std::array<Vector3, 8> corners;
    // Bits 1, 2 and 4 of the index choose the high side in x, y and z: corner 5 is high in x and
    // z, low in y.
    for (int i = 0; i < 8; ++i) {
        corners[i] =
            centre + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    }
    // Corners that differ in one axis share an edge.
    for (int i = 0; i < 8; ++i) {
        for (const int axis : {1, 2, 4}) {
            // Going only from a clear bit to a set one yields each of the 12 edges once.
            if (!(i & axis)) State().lines.push_back({corners[i], corners[i | axis], State().color});
        }
    }
}

const std::vector<Gizmos::Line>& Gizmos::Lines() {
    return State().lines;
}

void Gizmos::Collect() {
    GizmoState& state = State();
    state.lines.clear();
    // OnDrawGizmos may create or destroy drawers, so the loop walks a copy and skips those no
    // longer registered.
    const std::vector<GizmoDrawer*> drawers = state.drawers;
    for (GizmoDrawer* drawer : drawers) {
        if (std::ranges::find(state.drawers, drawer) == state.drawers.end()) continue;
        const auto* component = dynamic_cast<const Component*>(drawer);
        if (component && !component->IsActiveAndEnabled()) continue;
        // A colour set by one drawer must not carry over to the next.
        state.color = {1, 1, 1, 1};
        // The analyzer takes a drawer that is no component for a null one.
        drawer->OnDrawGizmos();  // NOLINT(clang-analyzer-core.CallAndMessage)
    }
}

void Gizmos::Paint(DrawList& list) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || State().lines.empty()) return;
    list.SetTransform(Matrix4(1));
    list.SetClip(std::nullopt);
    for (const Line& line : State().lines) {
        const Vector3 from = camera->WorldToScreenPoint(line.from);
        const Vector3 to = camera->WorldToScreenPoint(line.to);
        // A line with either end level with or behind the camera is dropped whole, as points
        // behind project mirrored.
        if (from.z <= 0 || to.z <= 0) continue;
        const Vector2 along = Vector2(to) - Vector2(from);
        if (glm::length(along) < 0.001f) continue;
        // Square to the line and half its width long: from (100, 50) to (200, 50) it is (0, 1), so
        // the quad spans y 49 to 51.
        const Vector2 side = Vector2(-along.y, along.x) / glm::length(along) * (kLineWidth / 2);
        const std::array<DrawList::Corner, 4> quad{{{Vector2(from) - side, {0, 0}, line.color},
                                                    {Vector2(from) + side, {0, 1}, line.color},
                                                    {Vector2(to) + side, {1, 1}, line.color},
                                                    {Vector2(to) - side, {1, 0}, line.color}}};
        list.AddPolygon(quad, nullptr);
    }
}

}  // namespace Platform
