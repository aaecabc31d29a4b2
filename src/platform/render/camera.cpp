/*
 * Keeps the enabled cameras and turns points between the world, the viewport (0 to 1 across the
 * view) and screen pixels. The conversions rest on HalfExtentAt, half the view's width and height
 * at a distance, so perspective and orthographic views share most of their path. A world point is
 * moved and turned into the camera's space, then divided by that extent; the way back multiplies
 * by it.
 */
#include "platform/render/camera.h"

#include <bit>
#include <cstdint>

#include "platform/core/per_run.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// In the order they were enabled, which decides the camera that Main finds when several carry its
// tag.
PerRun<std::vector<Handle<Camera>>> activeCameras;

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

// Equal values need not be the same bits: zeros of either sign are equal, and NaN equals nothing.
bool HaveTheSameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool HaveTheSameBits(const Quaternion& a, const Quaternion& b) {
    return HaveTheSameBits(a.w, b.w) && HaveTheSameBits(a.x, b.x) && HaveTheSameBits(a.y, b.y) &&
           HaveTheSameBits(a.z, b.z);
}

// Every label on the screen projects its point through the same camera each frame, so the inverse of the camera's turn
// and the slope of its view are kept from the last call. Each is a function of the bits it is kept under alone, so it
// can never be stale, whichever camera asks.
Quaternion InverseOf(const Quaternion& rotation) {
    // Kept per thread, so no lock is needed. Only one turn is held: cameras with different turns
    // that ask alternately recompute it each time.
    thread_local Quaternion last{1, 0, 0, 0};
    thread_local Quaternion inverse = glm::inverse(last);
    if (!HaveTheSameBits(rotation, last)) {
        last = rotation;
        inverse = glm::inverse(rotation);
    }
    return inverse;
}

float TanOfHalf(float fieldOfView) {
    thread_local float last = 0;
    thread_local float slope = 0;
    if (!HaveTheSameBits(fieldOfView, last)) {
        last = fieldOfView;
        slope = std::tan(fieldOfView * kDeg2Rad / 2);
    }
    return slope;
}

}  // namespace

NEROVA_DESCRIBE(Camera, FIELDS(clearFlags, backgroundColor, cullingMask, depth, orthographic, orthographicSize,
                               fieldOfView, nearClipPlane, farClipPlane, swimmerFade));
NEROVA_COMPONENT(Camera);

void Camera::OnEnable() {
    activeCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*activeCameras, this);
}

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : *activeCameras) {
        if (camera->GetNode()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Handle<Camera>> Camera::All() {
    // Sorts a copy, so that the order Main relies on stays; cameras of equal depth keep that
    // order.
    std::vector<Handle<Camera>> cameras = *activeCameras;
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->depth; });
    return cameras;
}

float Camera::Aspect() const {
    return m_Aspect.value_or(Screen::Aspect());
}

// In perspective the extent grows with distance: 60 degrees at distance 10 gives a half height of
// about 5.77. It is zero at the camera and negative behind it.
Vector2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * TanOfHalf(fieldOfView);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4 Camera::ViewMatrix() const {
    // The translation is multiplied on the right, so a point is moved first and turned second.
    return glm::translate(glm::mat4_cast(glm::inverse(GetNode()->Rotation())), -GetNode()->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfExtentAt(nearClipPlane);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Matrix4 Camera::WorldToScreenMatrix() const {
    const Vector2 halfScreen = ScreenSize() / 2.0f;
    const Vector2 scale = halfScreen / HalfExtentAt(1);
    Matrix4 viewToScreen = glm::scale(Matrix4(1), Vector3(scale, scale.y));
    if (orthographic) {
        viewToScreen[3] = Vector4(halfScreen, 0, 1);
    } else {
        // The view's z becomes w and also carries the screen's centre, which the division by w
        // restores. With 600 pixels of height and 90 degrees, y 5 at z 10 gives 5 * 300 + 10 * 300
        // = 4500, and over 10 that is pixel 450.
        viewToScreen[2] = Vector4(halfScreen, 0, 1);
        viewToScreen[3] = Vector4(0, 0, 1, 0);
    }
    return viewToScreen * ViewMatrix();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = InverseOf(GetNode()->Rotation()) * (world - GetNode()->Position());
    const Vector2 half = HalfExtentAt(local.z);
    // In perspective, a point level with the camera has no extent to divide by.
    if (half.y == 0) return Vector3(0);
    return {Vector2(local) / half / 2.0f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToViewportPoint(world) * Vector3(ScreenSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 local{(Vector2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z};
    return GetNode()->Position() + GetNode()->TransformDirection(local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(screen / Vector3(ScreenSize(), 1));
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // The growth of the extent per unit of distance: the view's slope in perspective, and zero in
    // an orthographic view, whose rays therefore run parallel.
    const Vector2 slope = (screen / ScreenSize() * 2.0f - 1.0f) * (HalfExtentAt(1) - HalfExtentAt(0));
    return {ScreenToWorldPoint({screen, nearClipPlane}), GetNode()->TransformDirection(Normalized(Vector3(slope, 1)))};
}

}  // namespace Platform
