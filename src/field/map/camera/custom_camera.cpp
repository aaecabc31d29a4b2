/*
 * Steers the field camera by keeping wanted values (the dest members) apart from shown ones (the
 * current members). Gestures and UI events write the wanted position, angles and distance, and
 * m_CamState decides which of them are heeded. LateUpdate then runs the step of the current state,
 * limits the wanted values, eases the shown ones towards them and writes the result to the target
 * and the camera. Blending stands apart: it moves the camera node directly and skips the easing.
 * Some requests set m_CamState themselves instead of calling ChangeCameraState, which also drops
 * the follow target and gives the UI back.
 */
#include "field/map/camera/custom_camera.h"

#include "features/social/community/community_system.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/world/game_loading_system.h"
#include "field/map/camera/camera_boundary.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/post_processing.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Counted in ticks of 100 ns: 50,000,000 of them make 5 s.
constexpr int64_t kFrameModeTicks = 50'000'000;  // five seconds
constexpr float kArrivalSquared = 0.9f;
constexpr float kFollowLerp = 6;

void CloseAllPopups() {
    if (const auto popups = GlobalPopupManager::Inst()) popups->AllPopupClose();
}

float AngleBetweenAxes(const Vector3& a, const Vector3& b) {
    return Angle(a, b);
}

}  // namespace

NEROVA_DESCRIBE(CustomCamera,
                FIELDS(target, mainCamera, cameraBoundary, terrainMask, postProcessVolume, postProcessLayer,
                       depthOfField, cameraBrain, defaultPos, defaultRot, defaultDistance, RotateSpeed, RotateLerpSpeed,
                       TiltSpeed, TiltMin, TiltMax, ZoomLerpSpeed, ZoomMin, LimitFactor, xSpeed, ySpeed, autoRotate,
                       dragScreenSpeed, tiltFactor, rotateFactor, offsetMinDisatance));
NEROVA_COMPONENT(CustomCamera);

// The constants are whole numbers in hundredths, so 250 in the table becomes 2.5 here. Without the
// table the members keep the values they already have.
void CustomCamera::_OnAwake() {
    touchInputController = GetNode()->GetComponent<TouchInputController>();
    cachedWorldAreaTable = Framework::GetTable<World_Area_Table>();
    if (Framework::GetTable<GameRule_ConstantTable>()) {
        MoveSpeed = static_cast<float>(GameConstant(eConstantType::Camera_Control_Speed)) * 0.01f;
        MoveLerpSpeed = static_cast<float>(GameConstant(eConstantType::Camera_Control_Lerp_Speed)) * 0.01f;
        zoomlimit = static_cast<float>(GameConstant(eConstantType::Camera_Control_Min_Zoom)) * 0.01f;
        rotatelimit = static_cast<float>(GameConstant(eConstantType::Camera_Control_Min_Rotate)) * 0.01f;
        tiltlimit = static_cast<float>(GameConstant(eConstantType::Camera_Control_Min_Tilt)) * 0.01f;
    }
    // Has to follow the look-up of cachedWorldAreaTable above, since it returns at once while that
    // is null.
    ChangeDefaultValue();
}

void CustomCamera::_OnStart() {
    tutorialSystem = TutorialSystem::Get();
    userDB = UserDB();
    _AddEventListener();
    destRotate = target ? target->EulerAngles() : Vector3(0);
    // Both distances start equal, so the first updates show no zoom.
    currentDistance = destDistance = defaultDistance;
    AnglesFromAxes();
    IsPotrait = false;
    CameraPaused = false;
    if (postProcessVolume) {
        dof = postProcessVolume->depthOfField;
        caEffect = postProcessVolume->chromaticAberration;
        dof->active = false;
        caEffect->active = false;
    }
    if (depthOfField) depthOfField->SetEnabled(false);
    if (cameraBrain) cameraBrain->SetEnabled(false);
}

