/*
 * Gestures from the parent node's NRVW_FingerEvents become changes of velocity and target
 * distance, which Update turns into motion frame by frame. A drag adds to xVelocity and yVelocity
 * and then trims them to the angle limits; a pinch moves targetDistance; a click raycasts for a
 * new target. Update then turns the node, re-seats it behind the pivot if it has a target, and
 * damps the velocities. Menu events clear the target and switch the communication mode, during
 * which drags are ignored. InitCameraData has to run before the axis inversion flags take effect.
 */
#include "field/map/appreciation/orbit_camera.h"

#include "platform/physics/collider.h"

#include "features/production/entities/structure_entity.h"
#include "field/map/appreciation/appreciation_mode_system.h"
#include "field/map/appreciation/nrvw_finger_events.h"
#include "framework/core/framework.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// Length of the click's ray; anything farther away cannot become a target.
constexpr float kClickRay = 100;
// Rate of the pivot's glide, multiplied by the frame time: a frame of 1/60 s closes 0.05 of the
// remaining gap.
constexpr float kPivotGlide = 3;

}  // namespace

// The X limits, both limit offsets, autoRotateSpeed and the spin fields are not listed, and this
// class never assigns them, so their header values hold until other code writes to them.
NEROVA_DESCRIBE(OrbitCamera,
                FIELDS(targetFOV, distance, minDistance, maxDistance, initialAngleX, initialAngleY, invertAxisX,
                       invertAxisY, xSpeed, ySpeed, zoomSpeed, dampeningX, dampeningY, smoothingZoom, limitY, yMinLimit,
                       yMaxLimit, limitX, autoRotateOn, cameraCollision, collisionRadius, cameraCollisionMask,
                       castingMask, limitPosY, appreciationModeHeight, targetEulerAngle, eventBlocking));
NEROVA_COMPONENT(OrbitCamera);

void OrbitCamera::OnCreate() {
    orbitCamera = GetNode()->GetComponent<Camera>();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // The longer side is divided by the shorter, so 1920x1080 and 1080x1920 both give about 1.78.
    // The casts to float keep the division from truncating.
    if (orbitCamera) orbitCamera->SetAspect(width > height ? width / height : height / width);
}

void OrbitCamera::OnStart() {
    if (const auto body = GetNode()->GetComponent<Rigidbody>()) body->freezeRotation = true;
    // Added once at start, not on enable, so menu events still arrive while the component is
    // disabled; RemoveEventListner takes the handler off.
    if (const auto hub = InputEvents()) hub->Event_UIMenuEvent.Add(this, &OrbitCamera::OnUIEvent);
}

void OrbitCamera::OnEnable() {
    // The parent is searched only until a source is found, and the handle is then kept. Without a
    // parent or the component no gesture is wired, and the next enable tries again.
    if (!fingerEvent && GetNode()->Parent()) fingerEvent = GetNode()->Parent()->GetComponent<NRVW_FingerEvents>();
    if (!fingerEvent) return;
    fingerEvent->EventInputDrag.Add(this, &OrbitCamera::OnInputDrag);
    fingerEvent->EventInputPinch.Add(this, &OrbitCamera::OnInputPinch);
    fingerEvent->EventInputClick.Add(this, &OrbitCamera::OnInputClick);
}

// Mirrors OnEnable handler for handler. A gesture added there needs its removal here, or a
// disabled camera would go on reacting to it.
void OrbitCamera::OnDisable() {
    if (!fingerEvent) return;
    fingerEvent->EventInputDrag.Remove(this, &OrbitCamera::OnInputDrag);
    fingerEvent->EventInputPinch.Remove(this, &OrbitCamera::OnInputPinch);
    fingerEvent->EventInputClick.Remove(this, &OrbitCamera::OnInputClick);
}

// Nothing in this class calls it: the owner must, before the begin event fires, or
// EnterAppreciationModeRoutine never runs. The framework's system is preferred, and the node's
// parents are searched only when there is none.
void OrbitCamera::AddEventListner() {
    appreciationModeSystem = Framework::GetGameSystem<AppreciationModeSystem>();
    if (!appreciationModeSystem) appreciationModeSystem = GetNode()->GetComponentInParent<AppreciationModeSystem>(true);
    if (appreciationModeSystem) {
        appreciationModeSystem->myEvent->Event_BeginRoutine.Add(this, &OrbitCamera::EnterAppreciationModeRoutine);
    }
}

void OrbitCamera::RemoveEventListner() {
    if (appreciationModeSystem) {
        appreciationModeSystem->myEvent->Event_BeginRoutine.Remove(this, &OrbitCamera::EnterAppreciationModeRoutine);
    }
    // Undoes the subscription made in OnStart, not one made in AddEventListner.
    if (const auto hub = InputEvents()) hub->Event_UIMenuEvent.Remove(this, &OrbitCamera::OnUIEvent);
}

