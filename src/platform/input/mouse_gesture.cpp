/*
 * Turns wheel steps and drags into two points that lie opposite each other around a centre.
 * AddWheel and AddDrag only collect movement, Begin sets the starting pose, and each Step plays
 * part of what is pending into reach, angle and centre, from which Fingers works out the
 * positions.
 */
#include "platform/input/mouse_gesture.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float kStartReach = 160;
constexpr float kReachPerWheelStep = 1.15f;
constexpr float kWheelStepsPerFrame = 0.5f;
// The field camera turns about ten times as far as the fingers do.
constexpr float kRadiansPerPixel = 0.0006f;

}  // namespace

void MouseGesture::AddDrag(Vector2 movement) {
    if (m_Held) m_PendingDrag += movement;
}

bool MouseGesture::IsWanted() const {
    return m_Held || m_PendingSteps != 0 || m_PendingDrag != Vector2(0);
}

// Pending movement is left alone, since it may be what called for the gesture, and the following
// Steps play it.
void MouseGesture::Begin(Vector2 centre) {
    m_Centre = centre;
    m_Reach = kStartReach;
    m_Angle = 0;
}

void MouseGesture::Step() {
    const float steps = std::clamp(m_PendingSteps, -kWheelStepsPerFrame, kWheelStepsPerFrame);
    m_PendingSteps -= steps;
    // Splitting the steps does not change the result: two wheel steps take four frames and widen
    // the reach from 160 to 160 * 1.15 * 1.15 = 211.6.
    m_Reach *= std::pow(kReachPerWheelStep, steps);

    m_Angle += m_PendingDrag.x * kRadiansPerPixel;
    m_Centre.y += m_PendingDrag.y;
    m_PendingDrag = Vector2(0);
}

std::array<Vector2, 2> MouseGesture::Fingers() const {
    const Vector2 arm = Vector2(std::cos(m_Angle), std::sin(m_Angle)) * m_Reach;
    return {m_Centre - arm, m_Centre + arm};
}

}  // namespace Platform
