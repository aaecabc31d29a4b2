// Somebody who starts the program and uses it through the screen alone, without a display and on the virtual clock.
// Any fault that the run logs, such as a caught exception or a failed assertion, fails the test.
#pragma once

#include <optional>
#include <string>

#include "tests/support/screen_driver.h"

namespace Testing {

class Player : public ScreenDriver {
public:
    // Starts in that scene.
    explicit Player(const std::string& scene);

private:
    std::optional<Platform::Engine> m_Engine;
};

}  // namespace Testing
