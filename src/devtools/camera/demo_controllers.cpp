/*
 * Drives the demo and test scenes of the touch camera: it shows input events as text, steps
 * through test scenes, spawns and lifts items, and times two ways of intersecting a ray.
 * DemoControllerCamStutter subscribes to the input controller's events and has to drop the same
 * ones again. The debug and tutorial controllers fill in their unassigned references through one
 * shared template when they wake. Methods are listed by name in the NEROVA_DESCRIBE blocks, so a
 * renamed method has to be renamed there too.
 */
#include "devtools/camera/demo_controllers.h"

#include <fmt/format.h>

#include "field/map/camera/touch_camera.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/picking/field_picking_controller.h"
#include "field/map/picking/object_picking_system.h"
#include "platform/canvas/text.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/stopwatch.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr int kIntroSeconds = 5;
constexpr float kLiftSeconds = 0.5f;
constexpr int kTimingRuns = 1000;
constexpr float kPickedScale = 1.1f;

// The test scenes, in the order the buttons step through them.
const std::vector<std::pair<std::string, std::string>> kTestScenes = {
    {"test_boundary_default_xz",
     "Rotate and tilt the camera, then see if it halts properly at the boundary. The boundary is visualized with "
     "blocks."},
    {"test_boundary_ground_offset_xz",
     "Rotate and tilt the camera, then see if it halts properly at the boundary. The boundary is visualized with "
     "blocks."},
    {"test_programmatic_selection", "Just click the 2 buttons and see if selection works."},
    {"test_ground_offset_xy", "See if dragging camera and items is pixel perfect."},
    {"test_spawn_from_menu", "Use the buttons below."},
    {"test_set_boundary_from_code", "See if the boundary is correct."},
    {"test_terrain", "Test if interaction with terrain works fine."},
};

// Two decimals are kept, so a movement of less than a hundredth may not show in the text.
std::string Shown(const Vector3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
std::string Shown(bool flag) {
    return flag ? "True" : "False";
}

// The colour goes to each renderer found under the item, so an item built from several parts
// changes as a whole.
void Paint(const Handle<Node>& item, const Color& color) {
    for (const Handle<Renderer>& renderer : item->GetComponentsInChildren<Renderer>(true)) {
        renderer->GetMaterial()->SetColor("_Color", color);
    }
}

// Serves any demo class with these three members. A reference that is already set is kept, so an
// assigned one takes precedence over a component found beside the demo.
template <class Demo>
void GetComponentIfNotAssigned(Demo& demo) {
    // The word "template" is needed before GetComponent because Demo is a template parameter.
    // Without it the compiler would read the "<" as less-than.
    if (!demo.fieldPickingController)
        demo.fieldPickingController = demo.template GetComponent<FieldPickingController>();
    if (!demo.touchCamera) demo.touchCamera = demo.template GetComponent<TouchCamera>();
    if (!demo.touchInputController) demo.touchInputController = demo.template GetComponent<TouchInputController>();
}

}  // namespace

NEROVA_DESCRIBE(DemoControllerCamStutter, FIELDS(textInfo, textDetail, touchInputController, touchCamera),
                METHODS(ToggleCamMode, ToggleSmoothing));
NEROVA_COMPONENT(DemoControllerCamStutter);

void DemoControllerCamStutter::_OnAwake() {
    // ToggleCamMode uses cam without a test, so this controller has to sit together with a Camera.
    cam = GetComponent<Camera>();
    ShowInfoText("Touch camera demo\nSwipe to scroll.\nPinch to zoom.\nTap to pick an item.", kIntroSeconds);
}

// The touch input controller has no pinch events, so the pinch handlers stay unbound.
void DemoControllerCamStutter::_OnAddEventListener() {
    // The same test stands in _OnRemoveEventListener, so with no input controller neither side
    // does anything.
    if (!touchInputController) return;
    // Passing this as the owner is what lets RemoveAll(this) find the handler later. The lambdas
    // also drop event arguments that the handlers do not take, such as the last one.
    touchInputController->OnInputClick.Add(
        this, [this](Vector3 position, bool isDouble, bool isLong, auto) { OnInputClick(position, isDouble, isLong); });
    touchInputController->OnFingerDown.Add(this, [this](Vector3 position, auto) { OnFingerDown(position); });
    touchInputController->OnDragStart.Add(
        this, [this](Vector3 position, bool isLong, auto) { OnDragStart(position, isLong); });
    // The event carries a third vector, which is not passed on because the handler shows only the
    // start and the current position.
    touchInputController->OnDragUpdate.Add(
        this, [this](Vector3 start, Vector3 current, Vector3, auto) { OnDragUpdate(start, current); });
    touchInputController->OnDragStop.Add(this,
                                         [this](Vector3 stop, Vector3 momentum, auto) { OnDragStop(stop, momentum); });
}

