// Turns the fingers on the screen into the gestures that the field reacts to: finger down, held press, tap, one-finger
// drag, finger up and two-finger gestures. It moves nothing itself; every gesture goes to its listeners, tagged with
// the control state that the input hub last announced.
#pragma once

#include <array>
#include <climits>
#include <vector>

#include "field/map/input/game_user_input_system.h"
#include "framework/core/mono_base.h"
#include "platform/input/input.h"

namespace Game {

// The touches of the device, in the order in which the fingers came down.
class InputHelper {
public:
    static std::vector<Touch> GetTouches();
};

class TouchWrapper {
public:
    static bool IsFingerDown() { return !InputHelper::GetTouches().empty(); }
};

// The argument of pinch handlers that nothing in the field produces.
struct PinchUpdateData {
    Vector3 pinchCenter{0};
    float pinchDistance = 0;
    float pinchStartDistance = 0;
    float pinchAngleDelta = 0;
    float pinchAngleDeltaNormalized = 0;
    float pinchTiltDelta = 0;
    float pinchTotalFingerMovement = 0;
};

class TouchInputController : public MonoBase {
public:
    struct TouchInfo {
        bool isUIOver = false;
        bool IsDown = false;
        Touch touch{};
    };

    static void Describe(Type<TouchInputController>& type);

    void Initialize();

    bool IsUIOver() const { return touchInfos[0].isUIOver || touchInfos[1].isUIOver; }
    void SetUIOverState(bool over) { touchInfos[0].isUIOver = touchInfos[1].isUIOver = over; }
    bool LongTapStartsDrag() const { return longTapStartsDrag; }
    const TouchInfo& Slot(int index) const { return touchInfos.at(index); }
    float GetRelativeDragDistance(const Vector3& pos0, const Vector3& pos1) const;
    // For a pointer-down trigger of the interface.
    void OnEventTriggerPointerDown(const Ref<PointerEvent>& pointer) { IsInputOnLockedArea = true; }

    // clickPosition, isDoubleClick, isLongTap, controlState
    using InputClickDelegate = Handlers<Vector3, bool, bool, eControlState>;
    // pos, controlState
    using InputFingerDownDelegate = Handlers<Vector3, eControlState>;
    // pos, isLongTap, controlState
    using InputPressDelegate = Handlers<Vector3, bool, eControlState>;
    // pos, isLongTap, controlState
    using InputDragStartDelegate = Handlers<Vector3, bool, eControlState>;
    // dragPosStart, dragPosCurrent, correctionOffset, controlState
    using DragUpdateDelegate = Handlers<Vector3, Vector3, Vector3, eControlState>;
    // dragStopPos, dragFinalMomentum, controlState
    using DragStopDelegate = Handlers<Vector3, Vector3, eControlState>;
    // startpos0, currentpos0, startpos1, currentpos1, controlState
    using TwoTouchStartDelegate = Handlers<Vector3, Vector3, Vector3, Vector3, eControlState>;
    // prepos0, currentpos0, prepos1, currentpos1, controlState
    using TwoTouchUpdateDelegate = Handlers<Vector3, Vector3, Vector3, Vector3, eControlState>;
    using TwoTouchStopDelegate = Handlers<Vector3, Vector3, Vector3, Vector3, eControlState>;

    InputClickDelegate OnInputClick;
    InputFingerDownDelegate OnFingerDown;
    InputPressDelegate OnFingerPress;
    Handlers<> OnFingerUp;
    InputDragStartDelegate OnDragStart;
    DragUpdateDelegate OnDragUpdate;
    DragStopDelegate OnDragStop;
    TwoTouchStartDelegate OnTwoTouchStart;
    TwoTouchUpdateDelegate OnTwoTouchUpdate;
    TwoTouchStopDelegate OnTwoTouchStop;
    // Runs at every touch-down, also over the interface.
    Action<> OnFingerDownCheckForFrameMode;

    float clickDurationThreshold = 0.7f;
    float doubleclickDurationThreshold = 0.5f;
    float dragStartDistanceThresholdRelative = 0.05f;
    bool longTapStartsDrag = true;
    static constexpr float dragDurationThreshold = 0.01f;

    std::vector<Vector3> DragFinalMomentumVector;
    // Input is held by a window, a selection or the edit panel. The gestures themselves do not consult it.
    bool IsInputOnLockedArea = false;
    bool IsTwoTouch = false;
    eControlState curControlState = eControlState::Normal;

protected:
    void _OnAwake() override { Initialize(); }
    void _OnStart() override { _AddEventListener(); }
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void Update() override;

private:
    using Menu = Define_UI::eMenu;

    void FillSlot(int index, const Touch& touch);
    void ClearSlot(int index);
    void ForgetFinger() { wasFingerDownLastFrame = false; }

    void OnMenuButton(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);
    void OnObjectEvent(const Ref<GameUserInputSystem::Event::UIObjEventData>& data);
    void OnMenuClose(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data);
    void OnUIInputEndDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data);
    void OnControlState(const Ref<GameUserInputSystem::Event::ControlStateEventData>& data);
    void OnEditSameObject(bool same);
    void OnTouchBlock(bool block);
    void OnCutSceneUI(const Ref<struct CutSceneUI_EventData>& data);
    void OnPickingObject(const Ref<EventData>& data);
    void OnAllPopupClosed();

    float lastFingerDownTimeReal = 0;
    float lastClickTimeReal = 0;
    Vector3 lastFinger0DownPos{0};
    Vector3 dragStartPos{0};
    Vector3 dragStartOffset{0};
    bool isDragging = false;
    int draggingID = INT_MAX;
    std::array<Vector3, 2> touchPositionLastFrame{};
    Vector3 twoTouchStartPos0{0};
    Vector3 twoTouchStartPos1{0};
    float timeSinceDragStart = 0;
    bool isClickPrevented = false;
    bool isFingerDown = false;
    std::vector<Touch> touches;
    bool wasTwoTouchLastFrame = false;
    bool wasDraggingLastFrame = false;
    bool wasFingerDownLastFrame = false;
    bool wasUIOverLastFrame = false;
    std::array<TouchInfo, 2> touchInfos{};
};

}  // namespace Game
