// Components of the touch-camera demo and test scenes: they show what the touch camera and the picking controller
// report, switch the camera's projection, step through the test scenes, lift and drop picked items, and time the two
// ways of meeting the ground.
#pragma once

#include <string>

#include "framework/core/map_container.h"
#include "framework/core/mono_base.h"

namespace Platform {
// Forward declarations are enough here, because these types appear only inside handles and as
// reference parameters; a file that uses their members has to include their own headers.
class Camera;
class Collider;
struct RaycastHit;
struct RaycastHit2D;
class Text;
}  // namespace Platform

namespace Game {

class FieldPickingController;
class ObjectPickingSystem;
class TouchCamera;
class TouchInputController;
struct PickableSelectedData;

// Its public handlers match the events of picking, clicking, pinching and dragging. They are
// attached and detached through the listener overrides below, so a new handler needs a line in
// both.
class DemoControllerCamStutter : public MonoBase {
public:
    static void Describe(Type<DemoControllerCamStutter>& type);

    void ShowInfoText(std::string message, int seconds);
    void SetTextDetail(const std::string& message);
    void OnPickItem(const RaycastHit& hit);
    void OnPickItem2D(const RaycastHit2D& hit);
    void OnPickableTransformSelected(Handle<Node> item);
    void OnPickableTransformDeselected(Handle<Node> item);
    void ToggleCamMode();
    void ToggleSmoothing();
    void OnInputClick(Vector3 position, bool isDoubleClick, bool isLongTap);
    void OnPinchStart(Vector3 centre, float distance);
    // The distance at the start of the pinch comes with each update, so a ratio can be formed from
    // one call without stored state: 300 against a start of 200 gives 1.5.
    void OnPinchUpdate(Vector3 centre, float distance, float startDistance);
    void OnPinchStop();
    void OnFingerDown(Vector3 position);
    void OnDragStart(Vector3 position, bool isLongTap);
    void OnDragUpdate(Vector3 start, Vector3 current);
    void OnDragStop(Vector3 stop, Vector3 momentum);

    Handle<Text> textInfo;
    Handle<Text> textDetail;
    Handle<TouchInputController> touchInputController;
    Handle<TouchCamera> touchCamera;
    Handle<Camera> cam;

protected:
    void _OnAwake() override;
    // Start follows awake, so whatever _OnAwake prepares is in place before the listeners are
    // added.
    void _OnStart() override { _AddEventListener(); }
    // Forms a pair with _OnRemoveEventListener: a handler added in one and not taken off in the
    // other would stay subscribed.
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // Runs as a routine, so the argument is taken by value and stays valid after the caller has
    // returned.
    Routine HideInfoText(int seconds);
};

class DemoControllerPublicDemo : public MonoBase {};

class DemoControllerTests : public MonoBase {
public:
    static void Describe(Type<DemoControllerTests>& type);

    // Both buttons share SwitchScene, and the sign of the step gives the direction: 1 goes
    // forward, -1 goes back.
    void OnButtonNextScene() { SwitchScene(1); }
    void OnButtonPrevScene() { SwitchScene(-1); }

    Handle<Text> textSetup;
    Handle<Text> textInfo;
    Handle<TouchCamera> touchCamera;
    Handle<ObjectPickingSystem> objectPickingSytem;
    MapContainer<std::string, std::string> sceneInfos;

protected:
    void _OnAwake() override;

private:
    void SwitchScene(int step);
};

class DemoControllerDebug : public MonoBase {
public:
    static void Describe(Type<DemoControllerDebug>& type);

    void OnLongTapProgress(float progress) {}
    void SpawnNewItem();
    void SpawnNewItemAndStartDrag() { SpawnNewItem(); }
    void OnPickableSelectedExtended(Ref<PickableSelectedData> data);
    void OnPickableTransformMoveStarted(Handle<Node> item);
    void OnPickableTransformMoveEnded(Vector3 start, Handle<Node> item);

    Handle<Node> templateToSpawn;
    Handle<FieldPickingController> fieldPickingController;
    Handle<TouchCamera> touchCamera;
    Handle<TouchInputController> touchInputController;
    Handle<Collider> colliderForProgrammaticSelect;

protected:
    void _OnAwake() override;

private:
    // The handle is held by value for the routine's whole run, so the caller's own copy may go out
    // of scope meanwhile.
    Routine Lift(Handle<Node> item);
};

class PerformanceTestController : public MonoBase {
public:
    Handle<TouchCamera> touchCamera;

protected:
    void _OnAwake() override;
    void _OnStart() override;
};

// Holds the same handles as DemoControllerDebug except the spawn template, but the two share no
// base beyond MonoBase, so a change to one does not reach the other.
class TutorialDemoController : public MonoBase {
public:
    static void Describe(Type<TutorialDemoController>& type);

    void SelectCollider() {}
    void DeselectCollider() {}

    Handle<FieldPickingController> fieldPickingController;
    Handle<TouchCamera> touchCamera;
    Handle<TouchInputController> touchInputController;
    Handle<Collider> colliderForProgrammaticSelect;

protected:
    void _OnAwake() override;
};

}  // namespace Game