// A null target is ignored, so this cannot clear the current one; OnUIEvent does that by writing
// the field directly.
void OrbitCamera::SetCameraTarget(const Handle<Node>& newTarget) {
    if (!newTarget) return;
    target = newTarget;
    // The pivot starts at the point the camera already looks at, so the first orbit frame does not
    // jump. With the camera at (0, 8, 0), forward (0, 0, 1) and distance 10, the pivot is (0, 8,
    // 10), and stepping back 10 returns to (0, 8, 0).
    tmpPos = GetNode()->Position() + GetNode()->Forward() * distance;
}

void OrbitCamera::InitCameraData() {
    x = initialAngleX;
    y = initialAngleY;
    // Both distances start equal, so no zoom is under way at the beginning.
    targetDistance = distance;
    invertXValue = invertAxisX ? -1 : 1;
    invertYValue = invertAxisY ? -1 : 1;
    autoRotateReverseValue = autoRotateOn ? -1 : 1;
    isCommunicationMode = false;
    // These turns are added to the rotation the node already has, so a second call turns it
    // further instead of restoring the initial angles.
    GetNode()->RotateAround(GetNode()->Position(), kUp, initialAngleX);
    GetNode()->RotateAround(GetNode()->Position(), GetNode()->Right(), initialAngleY);
}

// Ends the communication mode only when the given menu is the one that holds it; the result tells
// the caller whether that was so.
bool OrbitCamera::ToggleCommunicationMode(Define_UI::eMenu menu) {
    if (menu != _curretnMenu) return false;
    isCommunicationMode = false;
    _curretnMenu = Define_UI::eMenu::None;
    return true;
}

// While blockAnyInput is set, velocities neither act nor decay. Losing the target switches to
// turning in place from wherever the camera stands.
void OrbitCamera::Update() {
    if (blockAnyInput) return;
    if (target) {
        CameraRotateTargetAround();
    } else {
        CameraSelfRotate();
    }
}

void OrbitCamera::Rotate() {
    // The turn about the up axis comes first, so the Right axis read on the next line already
    // includes it.
    GetNode()->RotateAround(GetNode()->Position(), kUp, xVelocity);
    GetNode()->RotateAround(GetNode()->Position(), GetNode()->Right(), yVelocity);
}

// The factors apply once per frame regardless of frame time: at 0.9 a velocity of 10 falls to 9,
// then 8.1. A running spin keeps its horizontal speed.
void OrbitCamera::Dampen() {
    if (!(SpinEnabled && spinning)) xVelocity *= dampeningX;
    yVelocity *= dampeningY;
}

void OrbitCamera::CameraSelfRotate() {
    Rotate();
    Dampen();
}

// The order matters: the rotation sets Forward, the distance is settled next, and only then is the
// position derived from both.
void OrbitCamera::CameraRotateTargetAround() {
    Rotate();
    // Each frame closes a fixed share of the gap: from 10 towards 20 with 0.1, the distance goes
    // to 11, then 11.9.
    distance = distance + (targetDistance - distance) * smoothingZoom;
    if (cameraCollision) {
        const Vector3 from = target->Position();
        const Vector3 towards = glm::normalize(GetNode()->Position() - from);
        // The sphere is cast from the target out to the camera, so an obstacle between them pulls
        // the camera in front of it. Only distance shrinks; targetDistance stays, and the camera
        // eases back out once the way is clear.
        if (const auto hit =
                Physics::SphereCast(Ray{from, towards}, collisionRadius, distance, cameraCollisionMask.value)) {
            distance = hit->distance;
        }
    }
    tmpPos = Lerp(tmpPos, target->Position(), Time::SmoothDeltaTime() * kPivotGlide);
    // Stepping back along Forward keeps the pivot in the middle of the view whatever the rotation.
    GetNode()->SetPosition(tmpPos - GetNode()->Forward() * distance);
    Dampen();
}

bool OrbitCamera::CheckXPosLimit() const {
    const auto& touches = Input::Touches();
    if (touches.empty() || touches.size() > 3) return false;
    for (const Touch& touch : touches) {
        if (!(touch.position.x < limitPosY)) return false;
    }
    return true;
}

// One touch at or below limitPosY fails the whole check, as do no touches and more than three.
bool OrbitCamera::CheckYPosLimit() const {
    const auto& touches = Input::Touches();
    if (touches.empty() || touches.size() > 3) return false;
    for (const Touch& touch : touches) {
        if (!(touch.position.y > limitPosY)) return false;
    }
    return true;
}

void OrbitCamera::CalculateWithInput(float dx, float dy) {
    if (isCommunicationMode || eventBlocking) return;
    if (autoRotateOn) xVelocity += Time::DeltaTime() * autoRotateSpeed * static_cast<float>(autoRotateReverseValue);
    if (CheckXPosLimit() || CheckYPosLimit()) {
        // A drag adds to the velocity instead of replacing it: dx of 20 at xSpeed 1 adds 2. The
        // vertical term is subtracted, so its sign is opposite to the finger's movement.
        xVelocity += dx * xSpeed * static_cast<float>(invertXValue) * 0.1f;
        yVelocity -= dy * ySpeed * static_cast<float>(invertYValue) * 0.1f;
    }
    // Cleared on each call, so a spin lasts only as long as the axis is still held at the next
    // drag.
    spinning = false;
    // The spin input is a key or an axis that the phone has none of.
    const bool spinHeld = SpinEnabled && spinUseAxis && Input::GetAxis(spinAxis) != 0;
    if (spinHeld) {
        spinning = true;
        // A velocity of 5 is held at the default maxSpinSpeed of 3.
        spinSpeed = std::min(xVelocity, maxSpinSpeed);
    }
    if (spinning) xVelocity = spinSpeed;
}