void DemoControllerCamStutter::_OnRemoveEventListener() {
    if (!touchInputController) return;
    // Every event bound in _OnAddEventListener needs its line here. A handler left behind would
    // keep a pointer to this controller after it is gone.
    touchInputController->OnInputClick.RemoveAll(this);
    touchInputController->OnFingerDown.RemoveAll(this);
    touchInputController->OnDragStart.RemoveAll(this);
    touchInputController->OnDragUpdate.RemoveAll(this);
    touchInputController->OnDragStop.RemoveAll(this);
}

void DemoControllerCamStutter::ShowInfoText(std::string message, int seconds) {
    textInfo->SetText(message);
    textInfo->GetNode()->SetActive(true);
    // The timer of an earlier message has to stop first, or it would hide the new text too soon.
    // If a 5-second message were replaced after 4 seconds, the new one would vanish after 1.
    // HideInfoText is the only routine this class starts, so stopping all of them ends nothing
    // else.
    StopAllRoutines();
    StartRoutine(HideInfoText(seconds));
}

Routine DemoControllerCamStutter::HideInfoText(int seconds) {
    co_await Seconds(static_cast<float>(seconds));
    textInfo->GetNode()->SetActive(false);
}

// Unlike the info text, this one has no timer and stays until the next event replaces it.
void DemoControllerCamStutter::SetTextDetail(const std::string& message) {
    textDetail->SetText(message);
}

void DemoControllerCamStutter::OnPickItem(const RaycastHit& hit) {
    // The collider is tested before the node is asked for its name, so a hit without one is
    // reported as "null".
    const std::string collider = hit.collider ? hit.GetNode()->Name() : "null";
    Log::Info("Picked a collider: " + collider);
    ShowInfoText(collider, 2);
}

// Works as OnPickItem does for a 2D hit. The screen shows the bare name in both cases, so only the
// log tells the two apart.
void DemoControllerCamStutter::OnPickItem2D(const RaycastHit2D& hit) {
    const std::string collider = hit.collider ? hit.GetNode()->Name() : "null";
    Log::Info("Picked a 2D collider: " + collider);
    ShowInfoText(collider, 2);
}

void DemoControllerCamStutter::OnPickableTransformSelected(Handle<Node> item) {
    // The scale is set, not multiplied, so selecting an item twice does not make it grow further.
    item->SetLocalScale(Vector3(kPickedScale));
    Paint(item, Color::Green());
}

void DemoControllerCamStutter::OnPickableTransformDeselected(Handle<Node> item) {
    // Deselecting sets scale 1 and white instead of restoring saved values, so pickable items are
    // expected to start out that way.
    item->SetLocalScale(Vector3(1));
    Paint(item, Color::White());
}

void DemoControllerCamStutter::ToggleCamMode() {
    cam->orthographic = !cam->orthographic;
    struct Zoom {
        float min, max, zoom, margin;
    };
    // The ranges do not overlap: 4 to 12 for orthographic and 30 to 90 for perspective. A zoom
    // carried over from the other mode would lie outside the new range, so each mode brings its
    // own starting zoom, 7 or 60.
    const Zoom zoom = cam->orthographic ? Zoom{4, 12, 7, 1} : Zoom{30, 90, 60, 10};
    // The limits are set before SetCamZoom is called, so the new range is already in place when
    // the zoom changes.
    touchCamera->CamZoomMin = zoom.min;
    touchCamera->CamZoomMax = zoom.max;
    touchCamera->SetCamZoom(zoom.zoom);
    touchCamera->CamOverzoomMargin = zoom.margin;
}

