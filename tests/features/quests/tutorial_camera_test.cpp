/*
 * Checks that each camera lesson lets through only the gesture it teaches, be it a drag, a pinch
 * or a turn. The fixture builds a field camera and puts the lesson on its node, and the helpers
 * pick a lesson type and feed it one whole gesture. The tests then read the camera's destination
 * fields, which some of them also write back so that the next gesture starts from a known place.
 */
#include <gmock/gmock.h>

#include "features/quests/cinematics/custom_camera_tutorial.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "platform/core/screen.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

using Type = CustomCameraTutorial::TutorialType;

// The camera lesson's filter on the field camera, fed gestures as the touch controller hands them on.
class TutorialCamera : public FrameworkFixture {
protected:
    TutorialCamera() {
        // The gesture coordinates below are pixels of this screen, whose centre is (960, 540).
        Screen::SetSize(1920, 1080);
        AddGameSystem<GameUserInputSystem>(true);
        camera = AddGameSystem<FieldCameraSystem>(true)->customCamera;
        Step(2);
        lesson = CustomCameraTutorial::SetEnableState(camera->GetNode(), true);
        Step(1);
    }
    // The lesson is reached through a static Instance, so it is switched off here, without a node,
    // before the next test builds its own.
    ~TutorialCamera() override { CustomCameraTutorial::SetEnableState(nullptr, false); }

    void Drag(Type type, Vector3 from, Vector3 to) {
        // The type is set before the gesture starts, so the start and the update are judged by the
        // same lesson.
        lesson->ChangeState(type);
        lesson->InputDragStart(from, false, eControlState::Normal);
        lesson->InputDragUpdate(from, to, Vector3(0), eControlState::Normal);
    }
    // Two fingers that move from one pair of places to another.
    void TwoFingers(Type type, Vector3 from0, Vector3 to0, Vector3 from1, Vector3 to1) {
        lesson->ChangeState(type);
        // The arguments go finger by finger, old place then new. At the start both places are
        // equal, so no movement is counted yet.
        lesson->InputTwoTouchStart(from0, from0, from1, from1, eControlState::Normal);
        lesson->InputTwoTouchUpdate(from0, to0, from1, to1, eControlState::Normal);
    }

    Handle<CustomCamera> camera;
    Handle<CustomCameraTutorial> lesson;
};

TEST_F(TutorialCamera, ADragMovesTheCameraOnlyInTheTaughtDirectionAndOnlyAlongTheScreensHeight) {
    const Vector3 start = camera->destMovePos;
    const Vector3 low{960, 300, 0};
    const Vector3 highAndAside{1400, 800, 0};
    // The finger rises from y 300 to 800. That is the gesture of MoveDown, so under MoveUp the
    // camera must stay exactly where it was.
    Drag(Type::MoveUp, low, highAndAside);
    EXPECT_EQ(camera->destMovePos, start);

    Drag(Type::MoveDown, low, highAndAside);
    EXPECT_NE(camera->destMovePos, start);
    const Vector3 moved = camera->destMovePos;
    // The same drag without its sideways part ends in the same place.
    camera->destMovePos = start;
    Drag(Type::MoveDown, low, {960, 800, 0});
    EXPECT_NEAR(camera->destMovePos.x, moved.x, 1e-3f);
    EXPECT_NEAR(camera->destMovePos.z, moved.z, 1e-3f);

    // Other lessons take no drags at all.
    camera->destMovePos = start;
    Drag(Type::ZoomIn, low, highAndAside);
    EXPECT_EQ(camera->destMovePos, start);
}

TEST_F(TutorialCamera, ZoomingFollowsOnlyTheTaughtPinch) {
    const Vector3 centre{960, 540, 0};
    const Vector3 near0 = centre - Vector3(100, 0, 0), near1 = centre + Vector3(100, 0, 0);
    const Vector3 far0 = centre - Vector3(300, 0, 0), far1 = centre + Vector3(300, 0, 0);
    struct Case {
        Type type;
        bool spreads;
        bool zooms;
    };
    // A spread widens the gap between the fingers from 200 to 600 pixels and is ZoomIn's gesture;
    // the reverse is ZoomOut's. The rotation lesson must not zoom even on a clean spread.
    for (const Case& c :
         {Case{Type::ZoomIn, false, false}, Case{Type::ZoomOut, true, false}, Case{Type::ZoomIn, true, true},
          Case{Type::ZoomOut, false, true}, Case{Type::RotateLeft, true, false}}) {
        // Both distances go back to 30, so a difference afterwards comes from this case's pinch
        // alone.
        camera->destDistance = camera->currentDistance = 30;
        if (c.spreads) {
            TwoFingers(c.type, near0, far0, near1, far1);
        } else {
            TwoFingers(c.type, far0, near0, far1, near1);
        }
        EXPECT_EQ(camera->destDistance != 30, c.zooms) << static_cast<int>(c.type) << " spreads " << c.spreads;
    }
}

TEST_F(TutorialCamera, TurningFollowsOnlyTheTaughtDirection) {
    const Vector3 centre{960, 540, 0};
    // The second finger goes round the first counter-clockwise on the screen, so the cross product is positive.
    const Vector3 right = centre + Vector3(200, 0, 0);
    const Vector3 up = centre + Vector3(0, 200, 0);
    const float before = camera->destRotate.y;
    TwoFingers(Type::RotateLeft, centre, centre, right, up);
    EXPECT_EQ(camera->destRotate.y, before);
    TwoFingers(Type::RotateRight, centre, centre, right, up);
    // The quarter turn from right to up is 90 degrees, scaled by RotateSpeed.
    EXPECT_NEAR(camera->destRotate.y, before + 90 * camera->RotateSpeed, 1e-2f);
    // The opposite quarter turn takes the same angle off again, which brings the camera back to
    // where it began.
    TwoFingers(Type::RotateLeft, centre, centre, up, right);
    EXPECT_NEAR(camera->destRotate.y, before, 1e-2f);
}

TEST_F(TutorialCamera, ThereIsOneFilterAtATime) {
    EXPECT_EQ(CustomCameraTutorial::SetEnableState(camera->GetNode(), true), lesson);
    EXPECT_EQ(camera->GetNode()->GetComponents<CustomCameraTutorial>().size(), 1u);
    CustomCameraTutorial::SetEnableState(camera->GetNode(), false);
    EXPECT_FALSE(CustomCameraTutorial::Instance());
    // Switching off when there is no lesson is allowed and returns an empty handle.
    EXPECT_FALSE(CustomCameraTutorial::SetEnableState(camera->GetNode(), false));
}

}  // namespace
}  // namespace Game