// Cuts the velocity so that the running angle stops exactly on its limit. With x at 58, a velocity
// of 5 and a limit of 60, the velocity becomes 2 and x becomes 60. An axis without its limit
// leaves its sum untouched.
void OrbitCamera::CalculateDragVelocity() {
    if (limitX) {
        const float lo = xMinLimit + xLimitOffset;
        const float hi = xMaxLimit + xLimitOffset;
        if (x + xVelocity < lo) {
            xVelocity = lo - x;
        } else if (x + xVelocity > hi) {
            xVelocity = hi - x;
        }
        x += xVelocity;
    }
    if (limitY) {
        const float lo = yMinLimit + yLimitOffset;
        const float hi = yMaxLimit + yLimitOffset;
        if (y + yVelocity < lo) {
            yVelocity = lo - y;
        } else if (y + yVelocity > hi) {
            yVelocity = hi - y;
        }
        y += yVelocity;
    }
}

// The limits must come second, since they trim the velocity that the drag has just changed.
void OrbitCamera::OnInputDrag(Ref<TrackedFinger> finger) {
    CalculateWithInput(finger->ScreenDelta.x, finger->ScreenDelta.y);
    CalculateDragVelocity();
}

void OrbitCamera::OnInputPinch(Vector2 first, Vector2 second, float scale) {
    // A scale of 1 means no change. A scale of 1.2 passes 0.2, which at zoomSpeed 10 brings the
    // target distance 2 closer.
    CameraZoom(scale - 1);
}

void OrbitCamera::CameraZoom(float amount) {
    // std::clamp requires minDistance not to exceed maxDistance. The change becomes visible only
    // while a target is orbited, because turning in place never reads the distance.
    targetDistance = std::clamp(targetDistance - zoomSpeed * amount, minDistance, maxDistance);
}

void OrbitCamera::OnInputClick(Ref<TrackedFinger> finger) {
    InputClick(finger->ScreenPosition);
}

// A click that hits nothing within castingMask leaves the current target as it is.
void OrbitCamera::InputClick(const Vector2& screen) {
    if (!orbitCamera) return;
    const auto hit = Physics::Raycast(orbitCamera->ScreenPointToRay(screen), kClickRay, castingMask.value);
    if (!hit) return;
    Handle<Node> chosen = hit->GetNode();
    // A hit on any part of a structure is traced up to its entity, so the camera orbits the
    // structure's centre point and not the collider that was touched. Without a centre point the
    // hit node itself serves.
    if (const auto structure = hit->GetNode()->GetComponentInParent<StructureEntity>(true)) {
        if (const Handle<Node> centre = structure->AttachPoint(ePosition::Center)) chosen = centre;
    }
    SetCameraTarget(chosen);
}

void OrbitCamera::OnUIEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    using Menu = Define_UI::eMenu;
    const Menu menu = data->cur_Sel_Menu;
    // These three menus work as toggles: the first choice turns the communication mode on, and
    // choosing the same one again turns it off. Either way the target is dropped.
    if (menu == Menu::Appreciation_Feed || menu == Menu::Appreciation_Decoy || menu == Menu::Appreciation_Banish) {
        target = nullptr;
        if (menu != _curretnMenu) {
            isCommunicationMode = true;
            _curretnMenu = menu;
        } else {
            isCommunicationMode = false;
            _curretnMenu = Menu::None;
        }
        return;
    }
    // Of the remaining menus only this one releases the target; the others just end the
    // communication mode.
    if (menu == Menu::Communication_Close) target = nullptr;
    isCommunicationMode = false;
    _curretnMenu = Menu::None;
}

// The pose is set completely before the routine's only suspension, so no frame is drawn with half
// of it applied.
Routine OrbitCamera::EnterAppreciationModeRoutine() {
    blockAnyInput = true;
    if (orbitCamera && GetNode()->ChildCount() > 0) {
        // Slightly beyond the near clip plane, so the child plane is not clipped away.
        const float near = orbitCamera->nearClipPlane + 0.01f;
        const float h = near * std::tan(orbitCamera->fieldOfView * kDeg2Rad);
        const Handle<Node> plane = GetNode()->GetChild(0);
        plane->SetPosition(GetNode()->Position() + GetNode()->Forward() * near);
        plane->SetLocalScale(Vector3(2 * h * orbitCamera->Aspect(), 2 * h, 0));
    }
    GetNode()->SetEulerAngles(targetEulerAngle);
    const Vector3 at = GetNode()->Position();
    // Only the height changes; the camera stays over the spot where it was.
    GetNode()->SetPosition(Vector3(at.x, appreciationModeHeight, at.z));
    if (orbitCamera) orbitCamera->fieldOfView = targetFOV;
    blockAnyInput = false;
    co_await NextFrame();
}

}  // namespace Game