// WatchOrbit overwrites destRotate from xDeg and yDeg on each update, so they are set here from
// the node's axes before an orbit begins.
void CustomCamera::AnglesFromAxes() {
    xDeg = AngleBetweenAxes(kRight, GetNode()->Right());
    yDeg = AngleBetweenAxes(kUp, GetNode()->Up());
}

void CustomCamera::_OnAddEventListener() {
    if (touchInputController) {
        touchInputController->OnDragStart.Add(this, &CustomCamera::OnDragStart);
        touchInputController->OnDragUpdate.Add(this, &CustomCamera::OnDragUpdate);
        touchInputController->OnTwoTouchStart.Add(this, &CustomCamera::OnTwoTouchStart);
        touchInputController->OnTwoTouchUpdate.Add(this, &CustomCamera::OnTwoTouchUpdate);
        touchInputController->OnFingerDownCheckForFrameMode = {this, &CustomCamera::OnFrameModeTouch};
    }
    // The gestures above are hooked up even without a Framework; the events below need one.
    if (!Framework::Get()) return;
    if (const auto ui = Framework::GetEvent<UIEvent>()) {
        ui->Event_FollowCamEvent.Add(this, &CustomCamera::OnFollowCamEvent);
        ui->Event_UIEditPanelActive.Add(this, &CustomCamera::OnEditPanelEvent);
    }
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Add(this, &CustomCamera::OnFinishLoading);
    }
}

void CustomCamera::_OnRemoveEventListener() {
    if (touchInputController) {
        touchInputController->OnDragStart.Remove(this, &CustomCamera::OnDragStart);
        touchInputController->OnDragUpdate.Remove(this, &CustomCamera::OnDragUpdate);
        touchInputController->OnTwoTouchStart.Remove(this, &CustomCamera::OnTwoTouchStart);
        touchInputController->OnTwoTouchUpdate.Remove(this, &CustomCamera::OnTwoTouchUpdate);
    }
    if (const auto ui = Framework::GetEvent<UIEvent>()) {
        ui->Event_FollowCamEvent.Remove(this, &CustomCamera::OnFollowCamEvent);
        ui->Event_UIEditPanelActive.Remove(this, &CustomCamera::OnEditPanelEvent);
    }
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Remove(this, &CustomCamera::OnFinishLoading);
    }
}

void CustomCamera::OnFinishLoading() {
    SetDefaultPos();
}

// Takes the zoom limit and the boundary from the row of the opened area. On a visit the friend's
// opened area counts instead of the player's own. With no account the area is 0, and with no row
// for the area the present limits stay.
void CustomCamera::ChangeDefaultValue() {
    if (!cachedWorldAreaTable) return;
    const Ref<UserDatabase> user = UserDB();
    int area = user && user->account ? user->account->openArea : 0;
    if (const auto community = CommunitySystem::Get();
        community && !community->IsMyField() && community->netFriendVisitResponse) {
        area = community->netFriendVisitResponse->account().openarea();
    }
    const Ref<World_Area_Data> row = cachedWorldAreaTable->GetData(area);
    if (!row) return;
    ZoomMax = row->Cam_Zoom_Max;
    if (cameraBoundary) cameraBoundary->ChangeBoundaryPoint(row->Cam_Boundary);
}

// Writes the wanted and the shown values alike, so the camera jumps there with no glide. The
// angles are needed beside the quaternion because SmoothAndApply rebuilds destRot from destRotate
// on each update.
void CustomCamera::SetTransform(const Vector3& position, const Quaternion& rotation, float distance) {
    destMovePos = currentMovePos = position;
    destRot = currentRot = rotation;
    destRotate = currentRotate = ToEuler(rotation);
    destDistance = currentDistance = distance;
}

void CustomCamera::SetDefaultPos() {
    SetTransform(defaultPos, Euler(defaultRot), defaultDistance);
}

// Position and angles are approached by PresetGlide, the distance by the usual zoom easing.
void CustomCamera::SetPresetMode(int presetIdx, const Vector3& dstPos, const Vector3& dstRot, float destDist) {
    presetIndex = presetIdx;
    presetTaretPos = dstPos;
    presetTaretRot = dstRot;
    destDistance = destDist;
    // Set directly, because ChangeCameraState would clear followtarget, and the Viewing state that
    // follows preset 0 cannot last without one.
    m_CamState = CameraState::PresetMode;
}

