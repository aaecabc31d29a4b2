// The size of the picture in pixels, and the wishes that the frame loop follows.
#pragma once

namespace Platform {

class Screen {
public:
    static int Width();
    static int Height();
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static constexpr float Dpi() { return 160; }

    // Called for the window when its size changes.
    static void SetSize(int width, int height);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace Platform
