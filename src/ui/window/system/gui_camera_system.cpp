/*
 * Builds the camera for screen canvases from a template, hangs it under this system's node and
 * makes it the default camera of the canvases. The same camera can then be switched between
 * orthographic and perspective. GetCamera gives null until the camera node has been made.
 */
#include "ui/window/system/gui_camera_system.h"

#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "platform/assets/resources.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"

namespace Game {
namespace {

const Vector3 kPosition{1000, 1000, 0};
constexpr float kPixelsPerUnit = 100;
constexpr float kOrthographicNear = -10;
constexpr float kOrthographicFar = 200;
constexpr float kPerspectiveNear = 0.3f;
constexpr float kPerspectiveFar = 1000;

}  // namespace

void GUICameraSystem::Initialize() {
    // The flag is set at the end of a successful load, so a load that found no template is tried
    // again by the next call.
    if (!isInitialize) _LoadingResourceTemplate();
}

void GUICameraSystem::_LoadingResourceTemplate() {
    guiCamera = GO::MakeSceneNodeFromTemplate(Resources::LoadTemplate(templateResource), true);
    if (!guiCamera) return Logger::Error("ER01");
    GO::SetParent(guiCamera, GetNode());
    guiCamera->SetPosition(kPosition);
    ChangeProjectionType(true);
    Canvas::SetDefaultCamera(GetCamera());
    isInitialize = true;
}

// The clear flags stay the template's, the depth only, so the field still shows behind a perspective view.
void GUICameraSystem::ChangeProjectionType(bool orthoOn) {
    const Handle<Camera> camera = GetCamera();
    camera->orthographic = orthoOn;
    // Half the screen height in units, so that 100 pixels cover one unit: a height of 1080 gives
    // 1080 / 100 / 2 = 5.4. The height is read here, so a later change of screen size needs
    // another call.
    camera->orthographicSize = static_cast<float>(Screen::Height()) / kPixelsPerUnit / 2;
    camera->nearClipPlane = orthoOn ? kOrthographicNear : kPerspectiveNear;
    camera->farClipPlane = orthoOn ? kOrthographicFar : kPerspectiveFar;
}

Handle<Camera> GUICameraSystem::GetCamera() const {
    return guiCamera ? guiCamera->GetComponent<Camera>() : nullptr;
}

Handle<EventSystem> GUICameraSystem::GetEventSystem() const {
    const Handle<Node> node = Node::FindInScenes("EventSystem");
    return node ? node->GetComponent<EventSystem>() : nullptr;
}

}  // namespace Game