// Blends from the given pose to the one the camera has at the time of the call, so the camera must
// already stand where the blend is to end. That end pose is read before the camera is put at the
// start; the other way round, both ends would be the same.
void CustomCamera::SetBlendMode(const Vector3& startpos, const Quaternion& startrot, float startfov, float duration) {
    const Handle<Node> camera = mainCamera->GetNode();
    blendingData.startPos = startpos;
    blendingData.startRot = startrot;
    blendingData.startFOV = startfov;
    blendingData.destPos = camera->Position();
    blendingData.destRot = camera->Rotation();
    blendingData.destFOV = mainCamera->fieldOfView;
    blendingData.duration = duration;
    blendingData.updateTimer = 0;
    blendingData.IsEndBlending = false;
    m_CamState = CameraState::Blending;
    camera->SetPosition(startpos);
    camera->SetRotation(startrot);
    mainCamera->fieldOfView = startfov;
}

// Enters a state with its side effects; asking for the present state does nothing. Viewing keeps
// the follow target and reads the orbit angles anew, Focusing keeps the target, and the other
// states drop it.
void CustomCamera::ChangeCameraState(CameraState state) {
    if (state == m_CamState) return;
    // Focusing is left out because Follow gives the UI back on arrival.
    if (state != CameraState::Focusing) {
        if (const auto hub = InputHub()) hub->SetInteractableUI(true);
    }
    if (state == CameraState::Viewing) {
        AnglesFromAxes();
    } else if (state != CameraState::Focusing) {
        SetFollowTarget(nullptr);
    }
    m_CamState = state;
}

// A null target ends the following, and in effects mode it clears the focus of the depth of field
// too.
void CustomCamera::SetFollowTarget(const Handle<Node>& followTarget) {
    followtarget = followTarget;
    if (m_IsFxMode && depthOfField) depthOfField->focalTransform = followTarget;
}

void CustomCamera::SetFxMode(bool on) {
    m_IsFxMode = on;
    if (postProcessLayer) postProcessLayer->SetEnabled(on);
    if (postProcessVolume) postProcessVolume->SetEnabled(on);
    if (mainCamera) mainCamera->allowHDR = on;
    if (dof) {
        dof->active = on;
        // Only a starting value: in the Viewing state LateUpdate sets the focus to the wanted
        // distance on each update.
        if (on) dof->focusDistance = 0;
    }
}

// Two things must have happened: Follow has brought the wanted position to the target, and the
// shown position has come within 1 unit of the wanted one. A gap of (0.6, 0, 0.8) has a squared
// length of 1 and still counts.
bool CustomCamera::isFllowingEnd() const {
    const Vector3 d = destMovePos - currentMovePos;
    return m_CamState == CameraState::Focusing && isEndChcek && glm::dot(d, d) <= 1;
}

bool CustomCamera::IsTutorialWindowActive() const {
    return TutorialPopupManager::IsShown();
}

bool CustomCamera::IsFingerDown() const {
    return touchInputController && touchInputController->Slot(0).IsDown;
}

// The change to Normal drops the follow target, so Follow cannot pull the view back against the
// finger.
void CustomCamera::StopFollowingByGesture() {
    ChangeCameraState(CameraState::Normal);
    CloseAllPopups();
}

// Gestures.

void CustomCamera::OnDragStart(Vector3 pos, bool isLongTap, eControlState state) {
    DragStart(pos);
}

// DragUpdate measures the whole drag from these two start values, not from the last step, so
// rounding does not add up over a long drag.
void CustomCamera::DragStart(const Vector3& screenPos) {
    targetDragStartPos = target->Position();
    dragStartPos = screenPos;
}

