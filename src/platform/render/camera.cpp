#include "platform/render/camera.h"

#include "platform/core/per_run.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

PerRun<std::vector<Handle<Camera>>> activeCameras;

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

NEROVA_DESCRIBE(Camera, FIELDS(clearFlags, backgroundColor, cullingMask, depth, orthographic, orthographicSize,
                               fieldOfView, nearClipPlane, farClipPlane));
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
    std::vector<Handle<Camera>> cameras = *activeCameras;
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->depth; });
    return cameras;
}

float Camera::Aspect() const {
    return m_Aspect.value_or(Screen::Aspect());
}

Vector2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4 Camera::ViewMatrix() const {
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
        viewToScreen[2] = Vector4(halfScreen, 0, 1);
        viewToScreen[3] = Vector4(0, 0, 1, 0);
    }
    return viewToScreen * ViewMatrix();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = GetNode()->InverseTransformDirection(world - GetNode()->Position());
    const Vector2 half = HalfExtentAt(local.z);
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
    const Vector2 slope = (screen / ScreenSize() * 2.0f - 1.0f) * (HalfExtentAt(1) - HalfExtentAt(0));
    return {ScreenToWorldPoint({screen, nearClipPlane}), GetNode()->TransformDirection(Normalized(Vector3(slope, 1)))};
}

}  // namespace Platform
