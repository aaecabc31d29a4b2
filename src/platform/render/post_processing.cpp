/*
 * Gathers the lens effects of a camera from the scene: volumes list themselves while enabled, and
 * each query reads that list afresh. A depth of field on the camera itself is read after them, so
 * it overrides their focus.
 */
#include "platform/render/post_processing.h"

#include "platform/core/per_run.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

PerRun<std::vector<Handle<PostProcessVolume>>> enabledVolumes;

}  // namespace

void PostProcessVolume::OnEnable() {
    enabledVolumes->push_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase(*enabledVolumes, this);
}

NEROVA_DESCRIBE(DepthOfField, FIELDS(focalTransform));

NEROVA_COMPONENT(PostProcessVolume);
NEROVA_COMPONENT(PostProcessLayer);
NEROVA_COMPONENT(DepthOfField);

std::optional<Lens> Lens::Of(const Camera& camera) {
    Lens lens;
    if (const auto layer = camera.GetComponent<PostProcessLayer>(); layer && layer->IsEnabled()) {
        // Each active volume overwrites the value before it, so of several the one enabled last
        // wins.
        for (const Handle<PostProcessVolume>& volume : *enabledVolumes) {
            if (volume->depthOfField->active) lens.focusDistance = volume->depthOfField->focusDistance;
            if (volume->chromaticAberration->active) lens.fringe = volume->chromaticAberration->intensity;
        }
    }
    if (const auto focus = camera.GetComponent<DepthOfField>(); focus && focus->IsEnabled() && focus->focalTransform) {
        lens.focusDistance = camera.WorldToViewportPoint(focus->focalTransform->Position()).z;
    }
    // Focus and fringe both start at 0, so a camera that nothing above has changed ends here.
    if (lens.focusDistance <= 0 && lens.fringe <= 0) return std::nullopt;
    return lens;
}

}  // namespace Platform