void CustomCamera::OnDragUpdate(Vector3 start, Vector3 current, Vector3 correction, eControlState state) {
    if (IsTutorialWindowActive() || (touchInputController && touchInputController->IsUIOver())) return;
    // In these states the camera is moved by EdgeScroll, by WatchOrbit and Follow, or by
    // PresetGlide, and a pan would fight them.
    if (m_CamState == CameraState::Editing || m_CamState == CameraState::Viewing ||
        m_CamState == CameraState::PresetMode) {
        return;
    }
    // The drag that breaks off a follow also pans in the same call, while a two-finger gesture
    // waits for its next update.
    if (m_CamState == CameraState::Focusing) StopFollowingByGesture();
    FrameModeHideTime = ServerNow() + kFrameModeTicks;
    DragUpdate(current);
}

// Turns pixels into the range -1 to 1 and multiplies by the distance, so that the inverse
// projection yields lengths at that depth. On a screen 1000 wide, x = 750 gives 0.5, and at
// distance 20 that is 10. There is no division by w, so use the result only as the difference of
// two points taken with the same distance and transform.
Vector3 CustomCamera::ScreenToWorld(const Vector3& screen, float distance, const Matrix4& transform) const {
    Vector2 q =
        Vector2(screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()));
    q = (q * 2.0f - Vector2(1)) * distance;
    return Vector3(transform * Vector4(q.x, q.y, distance, distance));
}

void CustomCamera::DragUpdate(const Vector3& screenPos) {
    const Handle<Node> camera = mainCamera->GetNode();
    const Vector3 angles = camera->EulerAngles();
    // The pitch is fixed at 80 degrees instead of the camera's own, so a drag covers the same
    // ground at any tilt. At that pitch an upward finger move keeps sin 80, about 0.98, of its
    // length along the ground.
    const Matrix4 place =
        glm::translate(Matrix4(1), camera->Position()) * glm::mat4_cast(Euler(80, angles.y, angles.z));
    const Matrix4 transform = place * glm::inverse(mainCamera->ProjectionMatrix());
    const Vector3 d =
        ScreenToWorld(screenPos, currentDistance, transform) - ScreenToWorld(dragStartPos, currentDistance, transform);
    const Vector3 pan = Vector3(d.x, 0, d.z) * MoveSpeed;
    const Vector3 old = destMovePos;
    // Subtracted so that the map goes with the finger: a drag worth 2 units to the right moves the
    // pivot 2 units to the left.
    destMovePos = targetDragStartPos - pan;
    // Normalizing a zero step would give NaN, so a drag that changes nothing leaves the direction
    // alone.
    if (pan != Vector3(0) && destMovePos != old) {
        const Vector3 step = glm::normalize(destMovePos - old);
        currentMoveDir = LookRotation(step) * AngleAxis(currentRotate.x, kRight) * kForward;
    }
}

// Measures the gap between the fingers in fractions of the screen, so a pinch zooms alike at any
// resolution. Points (100, 200) and (500, 200) on a screen 1000 wide give 0.4.
float CustomCamera::Spread(const Vector3& pos0, const Vector3& pos1) {
    return glm::length(Vector2(std::abs(pos0.x - pos1.x) / static_cast<float>(Screen::Width()),
                               std::abs(pos0.y - pos1.y) / static_cast<float>(Screen::Height())));
}

void CustomCamera::OnTwoTouchStart(Vector3 start0, Vector3 current0, Vector3 start1, Vector3 current1,
                                   eControlState state) {
    TwoTouchStart(current0, current1);
}

// Fixes the distance and the spread that the whole pinch is measured against; each update scales
// from these, not from the update before.
void CustomCamera::TwoTouchStart(const Vector3& pos0, const Vector3& pos1) {
    zoomStart = currentDistance;
    zoomCenter = (pos0 + pos1) / 2.0f;
    zoomDistnaceStart = zoomDistanceCurrent = Spread(pos0, pos1);
}

