// A camera helper for touch screens that the field keeps disabled. Pickable objects find the rig through it, and the
// drag auto-scroll reads which plane its screen directions map to.
#pragma once

#include <optional>

#include "base/enum_names.h"
#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class Camera;
}

namespace Game {

NEROVA_ENUM(CameraPlaneAxes, XY_2D_SIDESCROLL, XZ_TOP_DOWN);

class TouchCamera : public Component {
public:
    static void Describe(Type<TouchCamera>& type);

    // Its own camera, else the scene's main camera.
    Handle<Camera> Cam() const;
    // Its own node when it carries a camera, else the main camera's; found at first use and kept.
    Handle<Node> Transform();
    Handle<Node> SceneNode() { return Transform(); }
    // The zoom goes onto the camera: its orthographic size, or else its field of view.
    void SetCamZoom(float zoom);
    // Where the ray meets the ground plane of CameraAxes. The first logs a miss.
    std::optional<Vector3> GetIntersectionPoint(const Ray& ray) const;
    std::optional<Vector3> GetIntersectionPointUnsafe(const Ray& ray) const;

    CameraPlaneAxes CameraAxes = CameraPlaneAxes::XZ_TOP_DOWN;
    // The scene's starting value; a new zoom goes through SetCamZoom, or the camera never sees it.
    float CamZoom = 30;
    float CamZoomMin = 15;
    float CamZoomMax = 60;
    float CamOverzoomMargin = 1;
    bool EnableRotation = true;
    bool EnableTilt = true;
    bool IsSmoothingEnabled = true;

private:
    Handle<Node> cachedTransform;
    Handle<Node> cachedGO;
};

}  // namespace Game