void DemoControllerCamStutter::ToggleSmoothing() {
    touchCamera->IsSmoothingEnabled = !touchCamera->IsSmoothingEnabled;
    // The message is built after the flip, so it shows the new state.
    ShowInfoText("IsPositionSmoothingEnabled: " + Shown(touchCamera->IsSmoothingEnabled), 1);
}

void DemoControllerCamStutter::OnInputClick(Vector3 position, bool isDoubleClick, bool isLongTap) {
    SetTextDetail("OnInputClick(clickScreenPosition: " + Shown(position) + ", isDoubleClick: " + Shown(isDoubleClick) +
                  ", isLongTap: " + Shown(isLongTap) + ")");
}

void DemoControllerCamStutter::OnPinchStart(Vector3 centre, float distance) {
    SetTextDetail(fmt::format("OnPinchStart(pinchCenter: {}, pinchDistance: {})", Shown(centre), distance));
}

void DemoControllerCamStutter::OnPinchUpdate(Vector3 centre, float distance, float startDistance) {
    SetTextDetail(fmt::format("OnPinchUpdate(pinchCenter: {}, pinchDistance: {}, pinchStartDistance: {})",
                              Shown(centre), distance, startDistance));
}

void DemoControllerCamStutter::OnPinchStop() {
    SetTextDetail("OnPinchStop()");
}

void DemoControllerCamStutter::OnFingerDown(Vector3 position) {
    SetTextDetail("OnFingerDown(screenPosition: " + Shown(position) + ")");
}

void DemoControllerCamStutter::OnDragStart(Vector3 position, bool isLongTap) {
    SetTextDetail("OnDragStart(pos: " + Shown(position) + ")");
}

void DemoControllerCamStutter::OnDragUpdate(Vector3 start, Vector3 current) {
    SetTextDetail("OnDragUpdate(dragPosStart: " + Shown(start) + ", dragPosCurrent: " + Shown(current) + ")");
}

void DemoControllerCamStutter::OnDragStop(Vector3 stop, Vector3 momentum) {
    SetTextDetail("OnDragStop(dragStopPos: " + Shown(stop) + ", dragFinalMomentum: " + Shown(momentum) + ")");
}

NEROVA_DESCRIBE(DemoControllerTests, FIELDS(textSetup, textInfo), METHODS(OnButtonNextScene, OnButtonPrevScene));
NEROVA_COMPONENT(DemoControllerTests);

void DemoControllerTests::_OnAwake() {
    // The TouchCamera is taken from the main camera, not from this node. The setup text below
    // reads it without a test, so a test scene needs a main camera that has one.
    touchCamera = Camera::Main()->GetComponent<TouchCamera>();
    // The menu stands at the top of the test scene's own objects.
    if (const Handle<Node> menu = Node::FindInScenes("canvas_demo_menu")) {
        objectPickingSytem = menu->GetComponent<ObjectPickingSystem>();
        // The menu and its picking system are both optional. Without them this setting is skipped
        // and the rest of the setup goes on.
        if (objectPickingSytem) objectPickingSytem->introTextOnScreenTime = 0.001f;
    }
    const std::string scene = Scenes::Active() ? Scenes::Active()->Name() : "";
    textSetup->SetText(scene + "\nRotation enabled: " + Shown(touchCamera->EnableRotation) +
                       ", Tilt enabled: " + Shown(touchCamera->EnableTilt));
    // The list is copied into a map to find a description by scene name. SwitchScene uses the list
    // itself, because it needs the order.
    for (const auto& [name, description] : kTestScenes) sceneInfos.Set(name, description);
    // A scene without a description shows none.
    textInfo->SetText(sceneInfos.Get(scene));
}

void DemoControllerTests::SwitchScene(int step) {
    const std::string scene = Scenes::Active() ? Scenes::Active()->Name() : "";
    // -1 stands for a scene that is not in the list. A step of 1 from there gives (-1 + 1) % 7 =
    // 0, the first test scene.
    int index = -1;
    for (size_t i = 0; i < kTestScenes.size(); ++i) {
        if (kTestScenes[i].first == scene) index = static_cast<int>(i);
    }
    const int count = static_cast<int>(kTestScenes.size());
    int next = (index + step) % count;
    // In C++ the remainder keeps the sign of the left side, so going back from the first of 7
    // scenes gives -1 % 7 = -1, which becomes 6. The wrap is meant for single steps: two back from
    // the first scene would also end on the last.
    if (next < 0) next = count - 1;
    Scenes::Load(kTestScenes[next].first);
}