void CustomCamera::OnTwoTouchUpdate(Vector3 pre0, Vector3 current0, Vector3 pre1, Vector3 current1,
                                    eControlState state) {
    if (IsTutorialWindowActive()) return;
    // Handled before the test for UI under the fingers, so a pinch zooms here even over the UI.
    // The distance goes inversely with the spread: from distance 20, a spread growing from 0.2 to
    // 0.4 gives 10. The lower bound of 0.0001 keeps fingers that meet from causing a division by
    // zero.
    if (m_CamState == CameraState::Viewing) {
        zoomDistanceCurrent = Spread(current0, current1);
        destDistance = zoomStart * zoomDistnaceStart / std::max(zoomDistanceCurrent, 0.0001f);
        return;
    }
    if (touchInputController && touchInputController->IsUIOver()) return;
    if (m_CamState == CameraState::Focusing) {
        StopFollowingByGesture();
        return;
    }
    if (m_CamState == CameraState::Editing || m_CamState == CameraState::PresetMode) return;

    // HeightCheck casts its ray along this direction, so it must be set before TwoTouchUpdateZoom
    // is called.
    currentMoveDir = mainCamera->GetNode()->Forward();
    const float spread = Spread(current0, current1);

    // Twist is the turn of the line between the two fingers. Angle gives its size and the z of the
    // cross product its sign: a line turning from (1, 0) to (0, 1) has z = 1 and so counts as +90
    // degrees, before rotateFactor.
    float twist = 0;
    const Vector3 a = current1 - current0;
    const Vector3 b = pre1 - pre0;
    if (glm::length(a - b) > 1e-5f) {
        const float sign = glm::cross(b, a).z < 0 ? -1.0f : 1.0f;
        twist = sign * Angle(b, a) * rotateFactor;
    }

    // Tilt counts only when both fingers move the same way along the axis. Moves of 10 and 6 up
    // give 16 times tiltFactor; one up and one down is a pinch or a twist and gives 0.
    float tilt = 0;
    const Vector3 m0 = current0 - pre0;
    const Vector3 m1 = current1 - pre1;
    const Vector2 axis = IsPotrait ? Vector2(1, 0) : Vector2(0, 1);
    const auto along = [&](const Vector3& m) {
        const Vector2 flat(m.x, m.y);
        // A finger at rest has no direction, and normalizing its zero move would give NaN.
        return flat == Vector2(0) ? 0.0f : glm::dot(glm::normalize(flat), axis);
    };
    const float k0 = along(m0);
    const float k1 = along(m1);
    if ((k0 > 0 && k1 > 0) || (k0 < 0 && k1 < 0)) tilt = (IsPotrait ? -(m0.x + m1.x) : m0.y + m1.y) * tiltFactor;

    // The three are judged separately, so one update can zoom, turn and tilt together. A twist or
    // tilt within its limit is dropped, which keeps a plain pinch from shaking the view.
    if (spread > zoomlimit || spread < -zoomlimit) TwoTouchUpdateZoom(spread);
    if (std::abs(twist) > rotatelimit) destRotate.y += twist * RotateSpeed;
    if (std::abs(tilt) > tiltlimit) destRotate.x -= tilt * TiltSpeed;
}

void CustomCamera::TwoTouchUpdateZoom(float spread) {
    zoomDistanceCurrent = spread;
    float wanted = zoomStart * zoomDistnaceStart / std::max(spread, 0.0001f);
    // Zooming in uses up the offset, and what does not fit stays in it: with wanted 2 and offset
    // 5, the distance becomes 0 and the offset 3. Both results need the old values, hence the
    // temporary. Zooming out leaves the offset as it is.
    if (wanted < destDistance) {
        HeightCheck();
        const float next = std::clamp(wanted - offsetDistance, 0.0f, 100.0f);
        offsetDistance = std::clamp(offsetDistance - wanted, 0.0f, 100.0f);
        wanted = next;
    }
    destDistance = wanted;
}

