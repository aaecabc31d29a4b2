// A test of windows without the rest of the game: the real texts, tables and icons, an empty user database, the
// window managers, the UI bus, and a screen to tap.
#pragma once

#include "tests/support/framework_fixture.h"
#include "tests/support/screen_driver.h"
#include "ui/window/popup_manager.h"

namespace Game {

using namespace std::chrono_literals;

class WindowFixture : public FrameworkFixture, public Object {
protected:
    WindowFixture();

    // Adds a template for the rest of the test.
    static void Provide(const std::string& path, const std::string& xml);

    // An action that adds the word to `log`.
    template <class... Args>
    Action<Args...> Logs(std::string word) {
        return {this, [this, word] { log.push_back(word); }};
    }

    Testing::ScreenDriver screen{engine};
    Handle<GlobalPopupManager> windows;
    std::vector<std::string> log;
};

}  // namespace Game