NEROVA_DESCRIBE(DemoControllerDebug,
                FIELDS(templateToSpawn, fieldPickingController, touchCamera, touchInputController,
                       colliderForProgrammaticSelect),
                METHODS(SpawnNewItem, SpawnNewItemAndStartDrag));
NEROVA_COMPONENT(DemoControllerDebug);

void DemoControllerDebug::_OnAwake() {
    GetComponentIfNotAssigned(*this);
}

void DemoControllerDebug::SpawnNewItem() {
    Instantiate(templateToSpawn);
}

// The data and its SelectedTransform are read at once, so both must be set.
void DemoControllerDebug::OnPickableSelectedExtended(Ref<PickableSelectedData> data) {
    Log::Info("OnPickableSelectedExtended() - SelectedTransform: " + data->SelectedTransform->Name() +
              ", IsLongTap: " + Shown(data->IsLongTap) + ", IsDoubleClick: " + Shown(data->IsDoubleClick));
}

void DemoControllerDebug::OnPickableTransformMoveStarted(Handle<Node> item) {
    Log::Info("OnPickableTransformMoveStarted(selectedTransform: " + item->Name() + ")");
    // The lift runs alongside the drag. It reads the position anew in each frame and changes only
    // y, so movement in x and z is kept.
    StartRoutine(Lift(item));
}

void DemoControllerDebug::OnPickableTransformMoveEnded(Vector3 start, Handle<Node> item) {
    // The distance is measured before y is reset below, so it includes any height the item has
    // gained since the start.
    Log::Info(
        fmt::format("OnPickableTransformMoveEnded() - movedDistance: {}", glm::distance(start, item->Position())));
    const Vector3 position = item->Position();
    // The item is put down at y 0, the height from which Lift begins, while x and z stay where it
    // was dropped.
    item->SetPosition({position.x, 0, position.z});
}

Routine DemoControllerDebug::Lift(Handle<Node> item) {
    const float start = Time::Now();
    while (Time::Now() < start + kLiftSeconds) {
        const Vector3 position = item->Position();
        // The height follows the share of time that has passed: 0.25 of the 0.5 seconds gives y
        // 0.5. The loop ends without a closing step, so the last height set lies just below 1.
        item->SetPosition({position.x, (Time::Now() - start) / kLiftSeconds, position.z});
        co_await NextFrame();
    }
}

NEROVA_COMPONENT(DemoControllerPublicDemo);
NEROVA_COMPONENT(PerformanceTestController);

void PerformanceTestController::_OnAwake() {
    // _OnStart uses this reference without a test, so it has to be found in the earlier of the two
    // steps.
    touchCamera = GetComponent<TouchCamera>();
}

void PerformanceTestController::_OnStart() {
    const Vector2 centre(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2);
    // One ray through the middle of the screen serves both loops, so they differ only in the
    // method called.
    const Ray ray = touchCamera->Cam()->ScreenPointToRay(centre);
    const Stopwatch swOld;
    for (int i = 0; i < kTimingRuns; ++i) (void)touchCamera->GetIntersectionPoint(ray);
    // The time is read before the second stopwatch is made, so the second loop does not count
    // towards it. Both figures are totals for 1000 runs, not times for a single call.
    const double oldElapsed = swOld.Elapsed();
    const Stopwatch swNew;
    for (int i = 0; i < kTimingRuns; ++i) (void)touchCamera->GetIntersectionPointUnsafe(ray);
    const double newElapsed = swNew.Elapsed();
    Log::Info(fmt::format("swOld.Elapsed: {}, swNew.Elapsed: {}", oldElapsed, newElapsed));
}

NEROVA_DESCRIBE(TutorialDemoController,
                FIELDS(fieldPickingController, touchCamera, touchInputController, colliderForProgrammaticSelect),
                METHODS(SelectCollider, DeselectCollider));
NEROVA_COMPONENT(TutorialDemoController);

void TutorialDemoController::_OnAwake() {
    // The helper does not fill in colliderForProgrammaticSelect, so that field has to be assigned
    // separately.
    GetComponentIfNotAssigned(*this);
}

}  // namespace Game