// Looks for terrain close ahead of the camera. On a hit nearer than offsetMinDisatance the offset
// becomes the camera's distance from the target less the hit's: 20 and 2 give 18. With no such hit
// the earlier offset stays.
void CustomCamera::HeightCheck() {
    const Handle<Node> camera = mainCamera->GetNode();
    const auto hit = Physics::Raycast(Ray{camera->Position(), currentMoveDir}, 100, terrainMask.value);
    if (hit && hit->distance < offsetMinDisatance) {
        offsetDistance =
            std::clamp(glm::distance(target->Position(), camera->Position()) - hit->distance, 0.0f, 100.0f);
    }
}

void CustomCamera::OnFrameModeTouch() {
    FrameModeHideTime = ServerNow() + kFrameModeTicks;
}

// Requests of the game.

void CustomCamera::OnFollowCamEvent(const Ref<UIEvent::Event_CamEventData>& data) {
    if (m_CamState == CameraState::Editing || m_CamState == CameraState::PresetMode) return;
    // A repeated request for the target already followed is ignored whole, its end action and
    // distance included. A null target always passes, as it ends the following.
    if (followtarget && followtarget == data->target) return;
    SetFollowTarget(data->target);
    // A distance of 0 or less keeps the present zoom.
    if (data->target && data->distance > 0) destDistance = data->distance;
    // The bus's payload is shared, so a later request replaces this one's end action too.
    followEventData = data;
    // Lets Follow report an arrival again, this time for the new target.
    isEndChcek = false;
    if (data->closeAllPopup) {
        CloseAllPopups();
        if (const auto timelines = Timelines()) timelines->HideAllTimeline();
    }
    const Ref<UserDatabase> user = UserDB();
    const bool viewing = user && user->account && user->account->IsViewingMode;
    if (!data->target) {
        // The state is written directly here, so the new follow target is kept and the UI is not
        // given back yet.
        m_CamState = CameraState::Normal;
    } else {
        m_CamState = viewing ? CameraState::Viewing : CameraState::Focusing;
    }
}

// Either change drops a follow target, so closing the panel also ends a follow that is under way.
void CustomCamera::OnEditPanelEvent(const Ref<UIEvent::Event_UIEditPanelActiveData>& data) {
    ChangeCameraState(data->editState == Define_UI::EditBuildingUIMenuType::None ? CameraState::Normal
                                                                                 : CameraState::Editing);
}

// The late update.

void CustomCamera::LateUpdate() {
    // Runs the step of the state first, then the limits, then the easing, so that no step can show
    // a value outside the limits applied here.
    const CameraState state = m_CamState;
    switch (state) {
        case CameraState::Focusing:
            // With the target gone there is nothing to follow; the change to Normal also gives the
            // UI back.
            if (!followtarget) {
                ChangeCameraState(CameraState::Normal);
                return;
            }
            Follow();
            break;
        case CameraState::Editing:
            EdgeScroll();
            break;
        case CameraState::Viewing:
            if (!followtarget) {
                ChangeCameraState(CameraState::Normal);
                return;
            }
            if (m_IsFxMode) {
                if (!dof && postProcessVolume) dof = postProcessVolume->depthOfField;
                if (dof) dof->focusDistance = destDistance;
            }
            WatchOrbit();
            Follow();
            break;
        case CameraState::PresetMode:
            PresetGlide();
            break;
        case CameraState::Blending:
            Blend();
            // Blend has placed the camera itself, and SmoothAndApply would overwrite that pose in
            // the same update.
            return;
        default:
            break;
    }
    // Reads the member again, not the copy, since the step may have changed it: an end action in
    // Follow, or PresetGlide on reaching preset 0. A followed target may lead the view beyond the
    // boundary.
    if (m_CamState != CameraState::Focusing && m_CamState != CameraState::Viewing) ClampToBoundary();
    ClampTiltAndZoom();
    SmoothAndApply();
}

