/*
 * Runs the two camera cut-scenes between the field and the world map, and carries the field
 * camera's place across them. The start's SetData stores that place in the static members of
 * ExpeditionCameraPlace, and the end's FinishTimeline puts it back, so SetData has to run while
 * the camera still stands in the field. Enabling either component restarts its timeline, whose
 * signals then call the small methods here. Each FinishTimeline tells the manager to put its
 * cut-scene away and switches the window camera's occlusion culling, on after the start and off
 * after the end.
 */
#include "features/environment/expedition/timelines/expedition_timelines.h"

#include "field/entities/world/nerova_main_manager.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "platform/animation/timeline.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr float kDepthOnlyCameraDepth = 11;
constexpr float kSkyboxCameraDepth = 1;

void ShowWorldFx(bool show) {
    if (const auto map = MapExpandManager::Get()) map->ShowShowFxGroup(show);
}

// The camera of the canvas that holds the ordinary windows, under which the world map is drawn.
void SetWindowCameraCulling(bool on) {
    const auto windows = GlobalPopupManager::Inst();
    const auto canvas = windows ? windows->GetNode()->GetComponentInParent<Canvas>(true) : nullptr;
    if (const auto camera = canvas ? canvas->GetCamera() : nullptr) camera->useOcclusionCulling = on;
}

void RestartTimeline(const Handle<Node>& node) {
    if (const auto timeline = node->GetComponentInChildren<Timeline>(true)) {
        // Stopped first so that a cut-scene enabled a second time plays from its beginning and
        // does not carry on from where it was.
        timeline->Stop();
        timeline->Play();
    }
}

}  // namespace

// Stores the whole place or nothing: if the camera, its target or the main camera is missing, an
// earlier place stays valid. The distance runs from the main camera to the target, so a camera 10
// units above its target stores 10.
void ExpeditionCameraPlace::Remember() {
    const auto camera = FieldCamera();
    if (!camera || !camera->target || !camera->mainCamera) return;
    *position = camera->target->Position();
    *rotation = camera->target->Rotation();
    *distance = glm::distance(camera->mainCamera->GetNode()->Position(), camera->target->Position());
    *isRemembered = true;
}

// Does nothing until a place has been remembered. The flag stays set afterwards, so the same place
// can be restored again.
void ExpeditionCameraPlace::Restore(const Handle<CustomCamera>& camera) {
    if (camera && *isRemembered) camera->SetTransform(*position, *rotation, *distance);
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExpeditionStartTimeline, FIELDS(worldMapWindowTemplate, startVcamObject, camera),
                METHODS(SetData, ShowExpeditionUI, ShowShowFxGroup, HideShowFxGroup, SetDepthOnlyCamera,
                        SetSkyBoxCamera, FinishTimeline));
NEROVA_COMPONENT(ExpeditionStartTimeline);

void ExpeditionStartTimeline::_OnEnable() {
    RestartTimeline(GetNode());
}

// The place is remembered even without a start camera object. That object is then laid exactly
// over the field's main camera, so that a shot starting from it begins with the view the player
// already has.
void ExpeditionStartTimeline::SetData() {
    ExpeditionCameraPlace::Remember();
    const auto field = FieldCamera();
    if (startVcamObject && field && field->mainCamera) {
        startVcamObject->SetPosition(field->mainCamera->GetNode()->Position());
        startVcamObject->SetRotation(field->mainCamera->GetNode()->Rotation());
    }
}

void ExpeditionStartTimeline::ShowExpeditionUI() {
    ShowWindow(worldMapWindowTemplate);
}

void ExpeditionStartTimeline::ShowShowFxGroup() {
    ShowWorldFx(true);
}

void ExpeditionStartTimeline::HideShowFxGroup() {
    ShowWorldFx(false);
}

void ExpeditionStartTimeline::SetDepthOnlyCamera() {
    if (!camera) return;
    // Clearing depth alone keeps the picture that earlier cameras drew, and the higher depth value
    // makes this camera draw after those with lower ones. SetSkyBoxCamera undoes both together.
    camera->clearFlags = CameraClear::Depth;
    camera->depth = kDepthOnlyCameraDepth;
}

void ExpeditionStartTimeline::SetSkyBoxCamera() {
    if (!camera) return;
    camera->clearFlags = CameraClear::Skybox;
    camera->depth = kSkyboxCameraDepth;
}

void ExpeditionStartTimeline::FinishTimeline() {
    if (const auto manager = NerovaMainManager::Inst) {
        manager->ShowExpeditionStartTimeline(false);
        // The map that the cut-scene opened on its way covers the field. Left before the cut-scene's end, it has given
        // the field its camera back, and the field stays in sight.
        const auto map = FindWindow(worldMapWindowTemplate);
        // A map window that is already closing counts as gone, so the custom camera is left alone
        // for it as well.
        if (map && !map->IsHiding()) manager->ShowCustomCam(false);
    }
    SetWindowCameraCulling(true);
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExpeditionEndTimeline, FIELDS(customCamera), METHODS(ShowShowFxGroup, HideShowFxGroup, FinishTimeline));
NEROVA_COMPONENT(ExpeditionEndTimeline);

void ExpeditionEndTimeline::_OnEnable() {
    RestartTimeline(GetNode());
}

void ExpeditionEndTimeline::ShowShowFxGroup() {
    ShowWorldFx(true);
}

void ExpeditionEndTimeline::HideShowFxGroup() {
    ShowWorldFx(false);
}

void ExpeditionEndTimeline::FinishTimeline() {
    // Looked up only while the field is empty, so a camera set in the template takes precedence.
    if (!customCamera) customCamera = FieldCamera();
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->ShowExpeditionEndTimeline(false);
    SetWindowCameraCulling(false);
    // Comes last, after the manager has been told to put the cut-scene away, so that the
    // remembered place is the final word on the camera.
    ExpeditionCameraPlace::Restore(customCamera);
}

}  // namespace Game
