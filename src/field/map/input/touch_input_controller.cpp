/*
 * Recognises gestures by comparing this frame's touches with the state kept from the last one.
 * Update first assigns the fingers to two slots, then handles two-finger gestures, and only
 * without one goes on to drag, press, finger down and tap; the was... flags are stored at the end
 * for the next frame. Finger down and tap are withheld over the interface, while drags, presses
 * and two-finger gestures are sent regardless. The event handlers further down run between or
 * during these steps and change the same state: the input lock, the control state and whether a
 * finger counts as already down.
 */
#include "field/map/input/touch_input_controller.h"

#include "features/quests/cinematics/cinematic_system.h"
#include "field/map/appreciation/appreciation_mode_system.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/core/framework.h"
#include "platform/canvas/event_system.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"

namespace Game {
namespace {

using Menu = Define_UI::eMenu;

Vector3 At(const Touch& touch) {
    return Vector3(touch.position, 0);
}

bool IsAny(Menu menu, std::initializer_list<Menu> menus) {
    return std::find(menus.begin(), menus.end(), menu) != menus.end();
}

}  // namespace

std::vector<Touch> InputHelper::GetTouches() {
    return Input::Touches();
}

NEROVA_DESCRIBE(TouchInputController, FIELDS(clickDurationThreshold, doubleclickDurationThreshold,
                                             dragStartDistanceThresholdRelative, longTapStartsDrag));
NEROVA_COMPONENT(TouchInputController);

void TouchInputController::Initialize() {
    lastFingerDownTimeReal = 0;
    lastClickTimeReal = 0;
    lastFinger0DownPos = dragStartPos = dragStartOffset = Vector3(0);
    isDragging = false;
    // INT_MAX stands for no dragging finger.
    draggingID = INT_MAX;
    IsTwoTouch = false;
    touchPositionLastFrame = {};
    timeSinceDragStart = 0;
    isClickPrevented = isFingerDown = false;
    wasTwoTouchLastFrame = wasDraggingLastFrame = wasFingerDownLastFrame = wasUIOverLastFrame = false;
    curControlState = eControlState::Normal;
    touchInfos = {};
}

// Measures each axis as a share of the screen, so thresholds do not depend on resolution. On a
// 1000 by 2000 screen a move of 60 across and 160 down gives 0.06 and 0.08, a distance of 0.1,
// which is above the default threshold of 0.05.
float TouchInputController::GetRelativeDragDistance(const Vector3& pos0, const Vector3& pos1) const {
    const Vector3 d = pos0 - pos1;
    return glm::length(Vector2(d.x / static_cast<float>(Screen::Width()), d.y / static_cast<float>(Screen::Height())));
}

void TouchInputController::FillSlot(int index, const Touch& touch) {
    TouchInfo& slot = touchInfos.at(index);
    // The same finger only has its touch refreshed while it is down. A slot that was cleared is
    // filled afresh even when the finger id matches, because ids can be reused after a lift.
    if (slot.touch.fingerId == touch.fingerId) {
        slot.touch = touch;
        if (slot.IsDown) return;
    } else {
        ClearSlot(index);
        slot.touch = touch;
    }
    slot.IsDown = true;
    // Decided once, when the finger first goes down in the slot.
    slot.isUIOver = EventSystem::IsPointerOverUI(touch.fingerId);
}

// Leaves the touch itself in place: OnTwoTouchStop still needs the last position of a finger that
// has gone.
void TouchInputController::ClearSlot(int index) {
    touchInfos.at(index).isUIOver = false;
    touchInfos.at(index).IsDown = false;
}

void TouchInputController::Update() {
    touches = InputHelper::GetTouches();
    const int n = static_cast<int>(touches.size());
    const float now = Time::UnscaledNow();
    // Measured on unscaled time, so pausing or slowing the game does not alter what counts as a
    // long tap.
    const float held = now - lastFingerDownTimeReal;

    // 1. Slots.
    if (n >= 2) {
        // A second finger ends a one-finger drag here without OnDragStop; the two-finger gesture
        // takes over. Touches beyond the second get no slot.
        isDragging = false;
        draggingID = INT_MAX;
        FillSlot(0, touches[0]);
        FillSlot(1, touches[1]);
    } else if (n == 1) {
        FillSlot(0, touches[0]);
        ClearSlot(1);
    } else {
        ClearSlot(0);
        ClearSlot(1);
    }

    // 2. Two fingers.
    const Vector3 slot0 = At(touchInfos[0].touch);
    const Vector3 slot1 = At(touchInfos[1].touch);
    if (!IsTwoTouch && n == 2) {
        // Stays set until all fingers are up, so the finger left over from a two-finger gesture
        // causes neither a press nor a tap.
        isClickPrevented = true;
        IsTwoTouch = true;
        touchPositionLastFrame = {slot0, slot1};
        twoTouchStartPos0 = slot0;
        twoTouchStartPos1 = slot1;
        // Start and current position are the same in the first call, so the gesture begins with no
        // movement.
        OnTwoTouchStart(slot0, slot0, slot1, slot1, curControlState);
    } else if (IsTwoTouch && n < 2) {
        IsTwoTouch = false;
        // When the first finger lifts, the remaining one moves into slot 0, so the positions
        // reported here may belong to a different finger than in the previous call.
        OnTwoTouchStop(touchPositionLastFrame[0], slot0, touchPositionLastFrame[1], slot1, curControlState);
    } else if (IsTwoTouch && n == 2) {
        if (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved) {
            OnTwoTouchUpdate(touchPositionLastFrame[0], slot0, touchPositionLastFrame[1], slot1, curControlState);
            touchPositionLastFrame = {slot0, slot1};
        } else {
            // Resting fingers start a new gesture in the next frame.
            IsTwoTouch = false;
        }
    }

    // 3.
    if (IsTwoTouch) {
        // The first finger is still tracked during the gesture, so that a drag by the remaining
        // finger can start from its latest position and not from an old one.
        wasFingerDownLastFrame = n > 0;
        if (n >= 1) lastFinger0DownPos = At(touches[0]);
    } else {
        const Touch* first = n >= 1 ? &touches[0] : nullptr;

        // 4. Drag start.
        if (!wasTwoTouchLastFrame && first && wasFingerDownLastFrame && !isDragging) {
            // dragStartPos is still the point of the touch-down here, so slow movement adds up
            // over frames until it reaches the threshold.
            const float distance = GetRelativeDragDistance(At(*first), dragStartPos);
            const bool starts = (held >= dragDurationThreshold && distance >= dragStartDistanceThresholdRelative) ||
                                (longTapStartsDrag && held > clickDurationThreshold);
            // A long hold alone is not enough: the finger also has to move in this frame. After a
            // hold beyond clickDurationThreshold any movement will do, however short.
            if (starts && first->phase == TouchPhase::Moved) {
                isDragging = true;
                draggingID = first->fingerId;
                // The drag starts at the previous frame's position, and the distance used up by
                // the threshold is kept as an offset. With a touch-down at x 100 and a last
                // position of 160, the start becomes 160 and the offset 60. The offset must be
                // computed before dragStartPos is overwritten.
                dragStartOffset = lastFinger0DownPos - dragStartPos;
                dragStartPos = lastFinger0DownPos;
                OnDragStart(dragStartPos, held > clickDurationThreshold, curControlState);
                isClickPrevented = true;
                timeSinceDragStart = 0;
                DragFinalMomentumVector.clear();
            }
        }

        // 5. Drag update.
        if (n == 1 && isDragging && first->phase == TouchPhase::Moved && first->fingerId == draggingID &&
            OnDragUpdate) {
            // Runs in the frame of the start as well, directly after OnDragStart. The correction
            // blends in the offset over a tenth of a second to avoid a jump: with an offset of 60
            // it is 30 after 0.05 seconds and 60 from 0.1 seconds on. Time advances only in frames
            // in which the finger moves.
            timeSinceDragStart += Time::DeltaTime();
            const Vector3 correction = Lerp(Vector3(0), dragStartOffset, Clamp01(timeSinceDragStart * 10));
            OnDragUpdate(dragStartPos, At(*first), correction, curControlState);
        }

        // 6. Drag stop.
        if (isDragging && (n == 0 || first->fingerId != draggingID)) {
            isDragging = false;
            draggingID = INT_MAX;
            Vector3 momentum(0);
            for (const Vector3& sample : DragFinalMomentumVector) momentum += sample;
            // Momentum is the average of the collected samples, so 10 and 20 give 15; without
            // samples it stays zero and the division is skipped. This class only clears the list
            // and never adds to it.
            if (!DragFinalMomentumVector.empty()) momentum /= static_cast<float>(DragFinalMomentumVector.size());
            OnDragStop(lastFinger0DownPos, momentum, curControlState);
            DragFinalMomentumVector.clear();
        }

        // 7. Press, every frame of a finger that makes no gesture.
        if (n == 1 && !isDragging && !isClickPrevented && wasFingerDownLastFrame) {
            // Cannot happen in the frame of the touch-down, since the flag for the last frame is
            // set further down. The position is that of the previous frame for the same reason.
            OnFingerPress(lastFinger0DownPos, held > clickDurationThreshold, curControlState);
        }

        if (n == 1 && !wasFingerDownLastFrame) {
            // 8. Finger down.
            if (first->phase == TouchPhase::Began) {
                lastFingerDownTimeReal = now;
                dragStartPos = At(*first);
                OnFingerDownCheckForFrameMode();
                if (!IsUIOver()) {
                    isFingerDown = true;
                    OnFingerDown(At(*first), curControlState);
                }
            }
            // Set after the handlers above have run, so a handler that forgets the finger during
            // OnFingerDown is overruled.
            wasFingerDownLastFrame = true;
            lastFinger0DownPos = At(*first);
        } else if (n == 0 && wasFingerDownLastFrame) {
            // 9. Release.
            if (!wasUIOverLastFrame && !wasDraggingLastFrame && !wasTwoTouchLastFrame) {
                const float width = static_cast<float>(Screen::Width());
                const float height = static_cast<float>(Screen::Height());
                const Vector3& at = lastFinger0DownPos;
                const bool onScreen = at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= height;
                // The bounds include the screen edges, but the exact corner at x 0 and full height
                // is refused.
                const bool isCorner = at.x == 0 && at.y == height;
                if (OnInputClick && onScreen && !isCorner && !isClickPrevented) {
                    // The second and third arguments are two comparisons: double click if the
                    // previous release was less than doubleclickDurationThreshold ago, long tap if
                    // the finger was down longer than clickDurationThreshold. Releases at 10.0,
                    // 10.3 and 10.6 make both the second and the third a double click, as the time
                    // is not reset after a pair.
                    OnInputClick(at,
                                 now - lastClickTimeReal<doubleclickDurationThreshold, now - lastFingerDownTimeReal>
                                           clickDurationThreshold,
                                 curControlState);
                }
                // Also recorded when the tap itself was held back, so the next one is measured
                // from this release.
                lastClickTimeReal = now;
            }
            wasFingerDownLastFrame = false;
        } else {
            // The stored position serves the next frame as the previous one; release depends on it
            // because a lifted finger no longer has a touch.
            wasFingerDownLastFrame = n > 0;
            if (n >= 1) lastFinger0DownPos = At(*first);
        }
    }

    // 10. End of frame.
    wasDraggingLastFrame = isDragging;
    wasTwoTouchLastFrame = IsTwoTouch;
    wasUIOverLastFrame = IsUIOver();
    if (n == 0) {
        isDragging = false;
        IsTwoTouch = false;
        draggingID = INT_MAX;
        ClearSlot(0);
        ClearSlot(1);
        isClickPrevented = false;
        // Pairs OnFingerUp with an earlier OnFingerDown, so a touch that began over the interface
        // ends silently. It comes after any OnDragStop or OnInputClick of the same frame, once the
        // last finger is up.
        if (isFingerDown) {
            isFingerDown = false;
            OnFingerUp();
        }
    }
}

// Each event source may be absent, in which case its handlers are simply not added. Anything added
// here needs its counterpart in _OnRemoveEventListener.
void TouchInputController::_OnAddEventListener() {
    if (!Framework::Get()) return;
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuEvent.Add(this, &TouchInputController::OnMenuButton);
        hub->Event_UIObjEvent.Add(this, &TouchInputController::OnObjectEvent);
        hub->Event_UIMenuCloseEvent.Add(this, &TouchInputController::OnMenuClose);
        hub->Event_OnUIInputEndDrag.Add(this, &TouchInputController::OnUIInputEndDrag);
        hub->Event_ChangeControlType.Add(this, &TouchInputController::OnControlState);
        hub->Event_OnEditSameObject.Add(this, &TouchInputController::OnEditSameObject);
        hub->Event_TouchBlock.Add(this, &TouchInputController::OnTouchBlock);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &TouchInputController::OnPickingObject);
    }
    // The cut-scene's interface payload comes on the cinematic system's own event: the menu event carries only menu
    // payloads.
    if (const auto cinematics = CinematicSystem::Events()) {
        cinematics->Event_CutSceneUI.Add(this, &TouchInputController::OnCutSceneUI);
    }
    if (const auto ui = Framework::GetEvent<UIEvent>()) {
        ui->Event_OnPopupClosed.Add(this, &TouchInputController::OnAllPopupClosed);
    }
}