// Moves the wanted position towards the target by a share of the gap, which SmoothAndApply then
// eases once more. At 60 updates a second the share is 0.1, so a gap of 10 shrinks to 9. Unscaled
// time keeps this going while game time stands still.
void CustomCamera::Follow() {
    const Vector3 goal = followtarget->Position();
    destMovePos = LerpUnclamped(destMovePos, goal, Clamp01(Time::UnscaledDeltaTime() * kFollowLerp));
    const Vector3 d = destMovePos - goal;
    // Arrival is handled once for each request, but the lines above keep tracking a target that
    // moves on.
    if (isEndChcek || glm::dot(d, d) > kArrivalSquared) return;
    isEndChcek = true;
    if (followEventData && m_CamState == CameraState::Focusing) {
        // The end action may send another follow request, which refills the shared payload.
        const Action<> callback = followEventData->followEndCallback;
        callback();
    }
    if (const auto hub = InputHub()) hub->SetInteractableUI(true);
}

// Scrolls the view while a finger rests near a screen edge. UI under the finger blocks this,
// unless the snapping object can be dragged.
void CustomCamera::EdgeScroll() {
    const auto snapping = Snapping();
    if (touchInputController && touchInputController->IsUIOver() && !(snapping && snapping->IsDragAble())) return;
    if (!IsFingerDown()) return;
    const Vector2 at = touchInputController->Slot(0).touch.position;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    float a = 0;
    float b = 0;
    // On a screen 1000 wide the side zones are x from 800 and x up to 200. The upper zone in y is
    // deeper, starting at 70 percent. Signs look reversed because v is subtracted below. Between
    // the zones v is zero and the view holds still.
    if (at.x >= 0.8f * width)
        a = -dragScreenSpeed;
    else if (at.x <= 0.2f * width)
        a = dragScreenSpeed;
    if (at.y >= 0.7f * height)
        b = -dragScreenSpeed;
    else if (at.y <= 0.2f * height)
        b = dragScreenSpeed;
    const Vector3 v = AngleAxis(destRotate.y, kUp) * Vector3(a, 0, b) * MoveSpeed;
    destMovePos = target->Position() - v * Time::DeltaTime();
    // Unsmoothed as it is, the scroll must stop at the boundary itself, or it carries the view off the map.
    ClampToBoundary();
    currentMovePos = destMovePos;
}

// Wraps by one turn at most before clamping, which is enough for small steps: -370 becomes -10.
float CustomCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CustomCamera::WatchOrbit() {
    const float dt = Time::UnscaledDeltaTime();
    bool moved = false;
    for (const Touch& touch : InputHelper::GetTouches()) moved = moved || touch.phase == TouchPhase::Moved;
    if (moved) {
        xDeg += Input::GetAxis(IsPotrait ? "Mouse Y" : "Mouse X") * xSpeed * 0.02f;
        yDeg += Input::GetAxis(IsPotrait ? "Mouse X" : "Mouse Y") * ySpeed * -0.02f;
        idleTimer = idleSmooth = 0;
    } else {
        // After autoRotate seconds without a moving touch the view starts to turn by itself; 0 or
        // less turns this off. idleSmooth grows from 0 towards 1, by 0.0001 in a first step of
        // 0.02 s, so the turn sets in gently, and any moving touch resets it.
        idleTimer += dt;
        if (autoRotate > 0 && idleTimer > autoRotate) {
            idleSmooth = Clamp01(idleSmooth + (dt + idleSmooth) * 0.005f);
            xDeg += idleSmooth * xSpeed * 0.001f;
        }
    }
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    destRotate = Vector3(yDeg, xDeg, destRotate.z);
}

// Arrival is judged by position alone; the angles then snap to the preset with it. After the snap
// the first test ends each later call.
void CustomCamera::PresetGlide() {
    Vector3 d = destMovePos - presetTaretPos;
    if (glm::dot(d, d) <= kArrivalSquared) return;
    const float t = Clamp01(Time::DeltaTime() * kFollowLerp);
    destMovePos = LerpUnclamped(destMovePos, presetTaretPos, t);
    destRotate = LerpUnclamped(destRotate, presetTaretRot, t);
    d = destMovePos - presetTaretPos;
    if (glm::dot(d, d) > kArrivalSquared) return;
    destMovePos = presetTaretPos;
    destRotate = presetTaretRot;
    if (presetIndex == 0) m_CamState = CameraState::Viewing;
}

