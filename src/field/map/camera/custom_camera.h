// The camera of the player's field: an orbit rig whose pivot one finger pans over the sea floor, two fingers turn,
// tilt and pinch, and the game flies to objects, presets and out of cut-scenes. Input and game code change where the
// camera should be; each late update the present values follow smoothly and are put on the rig.
#pragma once

#include "base/enum_names.h"
#include "field/map/camera/layer_mask.h"
#include "field/map/input/touch_input_controller.h"
#include "framework/core/mono_base.h"
#include "ui/bus/ui_event.h"

namespace Platform {
// Forward declarations are enough here because the header holds these types just through Handle
// and Ref; code that calls into them needs their full headers.
class Camera;
class CameraBrain;
class DepthOfField;
class PostProcessLayer;
class PostProcessVolume;
struct ChromaticAberrationSettings;
struct DepthOfFieldSettings;
}  // namespace Platform

namespace Game {

class CameraBoundary;
class TutorialSystem;
class UserDatabase;
class World_Area_Table;

class CustomCamera : public MonoBase {
public:
    // Max is an end marker behind the seven real states, so a new state belongs before it.
    NEROVA_NESTED_ENUM(CameraState, Normal, Focusing, Editing, Viewing, PresetMode, Blending, Tutorial, Max);

    // Stores both ends of a blend with its duration and timer, so the pose between them can be
    // worked out from fixed points and not from the moving camera.
    struct CameraBlendingData {
        Vector3 startPos{0};
        Vector3 destPos{0};
        Quaternion startRot{1, 0, 0, 0};
        Quaternion destRot{1, 0, 0, 0};
        float startFOV = 0;
        float destFOV = 0;
        float duration = 0;
        float updateTimer = 0;
        // Starts true, so a record that was never filled in reads as a finished blend and not as
        // one of zero duration still waiting to run.
        bool IsEndBlending = true;
    };

    static void Describe(Type<CustomCamera>& type);

    CameraState camState() const { return m_CamState; }
    void ChangeCameraState(CameraState state);
    void SetTransform(const Vector3& position, const Quaternion& rotation, float distance);
    void SetDefaultPos();
    // Takes the zoom limit and the boundary of the open area of the field that is shown.
    void ChangeDefaultValue();
    // Takes the rotation as a Vector3 of angles, where SetTransform and SetBlendMode take a
    // quaternion; a caller that holds a quaternion has to convert it first.
    void SetPresetMode(int presetIdx, const Vector3& dstPos, const Vector3& dstRot, float destDist);
    // Just the start of the blend is passed in. The end pose is no argument, so it has to come
    // from the camera's own state.
    void SetBlendMode(const Vector3& startpos, const Quaternion& startrot, float startfov, float duration);
    void SyncTransform() {}

    void DragStart(const Vector3& screenPos);
    // Receives the current finger position alone, so the start of the drag has to be remembered
    // between calls; DragStart must therefore come first.
    void DragUpdate(const Vector3& screenPos);
    void TwoTouchStart(const Vector3& pos0, const Vector3& pos1);
    void TwoTouchUpdateZoom(float spread);

    bool isFllowingEnd() const;
    Handle<Node> FollowTarget() const { return followtarget; }
    void SetFollowTarget(const Handle<Node>& target);
    bool IsFxMode() const { return m_IsFxMode; }
    void SetFxMode(bool on);

    // The rig, from the template.
    Handle<Node> target;
    Handle<Camera> mainCamera;
    Handle<CameraBoundary> cameraBoundary;
    // Empty until layers are named: with value 0 no layer bit is set, and a ray cast with it can
    // match nothing.
    LayerMask terrainMask;
    Handle<PostProcessVolume> postProcessVolume;
    Handle<PostProcessLayer> postProcessLayer;
    Handle<DepthOfField> depthOfField;
    Handle<CameraBrain> cameraBrain;

    Vector3 defaultPos{0};
    // Euler angles in degrees. The tilt of 30 lies within TiltMin..TiltMax, 0 to 55.
    Vector3 defaultRot{30, 0, 0};
    float defaultDistance = 30;
    float MoveSpeed = 3;
    float MoveLerpSpeed = 4;
    float RotateSpeed = 15;
    float RotateLerpSpeed = 10;
    float TiltSpeed = 1;
    float TiltMin = 0;
    float TiltMax = 55;
    float ZoomLerpSpeed = 5;
    float ZoomMin = 15;
    float ZoomMax = 20;
    float LimitFactor = 1.2f;
    float xSpeed = 200;
    float ySpeed = 200;
    // The limits stop short of 90 degrees either way, where the view would run along the up axis
    // and its heading would lose its meaning.
    int yMinLimit = -80;
    int yMaxLimit = 80;
    float autoRotate = 0;
    float dragScreenSpeed = 20;
    float tiltFactor = 0.1f;
    float rotateFactor = 0.7f;
    float zoomlimit = 0;
    float rotatelimit = 0;
    float tiltlimit = 0;
    float offsetMinDisatance = 0;

