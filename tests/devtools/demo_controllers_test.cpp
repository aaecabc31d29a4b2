/*
 * Runs the controller for one engine step on a camera rig and reads its two timings back from the
 * log.
 */
#include <gmock/gmock.h>

#include <regex>

#include "devtools/camera/demo_controllers.h"
#include "field/map/camera/touch_camera.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace Game {
namespace {

using Platform::Engine;

TEST(PerformanceTestController, TimesBothWaysOfMeetingTheGroundOnTheMachinesClock) {
    Engine engine;
    std::string log;
    const auto sink = Log::SetSink([&](Log::Level, std::string_view entry) { log += entry; });
    const auto rig = Node::Create("Camera");
    rig->SetTag("MainCamera");
    // Raised by 14 and tilted by 30 degrees, the middle of the view meets height 0 after 14 / sin
    // 30 = 28 units.
    rig->SetPosition({0, 14, -24});
    rig->SetEulerAngles({30, 0, 0});
    rig->AddComponent<Camera>();
    rig->AddComponent<TouchCamera>();
    rig->AddComponent<PerformanceTestController>();
    engine.Step();
    // The old sink goes back before the ASSERT below, which can leave the test early while the
    // lambda still refers to the local log.
    Log::SetSink(sink);

    // A thousand intersections take real time, however still the frame clock stands.
    std::smatch times;
    ASSERT_TRUE(std::regex_search(log, times, std::regex("swOld\\.Elapsed: ([^,]+), swNew\\.Elapsed: (\\S+)"))) << log;
    EXPECT_GT(std::stod(times[1]), 0) << log;
    EXPECT_GT(std::stod(times[2]), 0) << log;
}

}  // namespace
}  // namespace Game