// The end pose is shown for one update before the state goes back to Normal, as the flag is read
// only on the next call. With a duration of 2 s, 0.5 s gives t = 0.25, and a field of view going
// from 60 to 40 stands at 55. A duration of 0 ends on the first call.
void CustomCamera::Blend() {
    if (blendingData.IsEndBlending) {
        ChangeCameraState(CameraState::Normal);
        return;
    }
    blendingData.updateTimer += Time::DeltaTime();
    const float t = blendingData.duration > 0 ? Clamp01(blendingData.updateTimer / blendingData.duration) : 1.0f;
    const Handle<Node> camera = mainCamera->GetNode();
    camera->SetPosition(LerpUnclamped(blendingData.startPos, blendingData.destPos, t));
    camera->SetRotation(Lerp(blendingData.startRot, blendingData.destRot, t));
    mainCamera->fieldOfView = blendingData.startFOV + (blendingData.destFOV - blendingData.startFOV) * t;
    if (t >= 1) blendingData.IsEndBlending = true;
}

// Corner 0 holds the highest x and z and corner 2 the lowest, so these two suffice as limits.
// LimitFactor scales them while a finger is down: 1.1 would turn 20 into 22. Once the finger
// lifts, the plain limits apply again and the easing brings the view back.
void CustomCamera::ClampToBoundary() {
    if (!cameraBoundary || cameraBoundary->BoundaryPoint.size() < 3) return;
    const float f = IsFingerDown() ? LimitFactor : 1.0f;
    const Vector3 high = cameraBoundary->BoundaryPoint[0] * f;
    const Vector3 low = cameraBoundary->BoundaryPoint[2] * f;
    if (destMovePos.x > high.x) destMovePos.x = high.x;
    if (destMovePos.z > high.z) destMovePos.z = high.z;
    if (destMovePos.x < low.x) destMovePos.x = low.x;
    if (destMovePos.z < low.z) destMovePos.z = low.z;
}

void CustomCamera::ClampTiltAndZoom() {
    if (destRotate.x > TiltMax || destRotate.x < TiltMin) {
        destRotate.x = destRotate.x > TiltMax ? TiltMax : TiltMin;
        currentRotate = destRotate;
    }
    if (destDistance < ZoomMin) {
        destDistance = ZoomMin;
    } else if (destDistance + offsetDistance > ZoomMax) {
        // The limit holds for distance and offset together: with ZoomMax 30 and offset 5, a
        // distance of 28 becomes 25. std::clamp requires that ZoomMin is not above ZoomMax, so the
        // area table must keep to that.
        destDistance = std::clamp(ZoomMax - offsetDistance, ZoomMin, ZoomMax);
    }
}

void CustomCamera::SmoothAndApply() {
    const float dt = Time::UnscaledDeltaTime();
    const float goalDistance = destDistance + offsetDistance;
    if (goalDistance != currentDistance) {
        currentDistance = currentDistance + (goalDistance - currentDistance) * Clamp01(dt * ZoomLerpSpeed);
    }
    if (destMovePos != currentMovePos) currentMovePos = Lerp(currentMovePos, destMovePos, dt * MoveLerpSpeed);
    // Only yaw and pitch go in, so a z angle in destRotate has no effect and the horizon stays
    // level.
    destRot = AngleAxis(destRotate.y, kUp) * AngleAxis(destRotate.x, kRight);
    currentRot = Slerp(currentRot, destRot, Clamp01(dt * RotateLerpSpeed));

    target->SetRotation(currentRot);
    target->SetPosition(currentMovePos);
    const Handle<Node> camera = mainCamera->GetNode();
    camera->SetLocalPosition(Vector3(0, 0, -currentDistance));
    // LookAt sets the whole rotation, so it comes after the new position, and the quarter turn for
    // portrait comes after it or would be lost.
    camera->LookAt(GetNode()->Position());
    if (IsPotrait) camera->SetRotation(camera->Rotation() * AngleAxis(-90, kForward));
}

}  // namespace Game
