// Turns each frame's touches into presses, clicks and drags of the windows, before any component updates.
// It works whether or not a scene holds the component.
#pragma once

#include "platform/canvas/pointer.h"

namespace Platform {

class EventSystem : public Component {
public:
    // The frontmost node that takes a tap at that pixel.
    static Handle<Node> HitTest(Vector2 screen);
    // Whether that finger, or the first one, is over something that takes taps.
    static bool IsPointerOverUI(int fingerId);
    static bool IsPointerOverUI();

    // The control that was pressed last, until something else is pressed.
    static Handle<Node> Selected();
    static void SetSelected(const Handle<Node>& node);

    // How many pixels a finger moves before it drags.
    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);
    // The running drags go to this node from now on.
    static void RedirectDrags(const Handle<Node>& target);
    // The next moving finger that already drags sends its drag to this node instead, and the focus is then spent.
    static Handle<Node> DragFocus();
    static void SetDragFocus(const Handle<Node>& target);
};

}  // namespace Platform