void TouchInputController::_OnRemoveEventListener() {
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuEvent.Remove(this, &TouchInputController::OnMenuButton);
        hub->Event_UIObjEvent.Remove(this, &TouchInputController::OnObjectEvent);
        hub->Event_UIMenuCloseEvent.Remove(this, &TouchInputController::OnMenuClose);
        hub->Event_OnUIInputEndDrag.Remove(this, &TouchInputController::OnUIInputEndDrag);
        hub->Event_ChangeControlType.Remove(this, &TouchInputController::OnControlState);
        hub->Event_OnEditSameObject.Remove(this, &TouchInputController::OnEditSameObject);
        hub->Event_TouchBlock.Remove(this, &TouchInputController::OnTouchBlock);
    }
    if (const auto ui = Framework::GetEvent<UIEvent>()) {
        ui->Event_OnPopupClosed.Remove(this, &TouchInputController::OnAllPopupClosed);
    }
    if (const auto cinematics = CinematicSystem::Events()) {
        cinematics->Event_CutSceneUI.Remove(this, &TouchInputController::OnCutSceneUI);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &TouchInputController::OnPickingObject);
    }
}

// Sorts menus into those that release the input lock and those that take it; a menu in neither
// group leaves the lock as it is.
void TouchInputController::OnMenuButton(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    const Menu menu = data->cur_Sel_Menu;
    if (IsAny(menu, {Menu::None, Menu::Edit_Sub_Back, Menu::Edit_Mode, Menu::Edit_Factory_Mode_Confirm,
                     Menu::Edit_Mode_Close, Menu::TutorialTypeA, Menu::Reward_Close, Menu::LevelUp_Close,
                     Menu::LevelCheckpoint_Close, Menu::LevelInfo_Close})) {
        IsInputOnLockedArea = false;
    } else if (IsAny(menu, {Menu::Shop, Menu::Select_EmptyField, Menu::Crop_Seed, Menu::Crop_Harvest, Menu::LevelUp,
                            Menu::Factory_A, Menu::Storage, Menu::Notice_NeedMaterial, Menu::Notice_NeedCash,
                            Menu::Notice_MaxFishLimit, Menu::FishCreation, Menu::Notice_CashBoost})) {
        // Forgetting the finger keeps its release from counting as a tap on the field behind the
        // window, if it lifts before the next frame.
        ForgetFinger();
        IsInputOnLockedArea = true;
    } else if (menu == Menu::FreeView) {
        if (const auto appreciation = Framework::GetGameSystem<AppreciationModeSystem>()) appreciation->BeginMode();
        // The lock is taken even when the appreciation system is not there to begin its mode.
        IsInputOnLockedArea = true;
    }
}

