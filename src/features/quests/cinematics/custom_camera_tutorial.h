// Added to the field camera by the camera lesson. While it lives it lets through only the one gesture that the lesson
// is teaching, and moves the camera for it; the camera itself ignores gestures while the tutorial window is shown.
#pragma once

#include "base/enum_names.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/mono_base.h"
#include "platform/core/per_run.h"

namespace Game {

class CustomCamera;
class TouchInputController;

class CustomCameraTutorial : public MonoBase {
public:
    NEROVA_NESTED_ENUM(TutorialType, None, MoveDown, MoveUp, RotateLeft, RotateRight, TiltUp, TiltDown, ZoomIn, ZoomOut,
                       MAX);

    // True adds the one component to the node unless there is one; false destroys it at once.
    static Handle<CustomCameraTutorial> SetEnableState(const Handle<Node>& node, bool state);
    static Handle<CustomCameraTutorial> Instance() { return *s_Instance; }

    void ChangeState(TutorialType type) { tutorialType = type; }

    void InputDragStart(Vector3 pos, bool isLongTap, eControlState state);
    void InputDragUpdate(Vector3 dragStart, Vector3 dragCurrent, Vector3 correction, eControlState state);
    void InputTwoTouchStart(Vector3 start0, Vector3 current0, Vector3 start1, Vector3 current1, eControlState state);
    void InputTwoTouchUpdate(Vector3 previous0, Vector3 current0, Vector3 previous1, Vector3 current1,
                             eControlState state);

    TutorialType tutorialType = TutorialType::None;
    Handle<TouchInputController> touchInputController;
    Handle<CustomCamera> customCamera;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    static inline PerRun<Handle<CustomCameraTutorial>> s_Instance;
};

}  // namespace Game
