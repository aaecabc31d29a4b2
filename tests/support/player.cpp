#include "tests/support/player.h"

#include "platform/scene/scene.h"

namespace Testing {

Player::Player(const std::string& scene) : ScreenDriver([this] { m_Engine->Step(kFrameSeconds); }) {
    m_Engine.emplace();
    Platform::Scenes::Load(scene);
    Step(2);
}

}  // namespace Testing
