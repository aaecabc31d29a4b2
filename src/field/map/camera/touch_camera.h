// A camera helper for touch screens that the field keeps disabled. Pickable objects find the rig through it, and the
// drag auto-scroll reads which plane its screen directions map to. Where it is enabled (the developer scenes), it keeps
// its transform inside its own boundary every frame, eases an overzoom back into range and glides toward a follow
// target when one is set. No gesture reaches it.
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
    // The zoom goes onto the camera: in translation-zoom mode as the camera's distance from the ground point under the
    // screen centre, else as its orthographic size or its field of view. The boundaries follow the new view.
    void SetCamZoom(float zoom);
    // Where the transform may stand so that the ground point under the screen centre stays inside
    // BoundaryMin..BoundaryMax.
    void ComputeCamBoundaries();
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
    // The zoom moves the camera along its forward axis instead of changing its size.
    bool IsTranslationZoom = false;
    // The ground rectangle the view's centre stays in, in the coordinates of the CameraAxes plane.
    Vector2 BoundaryMin{-1000};
    Vector2 BoundaryMax{1000};
    // Glided toward while set; nothing in the game sets it.
    Handle<Node> FollowTarget;

private:
    void OnCreate() override;
    void LateUpdate() override;
    Vector2 OnPlane(const Vector3& point) const;
    Vector3 WithPlane(const Vector3& point, const Vector2& plane) const;
    // The ground point under the screen centre, if the view meets the ground.
    std::optional<Vector3> CentreOnGround();

    Vector2 camPositionMin{-1000};
    Vector2 camPositionMax{1000};
    Handle<Node> cachedTransform;
    Handle<Node> cachedGO;
};

}  // namespace Game
