/*
 * Stands between touch input and the field camera during a camera tutorial and lets through only
 * the gesture that tutorialType asks for. SetEnableState adds the component to a node, where it
 * finds the touch controller and the camera beside it and subscribes on start. One-finger drags
 * serve the move lessons, and two-finger touches serve rotation, tilt and zoom.
 */
#include "features/quests/cinematics/custom_camera_tutorial.h"

#include "field/map/camera/custom_camera.h"
#include "field/map/input/touch_input_controller.h"
#include "platform/core/screen.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kNearlyZero = 1e-5f;
const Vector2 kUpwards{0, 1};

// Measures the fingers' distance in fractions of the screen, so that it does not depend on
// resolution. On a 1000 by 2000 screen, fingers 300 apart across and 800 apart in height give
// (0.3, 0.4), a spread of 0.5.
float Spread(const Vector3& first, const Vector3& second) {
    return glm::length(Vector2(std::abs(first.x - second.x) / static_cast<float>(Screen::Width()),
                               std::abs(first.y - second.y) / static_cast<float>(Screen::Height())));
}

// The turn in degrees between the two fingers' lines, and the sign of the turn.
float TurnBetween(const Vector3& from3, const Vector3& to3, float& crossZ) {
    const Vector2 from(from3);
    const Vector2 to(to3);
    crossZ = from.x * to.y - from.y * to.x;
    // crossZ is already set here, so the caller can read it after an early return. Lines of almost
    // no length are caught because normalising them would divide by zero.
    if (glm::length(from - to) <= kNearlyZero || glm::length(from) <= kNearlyZero || glm::length(to) <= kNearlyZero) {
        return 0;
    }
    // Rounding can push the dot product of two unit vectors just past 1, for which acos returns
    // NaN; the clamp prevents that.
    const float cosine = std::clamp(glm::dot(glm::normalize(from), glm::normalize(to)), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

// Any upward share is enough: (10, 1) points up. A resting finger or a purely sideways move points
// neither up nor down.
bool PointsUp(const Vector3& delta) {
    const Vector2 flat(delta);
    return glm::length(flat) > kNearlyZero && glm::dot(glm::normalize(flat), kUpwards) > 0;
}

bool PointsDown(const Vector3& delta) {
    const Vector2 flat(delta);
    return glm::length(flat) > kNearlyZero && glm::dot(glm::normalize(flat), kUpwards) < 0;
}

}  // namespace

NEROVA_COMPONENT(CustomCameraTutorial);

Handle<CustomCameraTutorial> CustomCameraTutorial::SetEnableState(const Handle<Node>& node, bool state) {
    // One handle is shared by all callers, so enabling twice returns the existing component and
    // ignores the second node.
    Handle<CustomCameraTutorial>& instance = *s_Instance;
    if (state) {
        if (!instance && node) instance = node->AddComponent<CustomCameraTutorial>();
    } else if (instance) {
        // The handlers go before the component does, so the touch controller is not left calling a
        // destroyed object. Clearing the handle lets a later call add a new one.
        instance->_RemoveEventListener();
        instance->DestroyImmediate();
        instance = nullptr;
    }
    return instance;
}

void CustomCameraTutorial::_OnAwake() {
    MonoBase::_OnAwake();
    touchInputController = GetComponent<TouchInputController>();
    customCamera = GetComponent<CustomCamera>();
}

void CustomCameraTutorial::_OnStart() {
    MonoBase::_OnStart();
    _AddEventListener();
}

void CustomCameraTutorial::_OnAddEventListener() {
    if (!touchInputController) return;
    touchInputController->OnDragStart.Add(this, &CustomCameraTutorial::InputDragStart);
    touchInputController->OnDragUpdate.Add(this, &CustomCameraTutorial::InputDragUpdate);
    touchInputController->OnTwoTouchStart.Add(this, &CustomCameraTutorial::InputTwoTouchStart);
    touchInputController->OnTwoTouchUpdate.Add(this, &CustomCameraTutorial::InputTwoTouchUpdate);
}

void CustomCameraTutorial::_OnRemoveEventListener() {
    if (!touchInputController) return;
    touchInputController->OnDragStart.Remove(this, &CustomCameraTutorial::InputDragStart);
    touchInputController->OnDragUpdate.Remove(this, &CustomCameraTutorial::InputDragUpdate);
    touchInputController->OnTwoTouchStart.Remove(this, &CustomCameraTutorial::InputTwoTouchStart);
    touchInputController->OnTwoTouchUpdate.Remove(this, &CustomCameraTutorial::InputTwoTouchUpdate);
}

void CustomCameraTutorial::InputDragStart(Vector3 pos, bool, eControlState) {
    if (!customCamera) return;
    if (tutorialType == TutorialType::MoveDown || tutorialType == TutorialType::MoveUp) customCamera->DragStart(pos);
}

void CustomCameraTutorial::InputDragUpdate(Vector3 dragStart, Vector3 dragCurrent, Vector3, eControlState) {
    if (!customCamera) return;
    // The finger moves against the camera: MoveDown wants it above its starting point. From y 200,
    // a drag to 350 passes and one to 150 is ignored. The comparison is with the start, so a
    // finger coming back still passes until it reaches 200.
    const bool allowed = (tutorialType == TutorialType::MoveDown && dragStart.y < dragCurrent.y) ||
                         (tutorialType == TutorialType::MoveUp && dragStart.y > dragCurrent.y);
    if (!allowed) return;
    // Only along the screen's height.
    customCamera->DragUpdate({customCamera->dragStartPos.x, dragCurrent.y, dragCurrent.z});
}

void CustomCameraTutorial::InputTwoTouchStart(Vector3, Vector3 current0, Vector3, Vector3 current1, eControlState) {
    if (!customCamera) return;
    // Relies on the declared order of TutorialType: the kinds handled in InputTwoTouchUpdate must
    // lie between RotateLeft and ZoomOut, or their touch is never started.
    if (tutorialType >= TutorialType::RotateLeft && tutorialType <= TutorialType::ZoomOut) {
        customCamera->TwoTouchStart(current0, current1);
    }
}

void CustomCameraTutorial::InputTwoTouchUpdate(Vector3 previous0, Vector3 current0, Vector3 previous1, Vector3 current1,
                                               eControlState) {
    if (!customCamera) return;
    switch (tutorialType) {
        case TutorialType::RotateLeft:
        case TutorialType::RotateRight: {
            float crossZ = 0;
            const float angle = TurnBetween(previous1 - previous0, current1 - current0, crossZ);
            float turn = 0;
            // A turn the wrong way adds nothing. If the fingers' line goes from (100, 0) to (0,
            // -100), crossZ is -10000 and the angle 90, so RotateLeft turns by -90 while
            // RotateRight stays at 0.
            if (tutorialType == TutorialType::RotateLeft && crossZ < 0) turn = -angle;
            if (tutorialType == TutorialType::RotateRight && crossZ >= 0) turn = angle;
            customCamera->destRotate.y += turn * customCamera->RotateSpeed;
            break;
        }
        case TutorialType::TiltUp:
        case TutorialType::TiltDown: {
            const Vector3 d0 = current0 - previous0;
            const Vector3 d1 = current1 - previous1;
            const bool up = tutorialType == TutorialType::TiltUp;
            const bool both = up ? PointsUp(d0) && PointsUp(d1) : PointsDown(d0) && PointsDown(d1);
            // Both fingers must move the wanted way, and their heights add up: 4 and 6 upwards
            // take 10 times TiltSpeed off destRotate.x, while the same moves downwards add it.
            const float tilt = both ? d0.y + d1.y : 0;
            customCamera->destRotate.x -= tilt * customCamera->TiltSpeed;
            break;
        }
        case TutorialType::ZoomIn:
        case TutorialType::ZoomOut: {
            const float before = Spread(previous0, previous1);
            const float now = Spread(current0, current1);
            // An unchanged spread is neither of the two, so fingers that move in parallel do not
            // zoom.
            const bool spreading = before < now;
            const bool pinching = before > now;
            if ((tutorialType == TutorialType::ZoomIn && spreading) ||
                (tutorialType == TutorialType::ZoomOut && pinching)) {
                customCamera->TwoTouchUpdateZoom(now);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace Game
