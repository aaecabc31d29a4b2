/*
 * Checks the gizmo lines that components add during a frame and how they reach the screen.
 * Engine::Step has the Outline components draw their boxes, Gizmos::Lines shows what was gathered,
 * and Gizmos::Paint turns it into vertices for a DrawList. The lines describe the latest step, so
 * a test changes the scene, steps the engine and then counts.
 */
#include "platform/render/debug_overlay.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace Platform {
namespace {

class Outline : public Component, public GizmoDrawer {
public:
    void OnDrawGizmos() override {
        Gizmos::SetColor({0, 0, 1, 1});
        Gizmos::DrawWireCube(centre, {2, 4, 6});
    }

    Vector3 centre{0};
};

TEST(DebugOverlay, AWireCubeHasTheTwelveEdgesOfItsBoxInItsColour) {
    Engine engine;
    const auto outline = Node::Create("Zone")->AddComponent<Outline>();
    outline->centre = {10, 0, 0};
    engine.Step();
    const auto& lines = Gizmos::Lines();
    ASSERT_EQ(lines.size(), 12u);
    std::set<std::tuple<float, float, float>> corners;
    for (const Gizmos::Line& line : lines) {
        EXPECT_EQ(line.color, Color(0, 0, 1, 1));
        // Each edge runs along one axis, as long as the box is on that axis.
        const Vector3 along = glm::abs(line.to - line.from);
        const int axes = (along.x > 0) + (along.y > 0) + (along.z > 0);
        EXPECT_EQ(axes, 1);
        EXPECT_TRUE(along == Vector3(2, 0, 0) || along == Vector3(0, 4, 0) || along == Vector3(0, 0, 6));
        // Edges share their ends, so the set folds 24 ends into 8 corners. They lie half the size
        // from the centre: 9 to 11 on x, -2 to 2 on y and -3 to 3 on z.
        for (const Vector3& end : {line.from, line.to}) corners.insert({end.x, end.y, end.z});
    }
    EXPECT_EQ(corners.size(), 8u);
    EXPECT_TRUE(corners.contains({9, -2, -3}));
    EXPECT_TRUE(corners.contains({11, 2, 3}));
}

TEST(DebugOverlay, OnlyActiveDrawersAddLinesAndOnlyLinesBeforeTheCameraArePainted) {
    Engine engine;
    Screen::SetSize(1280, 720);
    const Handle<Node> eye = Node::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    const auto ahead = Node::Create("Ahead")->AddComponent<Outline>();
    ahead->centre = {0, 0, 20};
    const auto behind = Node::Create("Behind")->AddComponent<Outline>();
    behind->centre = {0, 0, -20};
    engine.Step();
    // The list holds both boxes, 2 * 12 lines, whether or not the camera sees them; the cut comes
    // in Paint.
    EXPECT_EQ(Gizmos::Lines().size(), 24u);

    DrawList list;
    Gizmos::Paint(list);
    EXPECT_EQ(list.Vertices().size(), 12u * 4) << "a quad for each edge of the box ahead, none for the one behind";

    // One drawer is stopped through its component, the other through its node.
    behind->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(Gizmos::Lines().size(), 12u);
    ahead->GetNode()->SetActive(false);
    engine.Step();
    EXPECT_TRUE(Gizmos::Lines().empty());
}

}  // namespace
}  // namespace Platform