    // Each dest value has a current partner with the same starting value, so nothing glides before
    // a destination changes. To place the camera at once, write both halves; writing dest alone
    // leaves a gap for the smoothing to close.
    Vector3 destMovePos{0};
    Vector3 currentMovePos{0};
    Vector3 destRotate{0};
    Vector3 currentRotate{0};
    // The same turn also exists as angles in destRotate. These are plain fields, so writing one
    // does not update the other and code that sets either must keep them in step.
    Quaternion destRot{1, 0, 0, 0};
    Quaternion currentRot{1, 0, 0, 0};
    float destDistance = 30;
    float currentDistance = 30;
    float offsetDistance = 0;

    Vector3 dragStartPos{0};
    Vector3 targetDragStartPos{0};
    // Starts as a unit vector and not as zero, so it is a usable direction even before the first
    // move.
    Vector3 currentMoveDir{0, 0, 1};
    Vector3 zoomCenter{0};
    float zoomStart = 0;
    float zoomDistnaceStart = 0;
    float zoomDistanceCurrent = 0;

    Ref<UIEvent::Event_CamEventData> followEventData;
    bool isEndChcek = false;

    Vector3 presetTaretPos{0};
    Vector3 presetTaretRot{0};
    // Zero is also a possible preset number, so the index alone does not tell whether a preset is
    // active; the camera state does.
    int presetIndex = 0;

    float xDeg = 0;
    float yDeg = 0;
    float idleTimer = 0;
    float idleSmooth = 0;

    bool IsPotrait = false;
    bool CameraPaused = false;
    int64_t FrameModeHideTime = 0;
    bool IsCreateFishResult = false;

    CameraBlendingData blendingData;
    Handle<TouchInputController> touchInputController;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    // Whatever is subscribed here has to be removed in _OnRemoveEventListener, or events would go
    // on reaching a camera that is gone.
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    // Runs after the ordinary updates of the frame, so a followed object has already moved when
    // the rig is placed.
    void LateUpdate() override;

private:
    void OnDragStart(Vector3 pos, bool isLongTap, eControlState state);
    void OnDragUpdate(Vector3 start, Vector3 current, Vector3 correction, eControlState state);
    void OnTwoTouchStart(Vector3 start0, Vector3 current0, Vector3 start1, Vector3 current1, eControlState state);
    void OnTwoTouchUpdate(Vector3 pre0, Vector3 current0, Vector3 pre1, Vector3 current1, eControlState state);
    void OnFrameModeTouch();
    void OnFollowCamEvent(const Ref<UIEvent::Event_CamEventData>& data);
    void OnEditPanelEvent(const Ref<UIEvent::Event_UIEditPanelActiveData>& data);
    void OnFinishLoading();

    bool IsTutorialWindowActive() const;
    bool IsFingerDown() const;
    void StopFollowingByGesture();
    void Follow();
    void EdgeScroll();
    void WatchOrbit();
    void PresetGlide();
    void Blend();
    void ClampToBoundary();
    void ClampTiltAndZoom();
    void SmoothAndApply();
    void HeightCheck();
    // The view comes in as a matrix and is not read from the live camera, so several points can be
    // measured against one view while the rig moves.
    Vector3 ScreenToWorld(const Vector3& screen, float distance, const Matrix4& transform) const;
    static float Spread(const Vector3& pos0, const Vector3& pos1);
    static float ClampAngle(float angle, float min, float max);
    void AnglesFromAxes();

    CameraState m_CamState = CameraState::Normal;
    Handle<Node> followtarget;
    bool m_IsFxMode = false;
    Ref<World_Area_Table> cachedWorldAreaTable;
    Handle<TutorialSystem> tutorialSystem;
    Ref<UserDatabase> userDB;
    Ref<DepthOfFieldSettings> dof;
    Ref<ChromaticAberrationSettings> caEffect;
};

}  // namespace Game
