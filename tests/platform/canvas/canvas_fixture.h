// An engine with a screen of the reference size, so that a unit is a pixel, and windows written in the test.
#pragma once

#include <gmock/gmock.h>

#include "platform/assets/resources.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "tests/support/screen_driver.h"

namespace Platform {

class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() { Screen::SetSize(1920, 1080); }

    Handle<Node> Build(const std::string& xml) {
        const std::string name = "Test" + std::to_string(++m_Count);
        Resources::Provide("templates/" + name + ".xml", xml);
        return Instantiate(Resources::LoadTemplate(name));
    }
    Handle<Node> Show(const std::string& xml) { return Build("<canvas>" + xml + "</canvas>"); }

    // Left, top, width and height, from the screen's top left corner.
    std::array<int, 4> BoxOf(const std::string& path) {
        const Rect box = Canvas::ScreenBounds(screen.Find(path));
        return {RoundToInt(box.x), Screen::Height() - RoundToInt(box.Max().y), RoundToInt(box.width),
                RoundToInt(box.height)};
    }

    Engine engine;
    Testing::ScreenDriver screen{engine};

private:
    int m_Count = 0;
};

}  // namespace Platform
