/*
 * Clears the first scene's name before it starts the framework, so that no scene loads, and then
 * moves the engine on by whole frames.
 */
#include "tests/support/framework_fixture.h"

namespace NN {

FrameworkFixture::FrameworkFixture() : framework(GO::MakeSceneNode<Framework>("Framework", true)) {
    framework->firstSceneName.clear();
    framework->OnClickConnectToSelectServer();
}

void FrameworkFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.Step();
}

void FrameworkFixture::StepSeconds(float seconds) {
    // Rounds up: 0.01 seconds at 60 frames a second is one step, not none.
    Step(CeilToInt(seconds * static_cast<float>(framework->frameRate)));
}

}  // namespace NN
