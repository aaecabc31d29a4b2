// The two fingers that the mouse wheel and the right button stand for.
#pragma once

#include <array>

#include "platform/core/math.h"

namespace Platform {

class MouseGesture {
public:
    void AddWheel(float steps) { m_PendingSteps += steps; }
    void AddDrag(Vector2 movement);
    void SetHeld(bool held) { m_Held = held; }

    // The fingers should be down: the button is held, or some movement has not been played yet.
    bool IsWanted() const;
    // Puts the fingers on either side of `centre`.
    void Begin(Vector2 centre);
    // Plays one frame's share of the movement.
    void Step();
    void Cancel() { *this = {}; }
    std::array<Vector2, 2> Fingers() const;

private:
    bool m_Held = false;
    float m_PendingSteps = 0;
    Vector2 m_PendingDrag{0};
    Vector2 m_Centre{0};
    float m_Reach = 0;  // from the centre to a finger
    float m_Angle = 0;  // radians
};

}  // namespace Platform
