#include <gtest/gtest.h>

#include "features/environment/landmarks/windows/ui_landmark_clam_hud_window.h"
#include "platform/scene/node.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

class ClamReel : public WindowFixture {};

// A reel that is set up again hands its cells back to the pool for the next spin, rather than throwing them away.
TEST_F(ClamReel, ASecondSetUpReusesTheCellsOfTheFirst) {
    const Handle<Node> node = Node::Create("Reel");
    const auto reel = node->AddComponent<UISlotmachineRotate>();
    reel->slotKind = 1;
    reel->InitUI({1, 2, 3}, {}, {});
    ASSERT_EQ(node->ChildCount(), 3);
    std::vector<Handle<Node>> first;
    for (int index = 0; index < node->ChildCount(); ++index) first.push_back(node->GetChild(index));

    reel->InitUI({1, 2, 3}, {}, {});
    screen.Step(1);
    EXPECT_EQ(node->ChildCount(), 3);
    for (const Handle<Node>& cell : first) EXPECT_TRUE(cell) << "a cell was thrown away instead of handed back";
}

}  // namespace
}  // namespace Game
