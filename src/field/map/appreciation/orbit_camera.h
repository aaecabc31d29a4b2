// The appreciation mode's camera: it turns in place or orbits a fish, the stone or a tapped structure at a distance
// that pinches change. Every turn is a velocity that decays each frame, and the pivot glides to a new target.
#pragma once

#include "field/map/appreciation/finger_tracker.h"
#include "field/map/camera/layer_mask.h"
#include "field/map/input/game_user_input_system.h"

namespace Platform {
class Camera;
}

namespace Game {

class AppreciationModeSystem;
class NRVW_FingerEvents;

// Public fields up to eventBlocking are settings, and the six after it are running state that the
// handlers and Update rewrite. The owner calls InitCameraData and the two listener methods itself;
// the lifecycle overrides do not.
class OrbitCamera : public Component {
public:
    static void Describe(Type<OrbitCamera>& type);

    void SetCameraTarget(const Handle<Node>& newTarget);
    void InitCameraData();
    void AddEventListner();
    void RemoveEventListner();
    Routine EnterAppreciationModeRoutine();
    bool ToggleCommunicationMode(Define_UI::eMenu menu);
    void CalculateWithInput(float dx, float dy);
    void CalculateDragVelocity();
    void CameraZoom(float amount);
    // Null means that the camera turns in place.
    Handle<Node> Target() const { return target; }

    float targetFOV = 35;
    // The live distance, not only a setting: each orbit frame moves it towards targetDistance, and
    // a collision can shorten it.
    float distance = 10;
    float minDistance = 5;
    float maxDistance = 25;
    float initialAngleX = 0;
    float initialAngleY = 0;
    bool invertAxisX = false;
    bool invertAxisY = false;
    float xSpeed = 1;
    float ySpeed = 1;
    float zoomSpeed = 10;
    // Share of the velocity kept per frame; 1 would never slow down and 0 would stop at once.
    float dampeningX = 0.9f;
    float dampeningY = 0.9f;
    // Share of the gap to targetDistance closed per frame.
    float smoothingZoom = 0.1f;
    bool limitY = true;
    float yMinLimit = -60;
    float yMaxLimit = 60;
    // Shifts both ends together: an offset of 10 turns -60 to 60 into -50 to 70.
    float yLimitOffset = 0;
    bool limitX = false;
    float xMinLimit = -60;
    float xMaxLimit = 60;
    float xLimitOffset = 0;
    bool autoRotateOn = false;
    float autoRotateSpeed = 0.1f;
    bool SpinEnabled = false;
    bool spinUseAxis = false;
    // The left Control key; a phone has no keyboard, so only the axis is read.
    std::string spinKey = "LeftControl";
    std::string spinAxis;
    float maxSpinSpeed = 3;
    bool cameraCollision = false;
    float collisionRadius = 0.25f;
    LayerMask cameraCollisionMask;
    LayerMask castingMask;
    // Compared directly with touch positions, so it is in the same screen units.
    float limitPosY = 0;
    float appreciationModeHeight = 8;
    Vector3 targetEulerAngle{0, 45, 0};
    // Stops drags only; pinches and clicks still work.
    bool eventBlocking = false;

    // Angle turned per Update, not per second.
    float xVelocity = 0;
    float yVelocity = 0;
    float targetDistance = 10;
    // Running angle kept by CalculateDragVelocity while limitX is on; InitCameraData resets it.
    float x = 0;
    float y = 0;
    bool isCommunicationMode = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CameraSelfRotate();
    void CameraRotateTargetAround();
    void Rotate();
    void Dampen();
    bool CheckXPosLimit() const;
    bool CheckYPosLimit() const;
    void OnInputDrag(Ref<TrackedFinger> finger);
    void OnInputPinch(Vector2 first, Vector2 second, float scale);
    void OnInputClick(Ref<TrackedFinger> finger);
    void InputClick(const Vector2& screen);
    void OnUIEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);

    Handle<Node> target;
    // Derived from the invert flags by InitCameraData, so changing a flag later has no effect
    // until that runs again.
    int invertXValue = 1;
    int invertYValue = 1;
    int autoRotateReverseValue = 1;
    bool spinning = false;
    float spinSpeed = 0;
    // The gliding pivot; it trails the target's position, and the camera is placed from it.
    Vector3 tmpPos{0};
    bool blockAnyInput = false;
    // The menu that turned the communication mode on, or None.
    Define_UI::eMenu _curretnMenu = Define_UI::eMenu::None;
    Handle<AppreciationModeSystem> appreciationModeSystem;
    Handle<Camera> orbitCamera;
    // Found by OnEnable and kept, so OnDisable removes its handlers from the same source.
    Handle<NRVW_FingerEvents> fingerEvent;
};

}  // namespace Game