void TouchInputController::OnObjectEvent(const Ref<GameUserInputSystem::Event::UIObjEventData>& data) {
    ForgetFinger();
    // Locks input for every object event except those from the six listed shop sections, which
    // release it.
    IsInputOnLockedArea =
        !IsAny(data->cur_Sel_Menu, {Menu::Shop_Sub_Deco, Menu::Shop_Sub_ETC, Menu::Shop_Sub_Factory,
                                    Menu::Shop_Sub_Special, Menu::Shop_Sub_House, Menu::Shop_Sub_Farmland});
}

// Goes by the menu alone and does not read isCloseAll; a close sent with None releases the lock
// like a listed window. Closing TargetFollow or RideView does the opposite and takes it.
void TouchInputController::OnMenuClose(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data) {
    const Menu menu = data->cur_CloseMenu;
    if (IsAny(menu, {Menu::None, Menu::Shop, Menu::Edit_Mode, Menu::FreeView, Menu::TutorialTypeA, Menu::Reward,
                     Menu::LevelUp, Menu::LevelInfo, Menu::Factory_A, Menu::Storage, Menu::Notice_NeedMaterial,
                     Menu::Notice_NeedCash, Menu::Notice_MaxFishLimit, Menu::FishCreation, Menu::Notice_CashBoost})) {
        IsInputOnLockedArea = false;
    } else if (menu == Menu::TargetFollow || menu == Menu::RideView) {
        IsInputOnLockedArea = true;
    }
}

