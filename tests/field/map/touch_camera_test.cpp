#include <gmock/gmock.h>

#include "field/map/camera/touch_camera.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace Game {
namespace {

using Platform::Engine;

// On a portrait screen too, an enabled touch camera gives its camera the longer side over the shorter; the field's
// disabled one leaves the main camera as it is.
TEST(TouchCamera, AnEnabledOneSetsTheLongerSideOverTheShorterAtCreation) {
    Engine engine;
    const int width = Screen::Width();
    const int height = Screen::Height();
    Screen::SetSize(500, 1000);
    const auto lens = Node::Create("Lens");
    lens->SetTag("MainCamera");
    const auto camera = lens->AddComponent<Camera>();
    const auto idle = Node::Create("Idle");
    idle->SetActive(false);
    idle->AddComponent<TouchCamera>()->SetEnabled(false);
    idle->SetActive(true);
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f) << "the disabled one changes nothing";
    lens->AddComponent<TouchCamera>();
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
    Screen::SetSize(width, height);
}

}  // namespace
}  // namespace Game
