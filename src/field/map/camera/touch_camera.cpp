/*
 * Holds a camera over a ground rectangle by limiting where its transform may stand. Each late
 * update settles the zoom first, then moves toward a follow target, and clamps the position last.
 * The clamp limits come from the offset between the camera and the ground point it looks at, so
 * they fit one pose only: SetCamZoom recomputes them, and code that turns the camera has to call
 * ComputeCamBoundaries itself. OnPlane and WithPlane translate between world and plane
 * coordinates, so the same steps serve both axis settings.
 */
#include "field/map/camera/touch_camera.h"

#include <algorithm>

#include "framework/core/logger.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(TouchCamera, FIELDS(CameraAxes, CamZoom, CamZoomMin, CamZoomMax, CamOverzoomMargin, EnableRotation,
                                    EnableTilt, IsSmoothingEnabled, IsTranslationZoom, BoundaryMin, BoundaryMax));
NEROVA_COMPONENT(TouchCamera);

namespace {

// How fast, per second, the position eases toward a follow target and an overzoom eases back into range.
constexpr float kPositionSmoothing = 5;
constexpr float kZoomSmoothing = 10;

}  // namespace

void TouchCamera::OnCreate() {
    // The rig's disabled copy leaves the field camera's aspect alone.
    if (!IsEnabled()) return;
    if (const Handle<Camera> camera = Cam()) {
        // Longer side over shorter gives a landscape aspect however the device is held: 1080 by
        // 1920 yields 1.78. The casts keep the division from being done in integers.
        const float longer = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
        const float shorter = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
        camera->SetAspect(longer / shorter);
    }
    ComputeCamBoundaries();
}

void TouchCamera::LateUpdate() {
    const Handle<Node> transform = Transform();
    if (!transform) return;
    // Pinch smoothing: a zoom within the overzoom margin eases back into range.
    const float inRange = std::clamp(CamZoom, CamZoomMin, CamZoomMax);
    if (CamZoom != inRange) {
        // With a maximum of 60 and a zoom of 62, a frame of 1/60 s closes a sixth of the gap and
        // leaves about 61.67.
        SetCamZoom(IsSmoothingEnabled ? Lerp(CamZoom, inRange, kZoomSmoothing * Time::DeltaTime()) : inRange);
    }
    Vector3 position = transform->Position();
    if (FollowTarget) {
        const std::optional<Vector3> centre = CentreOnGround();
        // Aims the view, not the camera itself, at the target. A top-down camera at (0, 20, -20)
        // that looks at the origin has this as its offset; for a target at (5, 0, 5) it heads to
        // (5, 20, -15), its height kept by WithPlane.
        const Vector3 offset = centre ? position - *centre : Vector3(0);
        const Vector3 wanted = WithPlane(position, OnPlane(FollowTarget->Position() + offset));
        position = IsSmoothingEnabled ? Lerp(position, wanted, kPositionSmoothing * Time::DeltaTime()) : wanted;
    }
    // Clamped after following, so a target outside the boundary cannot pull the camera out with
    // it.
    const Vector2 clamped = glm::clamp(OnPlane(position), camPositionMin, camPositionMax);
    transform->SetPosition(WithPlane(position, clamped));
}

Vector2 TouchCamera::OnPlane(const Vector3& point) const {
    return CameraAxes == CameraPlaneAxes::XY_2D_SIDESCROLL ? Vector2(point.x, point.y) : Vector2(point.x, point.z);
}

Vector3 TouchCamera::WithPlane(const Vector3& point, const Vector2& plane) const {
    return CameraAxes == CameraPlaneAxes::XY_2D_SIDESCROLL ? Vector3(plane.x, plane.y, point.z)
                                                           : Vector3(plane.x, point.y, plane.y);
}

std::optional<Vector3> TouchCamera::CentreOnGround() {
    const Handle<Node> transform = Transform();
    if (!transform) return std::nullopt;
    return GetIntersectionPointUnsafe(Ray{transform->Position(), transform->Forward()});
}

void TouchCamera::ComputeCamBoundaries() {
    const std::optional<Vector3> centre = CentreOnGround();
    // A view that misses the ground keeps the transform itself inside the rectangle.
    const Vector2 offset = centre ? OnPlane(Transform()->Position()) - OnPlane(*centre) : Vector2(0);
    // Sorting the corners first keeps the lower limit below the upper one, which the clamp needs.
    // With a plane offset of (0, -20) and a boundary of -1000 to 1000, the second axis may run
    // from -1020 to 980.
    camPositionMin = glm::min(BoundaryMin, BoundaryMax) + offset;
    camPositionMax = glm::max(BoundaryMin, BoundaryMax) + offset;
}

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
    if (IsTranslationZoom) {
        const std::optional<Vector3> centre = CentreOnGround();
        // The centre is read before the move, so the same ground point stays in mid-screen while
        // the camera backs off from it by the zoom distance. If the view misses the ground, the
        // camera stays where it is.
        if (centre) Transform()->SetPosition(*centre - Transform()->Forward() * zoom);
    } else if (camera->orthographic) {
        camera->orthographicSize = zoom;
    } else {
        camera->fieldOfView = zoom;
    }
    // Has to follow the move, since the offset to the ground centre has changed with it.
    ComputeCamBoundaries();
}

std::optional<Vector3> TouchCamera::GetIntersectionPointUnsafe(const Ray& ray) const {
    const Vector3 normal = CameraAxes == CameraPlaneAxes::XY_2D_SIDESCROLL ? Vector3(0, 0, -1) : kUp;
    const float facing = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // The plane passes through the world origin. From height 20 with a downward slope of -0.5 the
    // distance is 20 / 0.5 = 40; a negative result means the plane lies behind the ray.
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
