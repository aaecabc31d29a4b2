// The touches, keys and typed text of the current frame. Positions are pixels from the bottom left corner.
//
// The game reads only touches, so the mouse stands in for fingers: the left button is touch 0, the wheel pinches with
// two fingers, and a drag with the right button twists (sideways) and tilts (up and down) with two fingers.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    // One of the two fingers that the wheel or the right button makes. Windows ignore these.
    bool isMouseGesture = false;
};

enum class MouseButton { Left, Right };

// Escape is the phone's back key.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste, F10, F12 };

// A press of `key`, or typed `text` when that is not empty.
struct Keystroke {
    Key key = Key::Enter;
    std::string text;
};

class Input {
public:
    // In the order in which the fingers came down. A lifted finger is listed for one more frame, as ended.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static const Touch& GetTouch(int index) { return Touches().at(index); }

    // The first finger, or the mouse while no finger is down.
    static Vector2 PointerPosition();
    // The pointer's movement in this frame for "Mouse X" and "Mouse Y", and a tenth for each step of the wheel for
    // "Mouse ScrollWheel"; 0 for any other name.
    static float GetAxis(const std::string& name);
    // Steps of the wheel in this frame, positive away from the user.
    static float WheelSteps();

    static bool GetKeyDown(Key key);
    static const std::vector<Keystroke>& Keystrokes();

    // While this is off, a finger that comes down beside another one is ignored.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // What the window, or a test, reports. It shows from the next frame on, and no press is too short to be seen.
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(MouseButton button, bool down, Vector2 position);
    static void FeedWheel(float steps);
    static void FeedFinger(int fingerId, TouchPhase phase, Vector2 position);
    static void FeedKey(Key key);
    static void FeedText(std::string text);

    // `claims` tells whether something at a position scrolls with the wheel, which then makes no pinch.
    static void SetWheelClaim(bool (*claims)(Vector2 position));

    // Turns what was fed into this frame's state. The engine calls it.
    static void BeginFrame();
};

}  // namespace Platform
