// A view of the scene along its node's z axis. Active cameras draw in the order of their depth, under the canvases.
// Screen points are pixels from the bottom left corner; their z is the distance in front of the camera.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

NEROVA_ENUM(CameraClear, Skybox, SolidColor, Depth, Nothing);

class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    // The first active camera whose node is tagged "MainCamera".
    static Handle<Camera> Main();
    // The active cameras, lowest depth first.
    static std::vector<Handle<Camera>> All();

    // Width over height: the screen's, until one is set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    // World points to pixels, before the division by w. An orthographic camera's z is in pixels too.
    Matrix4 WorldToScreenMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(const Vector2& screen) const;

    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.02f, 0.09f, 0.2f, 1};
    int cullingMask = ~0;
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Swimmers, the models that neither stand on the floor nor are the floor, fade out as they come near, so that
    // none is drawn through the lens or larger than the view: one is gone while the gap between the camera and the
    // ball round it is below half of this plus its radius, and whole from this plus its radius. 0 draws them however
    // near.
    float swimmerFade = 0;
    // Kept for the callers that switch them; the picture is the same either way.
    bool allowHDR = false;
    bool allowMSAA = false;
    bool useOcclusionCulling = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector2 HalfExtentAt(float distance) const;

    std::optional<float> m_Aspect;
};

}  // namespace Platform
