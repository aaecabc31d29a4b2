// The window, or a hidden stand-in for it, with its graphics device. While no Display exists nothing is drawn, and
// everything else runs as usual. There is at most one at a time; it may outlive an Engine.
#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/engine.h"

namespace Platform {

class Camera;

class Display {
public:
    enum class Mode {
        Window,     // draws every frame and reports the mouse and the keys
        Offscreen,  // needs no display, and draws only when a picture is taken
    };

    // Opens at the Screen's size. Throws with a sentence for the user when that cannot be done.
    explicit Display(Mode mode, const std::string& title = {});
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    static bool IsOpen();
    // A picture of the screen as it is now, or of what one camera sees. Plain blue while no display is open. Without
    // `smoothEdges` it is drawn as the window is on a device without a graphics card.
    static Bitmap Capture(const Camera* only = nullptr, bool smoothEdges = true);

    // Hands what the user did since the last call to Input, Screen and Engine.
    void PumpEvents();

private:
    struct Device;

    static void Present();

    static const Engine::Hook ms_PresentHook;

    static inline Device* ms_Open = nullptr;

    std::unique_ptr<Device> m_Device;
};

}  // namespace Platform
