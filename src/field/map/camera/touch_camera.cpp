#include "field/map/camera/touch_camera.h"

#include "framework/core/logger.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(TouchCamera, FIELDS(CameraAxes, CamZoom, CamZoomMin, CamZoomMax, CamOverzoomMargin, EnableRotation,
                                    EnableTilt, IsSmoothingEnabled));
NEROVA_COMPONENT(TouchCamera);

Handle<Camera> TouchCamera::Cam() const {
    const Handle<Camera> own = GetNode()->GetComponent<Camera>();
    return own ? own : Camera::Main();
}

Handle<Node> TouchCamera::Transform() {
    if (!cachedTransform) {
        const Handle<Camera> camera = Cam();
        cachedGO = camera ? camera->GetNode() : GetNode();
        cachedTransform = cachedGO;
    }
    return cachedTransform;
}

void TouchCamera::SetCamZoom(float zoom) {
    CamZoom = zoom;
    const Handle<Camera> camera = Cam();
    if (!camera) return;
    if (camera->orthographic) {
        camera->orthographicSize = zoom;
    } else {
        camera->fieldOfView = zoom;
    }
}

std::optional<Vector3> TouchCamera::GetIntersectionPointUnsafe(const Ray& ray) const {
    const Vector3 normal = CameraAxes == CameraPlaneAxes::XY_2D_SIDESCROLL ? Vector3(0, 0, -1) : kUp;
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float distance = -glm::dot(ray.origin, normal) / facing;
    if (distance < 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

std::optional<Vector3> TouchCamera::GetIntersectionPoint(const Ray& ray) const {
    const auto point = GetIntersectionPointUnsafe(ray);
    if (!point) {
        Logger::Error(
            "Failed to compute intersection between camera ray and reference plane. Make sure the camera Axes are set "
            "up correctly.");
    }
    return point;
}

}  // namespace Game
