/*
 * Holds the picture's size and the target frame rate in per-run state, so that
 * PerRunBase::ResetAll brings back the defaults.
 */
#include "platform/core/screen.h"

#include <algorithm>

#include "platform/core/per_run.h"

namespace Platform {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    int frameRate = 30;
};

PerRun<ScreenState> g_Screen;

}  // namespace

int Screen::Width() {
    return g_Screen->width;
}
int Screen::Height() {
    return g_Screen->height;
}

void Screen::SetSize(int width, int height) {
    // At least one pixel each way, even for a window reported as 0 by 0, so that Aspect never
    // divides by zero.
    g_Screen->width = std::max(width, 1);
    g_Screen->height = std::max(height, 1);
}

int Screen::TargetFrameRate() {
    return g_Screen->frameRate;
}
void Screen::SetTargetFrameRate(int framesPerSecond) {
    g_Screen->frameRate = std::max(framesPerSecond, 1);
}

}  // namespace Platform
