#include <gmock/gmock.h>

#include "features/production/windows/small/drag_auto_scroll.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

TEST(DragAutoScroll, MovesTowardsTheEdgeThatTheObjectNears) {
    const Vector2 screen(1000, 500);
    struct Case {
        Vector2 point;
        bool topDown;
        Vector3 move;
    };
    const float diagonal = 12 / std::sqrt(2.0f);
    for (const auto& [point, topDown, move] : std::vector<Case>{
             {{50, 250}, true, {-12, 0, 0}},
             {{50, 250}, false, {-12, 0, 0}},
             {{500, 480}, true, {0, 0, 12}},
             {{500, 480}, false, {0, 12, 0}},
             {{980, 20}, true, {diagonal, 0, -diagonal}},
             {{500, 250}, true, {0, 0, 0}},
         }) {
        const Vector3 step = DragItemAutoScroll::Step(point, screen, 0.1f, topDown, 12);
        EXPECT_NEAR(glm::distance(step, move), 0, 1e-4) << point.x << " " << point.y;
    }
}

using ItemInputWindow = WindowFixture;

TEST_F(ItemInputWindow, ClosesWhenItsOpeningEnds) {
    const auto window = ShowWindow<UIWMItemInputWindow>({2004});
    screen.Wait(2s);
    EXPECT_FALSE(window->GetNode()->IsActiveSelf());
}

}  // namespace
}  // namespace Game