void TouchInputController::OnUIInputEndDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    // Only the end of a seed drag releases the lock; drags from other menus leave it alone.
    if (data->cur_Sel_Menu == Menu::Crop_Seed) IsInputOnLockedArea = false;
}

void TouchInputController::OnControlState(const Ref<GameUserInputSystem::Event::ControlStateEventData>& data) {
    // Drops a running drag without OnDragStop, so its listeners never receive an end tagged with a
    // different state than its start.
    isDragging = false;
    curControlState = data->controlState;
}

// For the same object the finger counts as already down, so a held finger can go on to press or
// drag without a new touch-down. Otherwise the finger is forgotten and input locked.
void TouchInputController::OnEditSameObject(bool same) {
    wasFingerDownLastFrame = same;
    IsInputOnLockedArea = !same;
}

void TouchInputController::OnCutSceneUI(const Ref<CutSceneUI_EventData>& data) {
    // A cut-scene that takes the whole screen takes the fingers too.
    if (IsAllOnOrOff(*data)) SetEnabled(data->UIVisible);
}

void TouchInputController::OnTouchBlock(bool block) {
    wasFingerDownLastFrame = !block;
    IsInputOnLockedArea = block;
}

void TouchInputController::OnPickingObject(const Ref<EventData>& data) {
    const auto pick = data.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick) return;
    // scrollLockEnabled works in reverse here: true releases the input lock and false takes it.
    // Picking an empty field releases it whatever the flag says.
    IsInputOnLockedArea = pick->cur_Sel_Menu == Menu::Select_EmptyField ? false : !pick->scrollLockEnabled;
}

void TouchInputController::OnAllPopupClosed() {
    // A finger still held from the popup is picked up again in the next frame without a new
    // OnFingerDown.
    ForgetFinger();
    IsInputOnLockedArea = false;
}

}  // namespace Game
