// Shots for cut-scenes. A virtual camera is only a pose; a camera with an enabled CameraBrain takes the pose of the
// active one with the highest priority, or of the latest among equals.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace Platform {

class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    int priority = 0;
    float fieldOfView = 40;
    Handle<Node> follow;
    Vector3 followOffset{0, 0, -10};  // in the world's axes
    Handle<Node> lookAt;

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    void Aim();
};

class CameraBrain : public Component {
public:
    using AxisProvider = std::function<float(const std::string& axis)>;

    static void Describe(Type<CameraBrain>& type);
    // Where a shot that the player steers would read its axes. No shot is steered.
    static AxisProvider& InputAxisProvider();

    // Seconds that the move to a new shot takes.
    float blendTime = 1;

private:
    void OnDisable() override { m_Shot = nullptr; }
    void LateUpdate() override;

    Handle<VirtualCamera> m_Shot;
    float m_Elapsed = 0;
    Vector3 m_FromPosition;
    Quaternion m_FromRotation;
    float m_FromFieldOfView = 0;
};

}  // namespace Platform
